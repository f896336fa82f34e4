/*
 * Renders a rectangle of screen pixels from a picture shown at a scale. Enlarging copies the
 * nearest picture pixel; reducing takes a rounded box average of the picture pixels under each
 * screen pixel. spansOf maps each screen column or row to the half-open range of picture indices
 * it covers, through pictureIndexAt, so both paths map screen to picture the same way.
 * renderScaledPart is the entry point: it floors the scale at 1/16, then uses reduce below scale 1
 * and enlarge otherwise.
 */
#include "app/view_sampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zefrin {

namespace {

// Picture index range [first, last) of each screen index in [from, from + count).
struct Spans {
  std::vector<int32_t> first, last;
};

// Each span is at least one index wide and clamped into the picture, so screen pixels past the
// edge repeat the last row or column. Example: at scale 0.25, screen index 3 gives first 12 and
// next 16, so the span is [12, 16).
Spans spansOf(int32_t from, int32_t count, double scale, int32_t length) {
  Spans spans;
  spans.first.resize(static_cast<size_t>(count));
  spans.last.resize(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t first = std::clamp(pictureIndexAt(from + i, scale), 0, length - 1);
    const int32_t next = std::clamp(pictureIndexAt(from + i + 1, scale), 0, length);
    spans.first[static_cast<size_t>(i)] = first;
    spans.last[static_cast<size_t>(i)] = std::max(first + 1, next);
  }
  return spans;
}

void enlarge(const RasterImage& picture, double scale, const RectI& area, Pixel* out, size_t stride) {
  const Spans columns = spansOf(area.left, area.width(), scale, picture.width());
  const Spans rows = spansOf(area.top, area.height(), scale, picture.height());
  for (int32_t j = 0; j < area.height(); ++j) {
    const Pixel* source = picture.row(rows.first[static_cast<size_t>(j)]);
    Pixel* target = out + static_cast<size_t>(j) * stride;
    for (int32_t i = 0; i < area.width(); ++i) target[i] = source[columns.first[static_cast<size_t>(i)]];
  }
}

// Box average. Red and blue add up side by side in one 32-bit word (16 bits
// each), green in another: a screen pixel covers at most 16 x 16 picture
// pixels (the smallest scale is 1/16), so no lane can overflow.
void reduce(const RasterImage& picture, double scale, const RectI& area, Pixel* out, size_t stride) {
  const Spans columns = spansOf(area.left, area.width(), scale, picture.width());
  const Spans rows = spansOf(area.top, area.height(), scale, picture.height());
  // pictureIndexAt never decreases as the screen index grows, so one run from spanLeft over
  // spanWidth columns covers every picture column that any screen column of the area needs.
  const int32_t spanLeft = columns.first.front();
  const int32_t spanWidth = columns.last.back() - spanLeft;
  std::vector<uint32_t> redBlue(static_cast<size_t>(spanWidth));
  std::vector<uint32_t> green(static_cast<size_t>(spanWidth));
  for (int32_t j = 0; j < area.height(); ++j) {
    const int32_t rowFirst = rows.first[static_cast<size_t>(j)];
    const int32_t rowLast = rows.last[static_cast<size_t>(j)];
    std::fill(redBlue.begin(), redBlue.end(), 0u);
    std::fill(green.begin(), green.end(), 0u);
    // For each screen row, its picture rows are first summed column by column. Each screen pixel
    // then adds the sums of its own columns.
    for (int32_t y = rowFirst; y < rowLast; ++y) {
      const Pixel* source = picture.row(y) + spanLeft;
      for (int32_t k = 0; k < spanWidth; ++k) {
        redBlue[static_cast<size_t>(k)] += source[k] & 0x00FF00FFu;
        green[static_cast<size_t>(k)] += source[k] & 0x0000FF00u;
      }
    }
    Pixel* target = out + static_cast<size_t>(j) * stride;
    for (int32_t i = 0; i < area.width(); ++i) {
      uint32_t red = 0, blue = 0, greenSum = 0;
      const int32_t first = columns.first[static_cast<size_t>(i)] - spanLeft;
      const int32_t last = columns.last[static_cast<size_t>(i)] - spanLeft;
      for (int32_t k = first; k < last; ++k) {
        red += redBlue[static_cast<size_t>(k)] >> 16;
        blue += redBlue[static_cast<size_t>(k)] & 0xFFFFu;
        greenSum += green[static_cast<size_t>(k)] >> 8;
      }
      const uint32_t count = static_cast<uint32_t>((last - first) * (rowLast - rowFirst));
      // Adding half the count before dividing rounds to the nearest value: a sum of 10 over 4
      // pixels gives (10+2)/4 = 3. Alpha is always written as 0xFF.
      const uint32_t half = count / 2;
      target[i] = 0xFF000000u | (((red + half) / count) << 16) | (((greenSum + half) / count) << 8) |
                  ((blue + half) / count);
    }
  }
}

}  // namespace

int32_t pictureIndexAt(int32_t screen, double scale) {
  // floor, not truncation, so negative screen indices stay negative: -1 at scale 2 gives -1, not
  // 0.
  return static_cast<int32_t>(std::floor(screen / scale));
}

int32_t screenLength(int32_t length, double scale) {
  // The small epsilon keeps a product a hair above a whole number from rounding up one too far.
  // The result is at least 1, even for a zero length.
  return std::max(1, static_cast<int32_t>(std::ceil(length * scale - 1e-9)));
}

void renderScaledPart(const RasterImage& picture, double scale, const RectI& area, Pixel* out, size_t stride) {
  // An empty picture or area writes nothing to out.
  if (picture.empty() || area.empty()) return;
  scale = std::max(scale, 1.0 / 16);  // the lanes of reduce() hold at most 16 x 16 pixels
  if (scale < 1) {
    reduce(picture, scale, area, out, stride);
  } else {
    enlarge(picture, scale, area, out, stride);
  }
}

}  // namespace zefrin
