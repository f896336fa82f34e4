/*
 * Keeps a copy of each drawn line and writes the collected lines as JSON or SVG. The SVG writer
 * uses forEachColourRun to cut each line into same-coloured runs, and writes each run as one
 * polyline. drawnSegmentCount counts the segments whose start point is not pen up.
 */
#include "generator/line_export.h"

#include <cstdio>

namespace zefrin {

void LineCollector::lineDrawn(std::span<const LinePoint> points, int32_t penWidth) {
  // The points are copied because the line builder reuses its buffer for the next line.
  lines_.push_back(DrawnLine{penWidth, std::vector<LinePoint>(points.begin(), points.end())});
}

std::string htmlColour(Colour colour) {
  // Eight characters hold "#rrggbb" and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(colour), greenOf(colour), blueOf(colour));
  return text;
}

std::string linesToJson(std::span<const DrawnLine> lines) {
  std::string out = "{\"lines\": [";
  for (size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) out += ", ";
    out += "{\"width\": " + std::to_string(lines[l].width) + ", \"points\": [";
    const auto& points = lines[l].points;
    for (size_t p = 0; p < points.size(); ++p) {
      if (p > 0) out += ", ";
      out += '[';
      out += std::to_string(points[p].x);
      out += ", ";
      out += std::to_string(points[p].y);
      out += ", ";
      // The raw signed colour is written, so pen-up points appear as -1.
      out += std::to_string(points[p].colour);
      out += ']';
    }
    out += "]}";
  }
  out += "]}\n";
  return out;
}

namespace {

void appendPoint(std::string& out, const LinePoint& p) {
  out += std::to_string(p.x);
  out += ',';
  out += std::to_string(p.y);
}

void appendPolyline(std::string& out, std::span<const LinePoint> points, Colour colour, int32_t width) {
  out += "<polyline points=\"";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out += ' ';
    appendPoint(out, points[i]);
  }
  out += "\" stroke=\"" + htmlColour(colour) + "\" stroke-width=\"" + std::to_string(width) + "\"/>\n";
}

}  // namespace

std::string linesToSvg(std::span<const DrawnLine> lines, int32_t width, int32_t height, Colour background,
                       std::string_view beneath, std::string_view above) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' +
         h + "\">\n";
  out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + htmlColour(background) + "\"/>\n";
  // beneath and above are inserted verbatim, outside the group that styles the lines.
  out += beneath;
  out += "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const DrawnLine& line : lines) {
    const auto& points = line.points;
    forEachColourRun(points, [&](size_t start, size_t end) {
      // A run [start, end] covers end - start + 1 points. For colours A, A, B, C the runs are
      // points 0 to 2 in colour A and points 2 to 3 in colour B; the last point's colour never
      // starts a run.
      appendPolyline(out, std::span(points).subspan(start, end - start + 1), points[start].colour, line.width);
    });
  }
  out += "</g>\n";
  out += above;
  out += "</svg>\n";
  return out;
}

int64_t drawnSegmentCount(std::span<const DrawnLine> lines) {
  int64_t count = 0;
  for (const DrawnLine& line : lines) {
    for (size_t i = 0; i + 1 < line.points.size(); ++i) {
      // A line's last point starts no segment, so its colour is never counted.
      if (line.points[i].colour >= 0) ++count;
    }
  }
  return count;
}

}  // namespace zefrin
