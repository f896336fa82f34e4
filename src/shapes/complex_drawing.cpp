/*
 * Turns a brush slot into a paint and applies it to a complex region's path, either as one fill or
 * as one to three stroke passes. paintForSlot chooses the paint by brush type and is shared by
 * both drawings. fillComplexRegion fills the closed region path once. strokeComplexRegion strokes
 * the outline path and, for a linear gradient, strokes again on shrinking rectangles. Both return
 * whatever problem text texture loading set, so an empty result means there is nothing to report.
 */
#include "shapes/complex_drawing.h"

#include <utility>

#include "shapes/hatch_styles.h"
#include "shapes/path_gradient.h"

namespace zefrin {

namespace {

// Moves every edge inward by `by`, so width and height each fall by 2 * by; they can reach zero or
// below, which the stroke loop checks before drawing.
RectF shrink(const RectF& r, double by) { return RectF{r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

std::optional<Paint> texturePaint(const BrushSlot& slot, TextureLoader& textures, std::string& problem) {
  if (slot.texture.empty()) {
    problem = "No texture image is chosen: the textures folder has no pictures.";
    return std::nullopt;
  }
  std::optional<ArgbImage> image = textures.load(slot.texture);
  // An image that loads but holds no pixels is reported like a failed load, so the user sees one
  // message for both.
  if (!image || image->empty()) {
    problem = "Could not read the texture " + slot.texture + ": nothing was painted.";
    return std::nullopt;
  }
  return TexturePaint{std::move(*image), slot.texture};
}

LinearGradientPaint linearGradient(const BrushSlot& slot, const RectF& target, Argb first, Argb second) {
  return LinearGradientPaint{gradientRect(target, slot.gradientMode), first, second, slot.gradientMode,
                             slot.gammaCorrected};
}

}  // namespace

// Example: a 200 x 100 target in a diagonal mode gives a 100 x 50 rectangle at the same origin; an
// unknown mode keeps the whole target.
RectF gradientRect(const RectF& target, int32_t mode) {
  RectF r = target;
  switch (mode) {
    case gradient_mode::kHorizontal: r.width /= 2; break;
    case gradient_mode::kVertical: r.height /= 2; break;
    case gradient_mode::kForwardDiagonal:
    case gradient_mode::kBackwardDiagonal:
      r.width /= 2;
      r.height /= 2;
      break;
    default: break;
  }
  return r;
}

std::optional<Paint> paintForSlot(const BrushSlot& slot, const PaintPath& path, const RectF& target,
                                  TextureLoader& textures, const RectI& limit, std::string& problem) {
  switch (slot.brushType) {
    case brush_type::kSolid: return SolidPaint{slot.packedStart()};
    case brush_type::kHatch:
      // An out-of-range hatch style gives no paint and leaves problem empty, so nothing is drawn
      // and nothing is reported.
      if (slot.hatchStyle < 0 || slot.hatchStyle >= kHatchStyleCount) return std::nullopt;
      return HatchPaint{slot.hatchStyle, slot.packedStart(), slot.packedEnd()};
    case brush_type::kTexture: return texturePaint(slot, textures, problem);
    // Both focus scales are 0, and limit (the picture's raster bounds) is passed through
    // unchanged.
    case brush_type::kPathGradient: return makePathGradient(path, slot.packedStart(), slot.packedEnd(), 0, 0, limit);
    case brush_type::kLinearGradient: return linearGradient(slot, target, slot.packedStart(), slot.packedEnd());
    default: return std::nullopt;
  }
}

std::string fillComplexRegion(Picture& picture, const ComplexRegion& region, const BrushSlot& slot,
                              PathPainter& painter, TextureLoader& textures) {
  const PaintPath path = regionPath(region, false);
  std::string problem;
  const std::optional<Paint> paint =
      paintForSlot(slot, path, region.rect, textures, std::as_const(picture).persistentRaster().bounds(), problem);
  // Without a paint the fill is skipped, so the picture is left as it was.
  if (paint) painter.fill(picture, path, *paint);
  return problem;
}

std::string strokeComplexRegion(Picture& picture, const ComplexRegion& region, const BrushSlot& slot, int32_t penWidth,
                                PathPainter& painter, TextureLoader& textures) {
  const double pw = penWidth;
  // Example with pw 10 on a 100 x 80 rectangle: pass 0 strokes 100 x 80 at width 10; pass 1
  // shrinks to 80 x 60 with the colours swapped; pass 2 shrinks that by 7.5 more to 65 x 45 at
  // width 5.
  const int32_t passes = slot.brushType == brush_type::kLinearGradient ? 3 : 1;
  ComplexRegion pass = region;
  std::string problem;
  for (int32_t p = 0; p < passes; ++p) {
    double width = pw;
    // The colours are reset on every pass, so only pass 1 strokes them swapped.
    Argb first = slot.packedStart(), second = slot.packedEnd();
    if (p == 1) {
      pass.rect = shrink(pass.rect, pw);
      std::swap(first, second);
    } else if (p == 2) {
      width = pw / 2;
      pass.rect = shrink(pass.rect, 0.75 * pw);
    }
    // A rectangle or ellipse shrunk past nothing would turn inside out.
    if (pass.kind != RegionKind::Outline && (pass.rect.width <= 0 || pass.rect.height <= 0)) break;
    // forStroke keeps an open outline as an open chain instead of closing it.
    const PaintPath path = regionPath(pass, true);
    std::optional<Paint> paint;
    switch (slot.brushType) {
      case brush_type::kPathGradient: {
        // The pen is twice as wide, and the gradient shows only inside the
        // path: an inner band pw wide from the centre colour to the surround.
        const PaintPath area = regionPath(pass, false);
        // Example: pw 5 on a 100 x 50 rectangle gives focus scales 0.9 and 0.8, leaving a 5-pixel
        // band on every side.
        paint = makePathGradient(area, first, second, 1 - 2 * pw / pass.rect.width, 1 - 2 * pw / pass.rect.height,
                                 std::as_const(picture).persistentRaster().bounds());
        width = 2 * pw;
        break;
      }
      case brush_type::kLinearGradient: paint = linearGradient(slot, pass.rect, first, second); break;
      default:
        // Solid, hatch and texture slots use the fill paint on the stroke path; a texture failure
        // sets problem, which is returned after the loop.
        paint = paintForSlot(slot, path, pass.rect, textures, std::as_const(picture).persistentRaster().bounds(), problem);
        break;
    }
    if (paint) painter.stroke(picture, path, *paint, width);
  }
  return problem;
}

}  // namespace zefrin
