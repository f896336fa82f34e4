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

namespace {

// Columns are laid out this far apart: a whole number of cache lines plus
// one, so neighbouring columns never fall into the same cache set (a
// power-of-two distance would make a tile's columns evict one another).
int32_t columnStrideFor(int32_t lines) { return (lines + 63) / 64 * 64 + 64; }

// The blue bytes of the rectangle, turned on their side into columns that run
// from the bottom line up, columnStride apart. A band of a few lines is read
// across the whole width at a time: each column then gets a few neighbouring
// bytes, and the lines read stay in the cache.
constexpr int32_t kBand = 8;

std::vector<uint8_t> bluesByColumn(const PixelBuffer& from, const ProcessingRect& rect, int32_t columnStride) {
  std::vector<uint8_t> plane(static_cast<size_t>(rect.right - rect.left + 1) * static_cast<size_t>(columnStride));
  for (int32_t bandBottom = rect.bottom; bandBottom >= rect.top; bandBottom -= kBand) {
    const int32_t count = std::min(kBand, bandBottom - rect.top + 1);
    const uint8_t* lines[kBand];
    for (int32_t k = 0; k < count; ++k) lines[k] = lineOf(from, bandBottom - k);
    uint8_t* out = plane.data() + (rect.bottom - bandBottom);
    for (int32_t x = rect.left; x <= rect.right; ++x) {
      uint8_t* column = out + static_cast<size_t>(x - rect.left) * static_cast<size_t>(columnStride);
      for (int32_t k = 0; k < count; ++k) column[k] = lines[k][3 * x];
    }
  }
  return plane;
}

// The selected pixels as 1 in the same layout; empty when every pixel is.
std::vector<uint8_t> selectedByColumn(const SelectionMask& mask, const ProcessingRect& rect, int32_t lines) {
  if (mask.everywhere()) return {};
  std::vector<uint8_t> plane(static_cast<size_t>(rect.right - rect.left + 1) * static_cast<size_t>(lines), 0);
  for (int32_t y = rect.top; y <= rect.bottom; ++y)
    for (const Region::Run& run : mask.runs(y))
      for (int32_t x = std::max(run.start, rect.left); x < std::min(run.end, rect.right + 1); ++x)
        plane[static_cast<size_t>(x - rect.left) * static_cast<size_t>(lines) + static_cast<size_t>(rect.bottom - y)] = 1;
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
  std::vector<uint8_t> grey = bluesByColumn(from, rect, lines);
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
  for (int32_t v = -kBelowZero; v < 256 + kBelowZero; ++v) limited[static_cast<size_t>(v + kBelowZero)] = limitToByte(v);
  auto add = [&limited](uint8_t& value, int32_t share) { value = limited[static_cast<size_t>(value + share + kBelowZero)]; };

  const int32_t columns = rect.right - rect.left + 1;
  for (int32_t x = rect.left; x <= rect.right; ++x) {
    uint8_t* column = grey.data() + static_cast<size_t>(x - rect.left) * static_cast<size_t>(lines);
    // The last column has no right neighbour in the plane; it never takes any.
    uint8_t* next = x < rect.right ? column + lines : column;
    const uint8_t* chosen = selected.empty() ? nullptr : selected.data() + (column - grey.data());
    const bool toRight = x < R - 1;
    const bool upHere = takesFromBelow(x);
    const bool upRight = takesFromBelow(x + 1);
    if (chosen) {
      for (int32_t j = 0; j < height; ++j) {  // j = bottom - y
        if (!chosen[j]) continue;
        const Shares& shares = sharesOf[column[j]];
        column[j] = shares.colour;
        if (toRight) add(next[j], shares.right);
        if (j + 1 < height) {
          if (upHere) add(column[j + 1], shares.above);
          if (upRight) add(next[j + 1], shares.aboveRight);
        }
      }
    } else {
      // Every pixel is decided in turn: the grey that moves up the column is
      // kept in a register instead of going through memory.
      int32_t current = column[0];
      for (int32_t j = 0; j < height; ++j) {
        const Shares& shares = sharesOf[static_cast<size_t>(current)];
        column[j] = shares.colour;
        if (toRight) add(next[j], shares.right);
        if (j + 1 < height) {
          const int32_t above = column[j + 1] + (upHere ? shares.above : 0);
          current = std::min(std::max(above, 0), 255);
          if (upRight) add(next[j + 1], shares.aboveRight);
        }
      }
    }
    meter.report(int64_t{x} - rect.left + 1, columns);
  }
  // The decisions go into both buffers; pixels outside the selection keep
  // their colours in both (the grey scale above spared them too). Bands of
  // four lines: with both buffers that is eight lines in the cache at once.
  constexpr int32_t kWriteBand = 4;
  for (int32_t bandBottom = rect.bottom; bandBottom >= rect.top; bandBottom -= kWriteBand) {
    const int32_t count = std::min(kWriteBand, bandBottom - rect.top + 1);
    uint8_t* targets[kWriteBand];
    uint8_t* sources[kWriteBand];
    for (int32_t k = 0; k < count; ++k) {
      targets[k] = lineOf(to, bandBottom - k);
      sources[k] = lineOf(from, bandBottom - k);
    }
    const size_t first = static_cast<size_t>(rect.bottom - bandBottom);
    for (int32_t x = rect.left; x <= rect.right; ++x) {
      const size_t at = static_cast<size_t>(x - rect.left) * static_cast<size_t>(lines) + first;
      for (int32_t k = 0; k < count; ++k) {
        if (!selected.empty() && !selected[at + static_cast<size_t>(k)]) continue;
        const uint8_t value = grey[at + static_cast<size_t>(k)];
        uint8_t* t = targets[k] + 3 * x;
        uint8_t* f = sources[k] + 3 * x;
        t[0] = t[1] = t[2] = value;
        f[0] = f[1] = f[2] = value;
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
