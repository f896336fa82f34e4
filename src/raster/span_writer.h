// Writing horizontal spans of pixels through a raster mode, limited to a clip region.
#pragma once

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "raster/raster_image.h"
#include "raster/raster_op.h"
#include "raster/region.h"

namespace zefrin {

// Calls fn(left, right) for the parts of [left, right) on row y that the
// clip region holds (all of it when there is no clip region).
template <typename Fn>
void forEachClippedSpan(const Region* clip, int32_t y, int32_t left, int32_t right, Fn&& fn) {
  if (!clip) {
    if (left < right) fn(left, right);
    return;
  }
  for (const Region::Run& run : clip->runsOnRow(y)) {
    const int32_t a = std::max(left, run.start);
    const int32_t b = std::min(right, run.end);
    if (a < b) fn(a, b);
  }
}

// Sets count pixels from first on to value. Lines write many short spans,
// so those take two or three overlapping stores instead of a loop's set-up.
inline void fillPixels(Pixel* first, ptrdiff_t count, Pixel value) {
#if defined(__SSE2__)
  if (count >= 4) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    Pixel* const lastFour = first + count - 4;
    for (; first < lastFour; first += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(first), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lastFour), four);
    return;
  }
  if (count <= 0) return;
  first[0] = value;  // one to three pixels
  first[count >> 1] = value;
  first[count - 1] = value;
#else
  if (count > 0) std::fill(first, first + count, value);
#endif
}

// Applies op to pixels [left, right) of row y; the span lies inside the image.
inline void applyToSpan(RasterImage& image, int32_t y, int32_t left, int32_t right, RasterOp op) {
  Pixel* pixel = image.row(y) + left;
  Pixel* const end = image.row(y) + right;
  if (op.isCopy()) {
    fillPixels(pixel, end - pixel, op.flip);
    return;
  }
  for (; pixel != end; ++pixel) *pixel = op.apply(*pixel);
}

}  // namespace zefrin
