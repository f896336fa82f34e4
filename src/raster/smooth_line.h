// Anti-aliased strokes: each pixel takes the pen's colour in proportion to
// the part of it the stroke covers, so thin lines at an angle print without
// stair steps and moire. The exact aliased primitives stay the default; these
// draw plainly over the picture (no raster mode, no clip region).
#pragma once

#include <cstdint>

#include "raster/raster_image.h"

namespace zefrin {

// Blends colour over dest with weight alpha / 256 (alpha 0..256).
inline Pixel blendPixel(Pixel dest, Pixel colour, uint32_t alpha) {
  const uint32_t keep = 256 - alpha;
  const uint32_t redBlue = (((colour & 0x00FF00FFu) * alpha + (dest & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
  const uint32_t green = (((colour & 0x0000FF00u) * alpha + (dest & 0x0000FF00u) * keep) >> 8) & 0x0000FF00u;
  return 0xFF000000u | redBlue | green;
}

// The segment between two pixel centres as a band `width` pixels wide
// (at least 1). Like a thin aliased line it leaves out the column (or row)
// of its end point, so the segments of a polyline do not cover the pixels
// where they meet twice. Each column (row) across the band gets the exact
// share of it that the band covers. Returns the box of pixels written.
RectI drawSmoothSegment(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width);

// The plain form of drawSmoothSegment, every step clipped and worked out in
// full: the reference its quick form must match pixel for pixel.
RectI drawSmoothSegmentStepByStep(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width);

// A disc of diameter `width` round a pixel centre with a smooth edge: the
// round ends and joins of wide strokes. Returns the box of pixels written.
RectI drawSmoothDot(RasterImage& target, PointI centre, Pixel colour, int32_t width);

// One segment of a smooth polyline: the band, and for wide pens the round
// join (or end) at `to` and, where the pen was up before, the round end at
// `from`. Returns the box of pixels written.
RectI drawSmoothPolylineSegment(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width,
                                bool penWasUp);

}  // namespace zefrin
