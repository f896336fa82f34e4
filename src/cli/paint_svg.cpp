/*
 * Records fills and strokes as they are painted and turns the recorded paths into SVG markup.
 * PaintRecorder passes each call on to its painter and, when keeping, also stores the path, paint
 * and stroke width. paintedPathsToSvg then writes one element per recorded path. toSvg turns each
 * paint into a solid colour, or into a gradient or pattern definition with a numbered id, and
 * shapeElement gives the open element that the paint's attributes are appended to before it is
 * closed.
 */
#include "cli/paint_svg.h"

#include <charconv>
#include <cstdio>

#include "qt/png_data_uri.h"
#include "shapes/hatch_styles.h"

namespace zefrin {

void PaintRecorder::fill(Picture& picture, const PaintPath& path, const Paint& paint) {
  // Fills and strokes go into separate lists; the first field marks which kind each is, and fills
  // carry width 0.
  if (keep_) fills_.push_back({false, path, paint, 0});
  painter_.fill(picture, path, paint);
}

void PaintRecorder::stroke(Picture& picture, const PaintPath& path, const Paint& paint, double width) {
  if (keep_) strokes_.push_back({true, path, paint, width});
  painter_.stroke(picture, path, paint, width);
}

namespace {

std::string number(double value) {
  char text[32];
  // Writes eight significant digits in general format: 0.5 becomes "0.5", and 128 / 255.0 becomes
  // "0.50196078".
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 8);
  return std::string(text, result.ptr);
}

std::string attribute(const char* name, double value) { return std::string(" ") + name + "=\"" + number(value) + "\""; }

std::string colourText(Argb colour) {
  // The eight bytes hold "#rrggbb" and the terminating NUL.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
  return text;
}

// colour="#rrggbb" and, when not opaque, its opacity.
std::string colourAttributes(const char* colourName, const char* opacityName, Argb colour) {
  std::string out = std::string(" ") + colourName + "=\"" + colourText(colour) + "\"";
  // Opacity is written only when alpha is not 255; alpha 128 gives opacity 0.50196078.
  if (colour.alpha() != 255) out += attribute(opacityName, colour.alpha() / 255.0);
  return out;
}

// The element of a path, open for more attributes.
std::string shapeElement(const PaintPath& path) {
  // Callers append attributes and then close the element with "/>", which is why it is returned
  // open.
  const RectF& r = path.rect;
  switch (path.kind) {
    case PaintPath::Kind::Rectangle:
      return "<rect" + attribute("x", r.x) + attribute("y", r.y) + attribute("width", r.width) +
             attribute("height", r.height);
    case PaintPath::Kind::Ellipse:
      return "<ellipse" + attribute("cx", r.x + r.width / 2) + attribute("cy", r.y + r.height / 2) +
             attribute("rx", r.width / 2) + attribute("ry", r.height / 2);
    case PaintPath::Kind::Polygon:
    case PaintPath::Kind::Polyline: break;
  }
  std::string d;
  // Polygons and polylines become a path of M and L commands; only a polygon with points is closed
  // with Z.
  for (size_t i = 0; i < path.points.size(); ++i) {
    d += (i == 0 ? "M" : " L") + std::to_string(path.points[i].x) + ' ' + std::to_string(path.points[i].y);
  }
  if (path.kind == PaintPath::Kind::Polygon && !path.points.empty()) d += " Z";
  return "<path d=\"" + d + "\" fill-rule=\"nonzero\"";
}

std::string stops(Argb first, double firstOffset, Argb last) {
  return "<stop" + attribute("offset", firstOffset) + colourAttributes("stop-color", "stop-opacity", first) +
         "/><stop offset=\"1\"" + colourAttributes("stop-color", "stop-opacity", last) + "/>";
}

std::string imagePattern(const std::string& id, const ArgbImage& image, PointI origin) {
  return "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\"" + attribute("x", origin.x) +
         attribute("y", origin.y) + attribute("width", image.width) + attribute("height", image.height) + "><image" +
         attribute("width", image.width) + attribute("height", image.height) + " href=\"" + pngDataUri(image) +
         "\"/></pattern>";
}

std::string hatchPattern(const std::string& id, const HatchPaint& hatch) {
  std::string out = "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">";
  // The tile is 8 by 8 user units; the background rect is written only when it has some alpha.
  if (hatch.background.alpha() > 0) {
    out += "<rect width=\"8\" height=\"8\"" + colourAttributes("fill", "fill-opacity", hatch.background) + "/>";
  }
  // The foreground is drawn only for a known style index with some alpha; otherwise the pattern
  // holds just the background.
  if (hatch.style >= 0 && hatch.style < kHatchStyleCount && hatch.foreground.alpha() > 0) {
    const HatchStyle& style = hatchStyles()[static_cast<size_t>(hatch.style)];
    std::string d;
    for (int32_t y = 0; y < 8; ++y) {
      for (int32_t x = 0; x < 8;) {
        if (!style.isSet(x, y)) {
          ++x;
          continue;
        }
        // Each run of set cells in a row becomes one rectangle 1 unit high: cells 2 to 4 of row 3
        // give "M2 3h3v1h-3z".
        int32_t end = x;
        while (end < 8 && style.isSet(end, y)) ++end;
        const std::string run = std::to_string(end - x);
        d += 'M';
        d += std::to_string(x);
        d += ' ';
        d += std::to_string(y);
        d += 'h' + run + "v1h-" + run + 'z';
        x = end;
      }
    }
    out += "<path d=\"" + d + "\"" + colourAttributes("fill", "fill-opacity", hatch.foreground) + "/>";
  }
  return out + "</pattern>";
}

struct SvgPaint {
  std::string defs;
  std::string reference;  // what goes into fill="..." or stroke="..."
  Argb solid{0xFF000000u};
  bool isSolid = false;
  // A paint that keeps inside its own path: the clip path that a stroke needs.
  std::string clip;
  std::string clipDef;
};

SvgPaint toSvg(const Paint& paint, const std::string& id) {
  SvgPaint out;
  // The url reference is set for every paint but is used only when the paint is not solid.
  out.reference = "url(#" + id + ")";
  if (const auto* solid = std::get_if<SolidPaint>(&paint)) {
    out.isSolid = true;
    out.solid = solid->colour;
  } else if (const auto* hatch = std::get_if<HatchPaint>(&paint)) {
    out.defs = hatchPattern(id, *hatch);
  } else if (const auto* texture = std::get_if<TexturePaint>(&paint)) {
    out.defs = imagePattern(id, texture->image, PointI{0, 0});
  } else if (const auto* gradient = std::get_if<PathGradientPaint>(&paint)) {
    if (gradient->area.kind == PaintPath::Kind::Ellipse && gradient->focusX == gradient->focusY) {
      // The colour runs evenly from the ellipse's centre to its rim: a
      // radial gradient over the ellipse's box says exactly that.
      out.defs = "<radialGradient id=\"" + id + "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">" +
                 stops(gradient->centreColour, gradient->focusX, gradient->surroundColour) + "</radialGradient>";
    } else {
      // Any other path gradient is drawn from its pre-rendered image, placed at its origin.
      out.defs = imagePattern(id, gradient->image, gradient->origin);
    }
    // The clip confines a path gradient to its area; paintedPathsToSvg applies it only to strokes.
    out.clip = id + "-area";
    out.clipDef = "<clipPath id=\"" + out.clip + "\">" + shapeElement(gradient->area) + "/></clipPath>";
  } else {
    const auto& linear = std::get<LinearGradientPaint>(paint);
    // The gradient line runs over the unit square and is vertical by default. Horizontal goes from
    // (0,0) to (1,0), forward diagonal to (1,1), and backward diagonal from (1,0) to (0,1). The
    // gradientTransform then stretches the unit square onto linear.rect, and reflect mirrors the
    // colours beyond it.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 1;
    if (linear.mode == gradient_mode::kHorizontal) {
      x2 = 1;
      y2 = 0;
    }
    if (linear.mode == gradient_mode::kForwardDiagonal) {
      x2 = 1;
    }
    if (linear.mode == gradient_mode::kBackwardDiagonal) {
      x1 = 1;
      x2 = 0;
    }
    const RectF& r = linear.rect;
    out.defs = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\"" + attribute("x1", x1) +
               attribute("y1", y1) + attribute("x2", x2) + attribute("y2", y2) +
               " spreadMethod=\"reflect\" gradientTransform=\"matrix(" + number(r.width) + " 0 0 " + number(r.height) +
               " " + number(r.x) + " " + number(r.y) + ")\">" + stops(linear.start, 0, linear.end) +
               "</linearGradient>";
  }
  return out;
}

}  // namespace

