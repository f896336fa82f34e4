#include "imaging/dithering.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imaging/buffer_access.h"
#include "imaging/buffer_filters.h"
#include "imaging/colour_operations.h"
#include "imaging/column_plane.h"
#include "imaging/dithering_lanes.h"
#include "imaging/progress_meter.h"

namespace zefrin {

namespace {

int32_t progressMaximum(const ProcessingRect& rect) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(3 * int64_t{rect.right} - 3 * int64_t{rect.left}, INT32_MIN, INT32_MAX));
}

// The rectangle's values turned on their side: column x - left, then from
// the bottom line up, so the scan walks memory in order.
class ColumnPlane {
 public:
  ColumnPlane(const ProcessingRect& rect, int32_t channels)
      : rect_(rect),
        channels_(channels),
        lines_(rect.bottom - rect.top + 1),
        values_(static_cast<size_t>(rect.right - rect.left + 1) * static_cast<size_t>(lines_) *
                static_cast<size_t>(channels)) {}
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

namespace {

// Columns are laid out this far apart: a whole number of cache lines plus
// one, so neighbouring columns never fall into the same cache set (a
// power-of-two distance would make a tile's columns evict one another).
int32_t columnStrideFor(int32_t lines) { return (lines + 63) / 64 * 64 + 64; }

// The selected pixels as 1 in the same layout; empty when every pixel is.
std::vector<uint8_t> selectedByColumn(const SelectionMask& mask, const ProcessingRect& rect, int32_t lines) {
  if (mask.everywhere()) return {};
  std::vector<uint8_t> plane(static_cast<size_t>(rect.right - rect.left + 1) * static_cast<size_t>(lines), 0);
  for (int32_t y = rect.top; y <= rect.bottom; ++y)
    for (const Region::Run& run : mask.runs(y))
      for (int32_t x = std::max(run.start, rect.left); x < std::min(run.end, rect.right + 1); ++x)
        plane[static_cast<size_t>(x - rect.left) * static_cast<size_t>(lines) + static_cast<size_t>(rect.bottom - y)] =
            1;
  return plane;
}

}  // namespace

void blackAndWhite(PixelBuffer& from, PixelBuffer& to, const SelectionMask& mask, const ProcessingContext& context) {
  greyScale(from, mask, context);
  ProgressMeter meter(context, progressMaximum(mask.rect()));
  const ProcessingRect rect = clippedTo(from, mask.rect());
  if (rect.empty() || from.width() != to.width() || from.height() != to.height() || !to.hasRaster()) {
    meter.finish();
    return;
  }
  const int32_t R = rect.right;
  const int32_t height = rect.bottom - rect.top + 1;
  const int32_t lines = columnStrideFor(height);
  // grey holds the values as error reaches them, and then the decisions
  // (0 or 255) of the selected pixels.
  std::vector<uint8_t> grey(static_cast<size_t>(rect.right - rect.left + 1) * static_cast<size_t>(lines));
  bluesIntoColumns(from, rect, lines, grey.data());
  const std::vector<uint8_t> selected = selectedByColumn(mask, rect, lines);
  // Pixels above take error unless in column 0 or in column R or beyond. The
  // share for the pixel above and to the left is left out: that column is
  // decided already, so it could change nothing.
  auto takesFromBelow = [R](int32_t column) { return column > 0 && column < R; };
  // Everything a pixel's grey decides, looked up rather than branched on
  // (the branches would follow the picture's noise): its colour and the
  // shares of its error. Sums are limited through a table as well.
  struct Shares {
    uint8_t colour;
    int16_t right, above, aboveRight;
  };
  std::array<Shares, 256> sharesOf{};
  for (int32_t g = 0; g < 256; ++g) {
    const int32_t error = g > 128 ? 127 - g : (g > 16 ? g : 0);
    sharesOf[static_cast<size_t>(g)] = {static_cast<uint8_t>(g > 128 ? 255 : 0), static_cast<int16_t>(error * 7 / 16),
                                        static_cast<int16_t>(error * 5 / 16), static_cast<int16_t>(error * 1 / 16)};
  }
  constexpr int32_t kBelowZero = 64;  // shares lie within -64..63
  std::array<uint8_t, 256 + 2 * kBelowZero> limited{};
  for (int32_t v = -kBelowZero; v < 256 + kBelowZero; ++v)
    limited[static_cast<size_t>(v + kBelowZero)] = limitToByte(v);
  auto add = [&limited](uint8_t& value, int32_t share) {
    value = limited[static_cast<size_t>(value + share + kBelowZero)];
  };

  const int32_t columns = rect.right - rect.left + 1;
  auto columnAt = [&](int32_t x) {
    return grey.data() + static_cast<size_t>(x - rect.left) * static_cast<size_t>(lines);
  };
  // The last column has no right neighbour in the plane; it never takes any.
  auto nextOf = [&](int32_t x, uint8_t* column) { return x < rect.right ? column + lines : column; };
  auto limit = [](int32_t value) { return std::min(std::max(value, 0), 255); };

  // One column, pixel by pixel; with a selection, only its pixels.
  auto decideColumn = [&](int32_t x) {
    uint8_t* column = columnAt(x);
    uint8_t* next = nextOf(x, column);
    const uint8_t* chosen = selected.empty() ? nullptr : selected.data() + (column - grey.data());
    const bool toRight = x < R - 1, upHere = takesFromBelow(x), upRight = takesFromBelow(x + 1);
    for (int32_t j = 0; j < height; ++j) {  // j = bottom - y
      if (chosen && !chosen[j]) continue;
      const Shares& shares = sharesOf[column[j]];
      column[j] = shares.colour;
      if (toRight) add(next[j], shares.right);
      if (j + 1 < height) {
        if (upHere) add(column[j + 1], shares.above);
        if (upRight) add(next[j + 1], shares.aboveRight);
      }
    }
  };

  // Two whole columns side by side, the second one pixel behind the first:
  // a pixel of the second column is decided once the first has given it
  // both its shares, and before its own pixel below gives it one, so every
  // pixel receives its shares in the order of the plain scan. Each column's
  // grey moving up is kept in a register; the two chains run in parallel.
  auto decidePair = [&](int32_t x) {
    uint8_t* first = columnAt(x);
    uint8_t* second = first + lines;
    uint8_t* third = nextOf(x + 1, second);
    const bool toRight1 = x < R - 1, up1 = takesFromBelow(x), upRight1 = takesFromBelow(x + 1);
    const bool toRight2 = x + 1 < R - 1, up2 = takesFromBelow(x + 1), upRight2 = takesFromBelow(x + 2);
    int32_t current1 = first[0];
    int32_t current2 = 0;
    for (int32_t s = 0; s <= height; ++s) {
      if (s < height) {
        const Shares& shares = sharesOf[static_cast<size_t>(current1)];
        first[s] = shares.colour;
        if (toRight1) add(second[s], shares.right);
        if (s + 1 < height) {
          current1 = limit(first[s + 1] + (up1 ? shares.above : 0));
          if (upRight1) add(second[s + 1], shares.aboveRight);
        }
      }
      if (s >= 1) {
        const int32_t j = s - 1;
        if (j == 0) current2 = second[0];
        const Shares& shares = sharesOf[static_cast<size_t>(current2)];
        second[j] = shares.colour;
        if (toRight2) add(third[j], shares.right);
        if (j + 1 < height) {
          current2 = limit(second[j + 1] + (up2 ? shares.above : 0));
          if (upRight2) add(third[j + 1], shares.aboveRight);
        }
      }
    }
  };

  const bool lanes = selected.empty() && sixteenColumnLanesAvailable();
  for (int32_t x = rect.left; x <= rect.right;) {
    if (lanes && x + 15 <= rect.right) {
      decideSixteenColumns(columnAt(x), lines, height, x, R);
      x += 16;
    } else if (selected.empty() && x + 1 <= rect.right) {
      decidePair(x);
      x += 2;
    } else {
      decideColumn(x);
      x += 1;
    }
    meter.report(int64_t{x} - rect.left, columns);
  }
  // The decisions go into both buffers; pixels outside the selection keep
  // their colours in both (the grey scale above spared them too).
  if (selected.empty()) {
    columnsIntoBoth(grey.data(), lines, rect, to, from);
  } else {
    for (int32_t y = rect.top; y <= rect.bottom; ++y) {
      uint8_t* target = lineOf(to, y);
      uint8_t* source = lineOf(from, y);
      for (int32_t x = rect.left; x <= rect.right; ++x) {
        const size_t at =
            static_cast<size_t>(x - rect.left) * static_cast<size_t>(lines) + static_cast<size_t>(rect.bottom - y);
        if (!selected[at]) continue;
        uint8_t* t = target + 3 * x;
        uint8_t* f = source + 3 * x;
        t[0] = t[1] = t[2] = grey[at];
        f[0] = f[1] = f[2] = grey[at];
      }
    }
  }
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
