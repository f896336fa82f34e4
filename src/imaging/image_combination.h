// Combining two pictures pixel by pixel. The target's processing rectangle
// is walked; target pixel (x, y) pairs with first-image pixel
// (x + from.left - to.left, y + from.bottom - to.bottom): the left edges and
// the bottom edges of the two rectangles meet. Pairs that fall outside the
// first image are left alone. None of these tests a selection region or
// reports progress.
#pragma once

#include <cstdint>

#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"

namespace zefrin {

// Each byte becomes fromMultiplier * (fromOffset + first byte)
// + toMultiplier * (toOffset + target byte), limited to 0..255.
void addImages(const PixelBuffer& from, const ProcessingRect& fromRect, int32_t fromMultiplier, int32_t fromOffset,
               PixelBuffer& to, const ProcessingRect& toRect, int32_t toMultiplier, int32_t toOffset);

// Luminance used to compare two pixels: 222 red + 707 green + 71 blue.
constexpr int32_t luminanceOf(int32_t red, int32_t green, int32_t blue) { return 222 * red + 707 * green + 71 * blue; }

// The darker of each pair stays in the target (a target pixel brighter than
// its pair is replaced by it).
void keepDarker(const PixelBuffer& from, const ProcessingRect& fromRect, PixelBuffer& to, const ProcessingRect& toRect);
// The lighter of each pair stays in the target.
void keepLighter(const PixelBuffer& from, const ProcessingRect& fromRect, PixelBuffer& to,
                 const ProcessingRect& toRect);

}  // namespace zefrin
