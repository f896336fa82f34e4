/*
 * Applies one of six small-neighbourhood filters straight to a RasterImage. reachOf gives the span
 * of the selection a filter computes, applyDirectFilter clips that span to the picture, takes a
 * copy, and asks filteredChannel for each channel of each pixel the region allows, reading only
 * the copy so no result feeds a later pixel. Progress is reported once per row.
 */
#include "imaging/direct_filters.h"

#include <algorithm>
#include <cstdlib>

#include "imaging/progress_meter.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

// The rows and columns of the selection a filter computes, as offsets
// from the selection's first row and column: from..size - untilEnd.
struct Reach {
  // Sharpen1's {1, 2} with width 10 computes columns left + 1 to left + 8.
  int32_t from;
  int32_t untilEnd;
};

Reach reachOf(DirectFilter filter) {
  switch (filter) {
    case DirectFilter::Sharpen1:
    case DirectFilter::Contour: return {1, 2};
    case DirectFilter::SharpenEdges: return {0, 1};
    case DirectFilter::SharpenEdges1:
    case DirectFilter::Emboss: return {1, 1};
    case DirectFilter::Emboss1: return {0, 2};
  }
  // Reached only for a value outside the enumerators.
  return {0, 1};
}

// Channel c (0 blue, 1 green, 2 red) of the picture's pixel, 255 outside it.
int32_t channelAt(const RasterImage& picture, int64_t x, int64_t y, int c) {
  // Channel c is byte c of the packed pixel, blue in the lowest byte.
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return 255;
  return static_cast<int32_t>((picture.at(static_cast<int32_t>(x), static_cast<int32_t>(y)) >> (8 * c)) & 0xFF);
}

int32_t filteredChannel(const RasterImage& original, DirectFilter filter, int64_t x, int64_t y, int c) {
  auto p = [&](int64_t dx, int64_t dy) { return channelAt(original, x + dx, y + dy, c); };
  switch (filter) {
    case DirectFilter::Sharpen1: {
      const int32_t neighbours = p(-1, -1) + p(0, -1) + p(1, -1) + p(-1, 0) + p(1, 0) + p(-1, 1) + p(0, 1) + p(1, 1);
      // A pixel of 100 with neighbours summing 400 gives 300 - 100 = 200.
      return roundHalfEven(3.0 * p(0, 0) - neighbours / 4.0);
    }
    // May fall outside 0..255; the caller limits every result.
    case DirectFilter::SharpenEdges: return 2 * p(0, 0) - p(1, 0);
    case DirectFilter::SharpenEdges1: return roundHalfEven(p(0, 0) + 0.5 * (p(0, 0) - p(-1, -1)));
    // 10 - 200 + 128 = -62 becomes 62.
    case DirectFilter::Emboss: return std::abs(p(0, 0) - p(-1, -1) + 128);
    case DirectFilter::Emboss1: return std::abs(p(0, 0) - p(1, 1) + 128);
    case DirectFilter::Contour: return p(-1, -1) + p(1, -1) + p(-1, 1) + p(1, 1) - 4 * p(0, 0);
  }
  return p(0, 0);
}

}  // namespace

RectI applyDirectFilter(RasterImage& picture, DirectFilter filter, int32_t left, int32_t top, int32_t width,
                        int32_t height, const Region* region, const ProcessingContext& context) {
  ProgressMeter meter(context, height);
  const Reach reach = reachOf(filter);
  // Only pixels inside the picture can be written.
  const int64_t firstX = std::max<int64_t>(int64_t{left} + reach.from, 0);
  // Sums in 64 bits so a rectangle near the integer limits cannot overflow.
  const int64_t endX = std::min<int64_t>(int64_t{left} + width - reach.untilEnd + 1, picture.width());
  const int64_t firstY = std::max<int64_t>(int64_t{top} + reach.from, 0);
  const int64_t endY = std::min<int64_t>(int64_t{top} + height - reach.untilEnd + 1, picture.height());
  if (firstX >= endX || firstY >= endY) {
    meter.finish();
    return {};
  }
  // Reads go to this copy; reading the picture itself would see pixels already rewritten in this
  // pass.
  const RasterImage original = picture;
  for (int64_t y = firstY; y < endY; ++y) {
    Pixel* line = picture.row(static_cast<int32_t>(y));
    for (int64_t x = firstX; x < endX; ++x) {
      if (region && !region->contains(static_cast<int32_t>(x), static_cast<int32_t>(y))) continue;
      // Alpha is set fully opaque; only the three colour bytes are computed.
      Pixel result = 0xFF000000u;
      for (int c = 0; c < 3; ++c)
        result |= static_cast<Pixel>(std::clamp(filteredChannel(original, filter, x, y, c), 0, 255)) << (8 * c);
      line[x] = result;
    }
    // Positions count from top, so a row clipped away at the top still counts as progress.
    meter.report(y - top, height);
  }
  meter.finish();
  return RectI{static_cast<int32_t>(firstX), static_cast<int32_t>(firstY), static_cast<int32_t>(endX),
               static_cast<int32_t>(endY)};
}

}  // namespace zefrin
