/*
 * Combines two RGB buffers pixel by pixel. forEachPair lines the first image up with the target by
 * the offset between the two rectangles' left and bottom edges. It then visits each target pixel
 * of the clipped target rectangle whose partner lies inside the first buffer. addImages writes a
 * clamped weighted sum for each channel, while keepDarker and keepLighter copy the first image's
 * pixel when its luminance is lower or higher.
 */
#include "imaging/image_combination.h"

#include <algorithm>

#include "imaging/buffer_access.h"

namespace zefrin {

namespace {

// Calls visit(target pixel, first-image pixel) for every pair inside both buffers.
template <typename Visit>
void forEachPair(const PixelBuffer& from, const ProcessingRect& fromRect, PixelBuffer& to, const ProcessingRect& toRect,
                 Visit visit) {
  if (!from.hasRaster() || !to.hasRaster()) return;
  // Only the target rectangle is clipped; fromRect supplies just the offset, and the bounds of the
  // first buffer limit fy and x below.
  const ProcessingRect rect = clippedTo(to, toRect);
  const int64_t dx = int64_t{fromRect.left} - toRect.left;
  const int64_t dy = int64_t{fromRect.bottom} - toRect.bottom;
  for (int32_t y = rect.top; y <= rect.bottom; ++y) {
    const int64_t fy = y + dy;
    if (fy < 0 || fy >= from.height()) continue;
    uint8_t* target = lineOf(to, y);
    const uint8_t* first = lineOf(from, static_cast<int32_t>(fy));
    // With dx = -2, x starts at 2, so the first pixel read is x + dx = 0; xEnd keeps x + dx below
    // from.width().
    const int64_t xStart = std::max<int64_t>(rect.left, -dx);
    const int64_t xEnd = std::min<int64_t>(int64_t{rect.right} + 1, from.width() - dx);
    for (int64_t x = xStart; x < xEnd; ++x) visit(target + 3 * x, first + 3 * (x + dx));
  }
}

}  // namespace

void addImages(const PixelBuffer& from, const ProcessingRect& fromRect, int32_t fromMultiplier, int32_t fromOffset,
               PixelBuffer& to, const ProcessingRect& toRect, int32_t toMultiplier, int32_t toOffset) {
  forEachPair(from, fromRect, to, toRect, [&](uint8_t* target, const uint8_t* first) {
    for (int c = 0; c < 3; ++c) {
      // Each product fits 63 bits; their sum may not, and then it lies far
      // beyond 0..255 on the side of the two products' common sign.
      const int64_t a = int64_t{fromMultiplier} * (int64_t{fromOffset} + first[c]);
      const int64_t b = int64_t{toMultiplier} * (int64_t{toOffset} + target[c]);
      int64_t value = 0;
      if (__builtin_add_overflow(a, b, &value)) value = a < 0 ? 0 : 255;
      // With both multipliers 1 and both offsets 0, first 200 and target 100 give 300, which is
      // stored as 255.
      target[c] = static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255));
    }
  });
}

namespace {

int32_t luminanceAt(const uint8_t* pixel) { return luminanceOf(pixel[2], pixel[1], pixel[0]); }

}  // namespace

void keepDarker(const PixelBuffer& from, const ProcessingRect& fromRect, PixelBuffer& to,
                const ProcessingRect& toRect) {
  forEachPair(from, fromRect, to, toRect, [](uint8_t* target, const uint8_t* first) {
    // On equal luminance the target keeps its own pixel; the bytes are passed as red, green, blue
    // from offsets 2, 1 and 0.
    if (luminanceAt(target) > luminanceAt(first)) std::copy_n(first, 3, target);
  });
}

void keepLighter(const PixelBuffer& from, const ProcessingRect& fromRect, PixelBuffer& to,
                 const ProcessingRect& toRect) {
  forEachPair(from, fromRect, to, toRect, [](uint8_t* target, const uint8_t* first) {
    if (luminanceAt(target) < luminanceAt(first)) std::copy_n(first, 3, target);
  });
}

}  // namespace zefrin
