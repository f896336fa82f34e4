#include "imaging/dithering.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/buffer_access.h"
#include "imaging/buffer_filters.h"
#include "imaging/colour_operations.h"
#include "imaging/progress_meter.h"

namespace zefrin {

namespace {

int32_t progressMaximum(const ProcessingRect& rect) {
  return static_cast<int32_t>(std::clamp<int64_t>(3 * int64_t{rect.right} - 3 * int64_t{rect.left}, INT32_MIN, INT32_MAX));
}

// The rectangle's values turned on their side: column x - left, then from
// the bottom line up, so the scan walks memory in order.
class ColumnPlane {
 public:
  ColumnPlane(const ProcessingRect& rect, int32_t channels)
      : rect_(rect), channels_(channels), lines_(rect.bottom - rect.top + 1),
        values_(static_cast<size_t>(rect.right - rect.left + 1) * static_cast<size_t>(lines_) * static_cast<size_t>(channels)) {}
  uint8_t* at(int32_t x, int32_t y) {
    return values_.data() +
           (static_cast<size_t>(x - rect_.left) * static_cast<size_t>(lines_) + static_cast<size_t>(rect_.bottom - y)) *
               static_cast<size_t>(channels_);
  }

 private:
  ProcessingRect rect_;
  int32_t channels_;
  int32_t lines_;
  std::vector<uint8_t> values_;
};

inline void addLimited(uint8_t& value, int32_t amount) { value = limitToByte(value + amount); }

}  // namespace

void blackAndWhite(PixelBuffer& from, PixelBuffer& to, const SelectionMask& mask, const ProcessingContext& context) {
  greyScale(from, mask, context);
  const ProcessingRect& wanted = mask.rect();
  ProgressMeter meter(context, progressMaximum(wanted));
  const ProcessingRect rect = clippedTo(from, wanted);
  if (rect.empty() || from.width() != to.width() || from.height() != to.height() || !to.hasRaster()) {
    meter.finish();
    return;
  }
  const int32_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
  ColumnPlane grey(rect, 1);
  for (int32_t y = T; y <= B; ++y) {
    const uint8_t* line = lineOf(from, y);
    for (int32_t x = rect.left; x <= rect.right; ++x) *grey.at(x, y) = line[3 * x];
  }
  // Pixels above may take error unless in column 0, in column R or beyond,
  // or left of the rectangle (where the work buffer keeps the picture anyway).
  auto mayTakeFromBelow = [&](int32_t column) { return column > 0 && column < R && column >= L; };
  const bool everywhere = mask.everywhere();
  for (int32_t x = rect.left; x <= rect.right; ++x) {
    uint8_t* column = grey.at(x, B);
    for (int32_t y = B; y >= T; --y) {
      if (!everywhere && !mask.contains(x, y)) continue;
      const int32_t g = column[B - y];
      int32_t error = 0;
      uint8_t* out = lineOf(to, y) + 3 * static_cast<size_t>(x);
      if (g > 128) {
        out[0] = out[1] = out[2] = 255;
        error = 127 - g;
      } else {
        out[0] = out[1] = out[2] = 0;
        error = g > 16 ? g : 0;
      }
      if (x < R - 1 && x + 1 <= rect.right) addLimited(*grey.at(x + 1, y), error * 7 / 16);
      if (y > T) {
        if (mayTakeFromBelow(x - 1)) addLimited(*grey.at(x - 1, y - 1), error * 3 / 16);
        if (mayTakeFromBelow(x)) addLimited(*grey.at(x, y - 1), error * 5 / 16);
        if (mayTakeFromBelow(x + 1) && x + 1 <= rect.right) addLimited(*grey.at(x + 1, y - 1), error * 1 / 16);
      }
    }
    meter.report(int64_t{x} - rect.left + 1, int64_t{rect.right} - rect.left + 1);
  }
  copyRect(to, from, rect);
  meter.finish();
}

bool applyPalette(PixelBuffer& from, PixelBuffer& to, const Palette& palette, const ProcessingRect& wanted,
                  const ProcessingContext& context) {
  if (palette.count() == 0) return false;
  ProgressMeter meter(context, progressMaximum(wanted));
  const ProcessingRect rect = clippedTo(from, wanted);
  if (rect.empty() || from.width() != to.width() || from.height() != to.height() || !to.hasRaster()) {
    meter.finish();
    return true;
  }
  // Channels in storage order: blue, green, red.
  ColumnPlane values(rect, 3);
  for (int32_t y = rect.top; y <= rect.bottom; ++y) {
    const uint8_t* line = lineOf(from, y);
    for (int32_t x = rect.left; x <= rect.right; ++x) std::copy_n(line + 3 * x, 3, values.at(x, y));
  }
  for (int32_t x = rect.left; x <= rect.right; ++x) {
    for (int32_t y = rect.bottom; y >= rect.top; --y) {
      const uint8_t* p = values.at(x, y);
      const int32_t b = p[0], g = p[1], r = p[2];
      const PaletteEntry& entry = palette.entry(palette.closestIndex(r, g, b));
      uint8_t* out = lineOf(to, y) + 3 * static_cast<size_t>(x);
      out[0] = entry.blue;
      out[1] = entry.green;
      out[2] = entry.red;
      const int32_t errors[3] = {b - entry.blue, g - entry.green, r - entry.red};
      if (std::abs(errors[0]) + std::abs(errors[1]) + std::abs(errors[2]) <= 3) continue;
      // Bound by the rectangle: error never leaves the area being mapped.
      if (x < rect.right) {
        uint8_t* right = values.at(x + 1, y);
        for (int c = 0; c < 3; ++c) addLimited(right[c], errors[c] * 7 / 16);
      }
      if (y > rect.top) {
        uint8_t* above = values.at(x, y - 1);
        for (int c = 0; c < 3; ++c) addLimited(above[c], errors[c] * 4 / 16);
      }
    }
    meter.report(int64_t{x} - rect.left + 1, int64_t{rect.right} - rect.left + 1);
  }
  copyRect(to, from, rect);
  meter.finish();
  return true;
}

}  // namespace zefrin
