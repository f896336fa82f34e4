// The pen and brush primitives of the picture.
#include <algorithm>
#include <cstdlib>

#include "raster/fetch_ahead.h"
#include "raster/line_rasteriser.h"
#include "raster/pen_styles.h"
#include "raster/picture.h"
#include "raster/picture_targets.h"
#include "raster/rect_ops.h"
#include "raster/span_writer.h"
#include "raster/wide_line.h"

namespace zefrin {

void Picture::moveTo(int32_t x, int32_t y) {
  state_.penPosition = PointI{x, y};
  dashPhase_ = 0;  // a new polyline starts its pattern afresh
}

void Picture::lineTo(int32_t x, int32_t y) {
  const PointI from = state_.penPosition;
  const PointI to{x, y};
  // The pen moves even when nothing is drawn: null pens and segments of length 0 still move it.
  state_.penPosition = to;
  if (state_.penStyle == pen_style::kNull) return;
  // Widths of 1, 0 and below all take the thin path.
  if (state_.penWidth > 1) {
    drawWide(from, to);
  } else {
    drawThin(from, to);
  }
}

void Picture::drawThin(PointI from, PointI to) {
  // The step count along the major axis: (0,0) to (5,-3) gives 5.
  const int64_t length = std::max(std::llabs(int64_t{to.x} - from.x), std::llabs(int64_t{to.y} - from.y));
  const int64_t phase = dashPhase_;
  // The phase moves on by the whole length even when the walk is cut or missing, so the next
  // segment's pattern stays in place; phase 20 and length 10 give 30 % 24 = 6.
  dashPhase_ = static_cast<int32_t>((dashPhase_ + length) % kDashCycle);
  // The walk is cut only to the clip's box; drawThinLine checks the region per pixel.
  const auto walk = walkThinLine(from, to, drawableArea());
  if (!walk) return;
  const RasterOp op = RasterOp::make(state_.rasterMode, pixelFromColour(state_.penColour));
  const DashPattern* pattern = dashPatternOf(state_.penStyle);
  const Region* clip = clipRegion();
  forEachTarget([&](RasterImage& target) { drawThinLine(target, *walk, op, pattern, phase, clip); });
  // Only the box of the pixels actually walked is marked for repainting.
  markDirty(walk->bounds());
}

void Picture::drawWide(PointI from, PointI to) {
  const WideLineRows rows(from, to, state_.penWidth, drawableArea());
  const RectI bounds = rows.bounds();
  if (bounds.empty()) return;
  const RasterOp op = RasterOp::make(state_.rasterMode, pixelFromColour(state_.penColour));
  const Region* clip = clipRegion();
  forEachTarget([&](RasterImage& target) {
    WideLineRows pass = rows;
    // The quick path needs no clip and a plain copy, since it stores one value per pixel without
    // reading the target.
    if (clip == nullptr && op.isCopy()) {  // the usual pen: plain stores, nothing to look up
      // Each row fetches the row some way ahead, where the stroke is heading
      // in the slope of the last two rows.
      constexpr ptrdiff_t kAhead = 16;
      Pixel* const pixels = target.data();
      const ptrdiff_t stride = target.width();
      const Pixel value = op.flip;
      pass.forEachSpan([pixels, stride, value, previousLeft = ptrdiff_t{0}](int32_t top, int32_t bottom, int32_t left,
                                                                            int32_t right) mutable {
        // A slope is taken only from one-row spans; a previous left of 100 and a left of 103 give
        // 3, so the fetch goes 16 rows down at left + 48.
        const ptrdiff_t slope = bottom - top == 1 ? left - previousLeft : 0;
        previousLeft = left;
        const ptrdiff_t count = right - left;
        for (ptrdiff_t y = top; y < bottom; ++y) {
          fetchAheadForWriting(pixels, (y + kAhead) * stride + left + kAhead * slope);
          fillPixels(pixels + y * stride + left, count, value);
        }
      });
      return;
    }
    // Other pens split each row into the clip's spans and apply the raster mode to each.
    pass.forEachSpan([&](int32_t top, int32_t bottom, int32_t left, int32_t right) {
      for (int32_t y = top; y < bottom; ++y) {
        forEachClippedSpan(clip, y, left, right, [&](int32_t a, int32_t b) { applyToSpan(target, y, a, b, op); });
      }
    });
  });
  markDirty(bounds);
}

void Picture::fillRect(const RectI& rect, Colour colour) {
  const RectI area = intersectRects(rect, drawableArea());
  if (area.empty()) return;
  const RasterOp op = RasterOp::make(state_.rasterMode, pixelFromColour(colour));
  const Region* clip = clipRegion();
  forEachTarget([&](RasterImage& target) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
      forEachClippedSpan(clip, y, area.left, area.right,
                         [&](int32_t a, int32_t b) { applyToSpan(target, y, a, b, op); });
    }
  });
  markDirty(area);
}

void Picture::fillRegion(const Region& region, Colour colour) {
  const RectI area = intersectRects(region.boundingBox(), drawableArea());
  if (area.empty()) return;
  const RasterOp op = RasterOp::make(state_.rasterMode, pixelFromColour(colour));
  const Region* clip = clipRegion();
  forEachTarget([&](RasterImage& target) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
      for (const Region::Run& run : region.runsOnRow(y)) {
        const int32_t left = std::max(run.start, area.left);
        const int32_t right = std::min(run.end, area.right);
        forEachClippedSpan(clip, y, left, right, [&](int32_t a, int32_t b) { applyToSpan(target, y, a, b, op); });
      }
    }
  });
  // The whole cut box is marked, even where the region has no pixels.
  markDirty(area);
}

}  // namespace zefrin