std::string paintedPathsToSvg(const std::vector<PaintedPath>& painted, const std::string& idPrefix) {
  std::string out;
  for (size_t i = 0; i < painted.size(); ++i) {
    const PaintedPath& item = painted[i];
    // Ids are the prefix plus a 1-based index, so each path's definitions differ within one
    // prefix; a clip adds "-area" to its id.
    const SvgPaint paint = toSvg(item.paint, idPrefix + std::to_string(i + 1));
    const bool clipped = item.stroke && !paint.clip.empty();
    const std::string defs = paint.defs + (clipped ? paint.clipDef : std::string());
    // Each path gets its own defs block, written just before its element, and none when there is
    // nothing to define.
    if (!defs.empty()) out += "<defs>" + defs + "</defs>\n";
    out += shapeElement(item.path);
    const char* role = item.stroke ? "stroke" : "fill";
    if (paint.isSolid) {
      out += colourAttributes(role, item.stroke ? "stroke-opacity" : "fill-opacity", paint.solid);
    } else {
      out += std::string(" ") + role + "=\"" + paint.reference + "\"";
    }
    if (item.stroke) {
      // Strokes get no fill and are drawn at the recorded width, with butt caps and miter joins.
      out += " fill=\"none\"" + attribute("stroke-width", item.width) +
             " stroke-linecap=\"butt\" stroke-linejoin=\"miter\"";
    }
    if (clipped) out += " clip-path=\"url(#" + paint.clip + ")\"";
    out += "/>\n";
  }
  return out;
}

}  // namespace zefrin
