#include "ui/view_sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace zefrin {

namespace {

// Picture index range [first, last) of each screen index in [from, from + count).
struct Spans {
  std::vector<int32_t> first, last;
};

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

// Division by a count of at most 256 as a multiplication: with m =
// ceil(2^32 / count), (n * m) >> 32 equals n / count for every n below
// 2^24, and sums stay below 2^17.
constexpr std::array<uint64_t, 257> kInverses = [] {
  std::array<uint64_t, 257> table{};
  for (uint64_t count = 1; count <= 256; ++count) table[count] = ((uint64_t{1} << 32) + count - 1) / count;
  return table;
}();

uint32_t averageOf(uint32_t sum, uint32_t count) {
  return static_cast<uint32_t>(((sum + count / 2) * kInverses[count]) >> 32);
}

// How many spans from the first on have the same width and follow each
// other without a gap (all but a clamped last one at scales 1/n).
struct UniformSpans {
  int32_t width = 0;
  int32_t count = 0;
};

UniformSpans uniformSpans(const Spans& spans) {
  UniformSpans uniform{spans.last.front() - spans.first.front(), 0};
  while (static_cast<size_t>(uniform.count) < spans.first.size()) {
    const size_t i = static_cast<size_t>(uniform.count);
    if (spans.first[i] != spans.first.front() + uniform.count * uniform.width ||
        spans.last[i] - spans.first[i] != uniform.width) {
      break;
    }
    ++uniform.count;
  }
  return uniform;
}

// One screen row of averages when every screen pixel covers kWidth column
// sums: with the width a constant the loop unrolls.
// Returns the number of screen pixels done.
template <int32_t kWidth>
int32_t averageUniformRow(const uint32_t* redBlue, const uint32_t* green, int32_t count, uint32_t rows, Pixel* target) {
  const uint32_t pixels = static_cast<uint32_t>(kWidth) * rows;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t sumRedBlue = 0, sumGreen = 0;
    for (int32_t c = 0; c < kWidth; ++c) {
      sumRedBlue += redBlue[i * kWidth + c];
      sumGreen += green[i * kWidth + c];
    }
    target[i] = 0xFF000000u | (averageOf(sumRedBlue >> 16, pixels) << 16) | (averageOf(sumGreen >> 8, pixels) << 8) |
                averageOf(sumRedBlue & 0xFFFFu, pixels);
  }
  return count;
}

// Four 32-bit lanes, added and masked as one (GCC and Clang vectors).
using Lanes = uint32_t __attribute__((vector_size(16)));

// Box average. Red and blue add up side by side in one 32-bit word (16 bits
// each), green in another: a screen pixel covers at most 16 x 16 picture
// pixels (the smallest scale is 1/16), 65,280 at most in a lane, so no lane
// ever carries into the next.
void reduce(const RasterImage& picture, double scale, const RectI& area, Pixel* out, size_t stride) {
  const Spans columns = spansOf(area.left, area.width(), scale, picture.width());
  const Spans rows = spansOf(area.top, area.height(), scale, picture.height());
  const int32_t spanLeft = columns.first.front();
  const int32_t spanWidth = columns.last.back() - spanLeft;
  const UniformSpans uniform = uniformSpans(columns);
  const Lanes redBlueMask = {0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu};
  const Lanes greenMask = {0x0000FF00u, 0x0000FF00u, 0x0000FF00u, 0x0000FF00u};
  std::vector<uint32_t> redBlue(static_cast<size_t>(spanWidth));
  std::vector<uint32_t> green(static_cast<size_t>(spanWidth));
  std::vector<const Pixel*> sources;
  for (int32_t j = 0; j < area.height(); ++j) {
    const int32_t rowFirst = rows.first[static_cast<size_t>(j)];
    const int32_t rowLast = rows.last[static_cast<size_t>(j)];
    sources.clear();
    for (int32_t y = rowFirst; y < rowLast; ++y) sources.push_back(picture.row(y) + spanLeft);
    // Column sums over the rows, four columns at a time in registers: every
    // picture pixel is read once and each sum written once.
    int32_t k = 0;
    for (; k + 4 <= spanWidth; k += 4) {
      Lanes sumRedBlue = {0, 0, 0, 0};
      Lanes sumGreen = {0, 0, 0, 0};
      for (const Pixel* source : sources) {
        Lanes pixels;
        std::memcpy(&pixels, source + k, sizeof pixels);
        sumRedBlue += pixels & redBlueMask;
        sumGreen += pixels & greenMask;
      }
      std::memcpy(redBlue.data() + k, &sumRedBlue, sizeof sumRedBlue);
      std::memcpy(green.data() + k, &sumGreen, sizeof sumGreen);
    }
    for (; k < spanWidth; ++k) {
      uint32_t sumRedBlue = 0, sumGreen = 0;
      for (const Pixel* source : sources) {
        sumRedBlue += source[k] & 0x00FF00FFu;
        sumGreen += source[k] & 0x0000FF00u;
      }
      redBlue[static_cast<size_t>(k)] = sumRedBlue;
      green[static_cast<size_t>(k)] = sumGreen;
    }
    Pixel* target = out + static_cast<size_t>(j) * stride;
    const uint32_t rowCount = static_cast<uint32_t>(rowLast - rowFirst);
    int32_t i = 0;
    switch (uniform.width) {  // the usual steps 1/2 .. 1/16
      case 2: i = averageUniformRow<2>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      case 3: i = averageUniformRow<3>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      case 4: i = averageUniformRow<4>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      case 6: i = averageUniformRow<6>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      case 8: i = averageUniformRow<8>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      case 12: i = averageUniformRow<12>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      case 16: i = averageUniformRow<16>(redBlue.data(), green.data(), uniform.count, rowCount, target); break;
      default: break;
    }
    for (; i < area.width(); ++i) {
      const int32_t first = columns.first[static_cast<size_t>(i)] - spanLeft;
      const int32_t last = columns.last[static_cast<size_t>(i)] - spanLeft;
      uint32_t sumRedBlue = 0, sumGreen = 0;
      for (int32_t c = first; c < last; ++c) {
        sumRedBlue += redBlue[static_cast<size_t>(c)];
        sumGreen += green[static_cast<size_t>(c)];
      }
      const uint32_t count = static_cast<uint32_t>(last - first) * rowCount;
      target[i] = 0xFF000000u | (averageOf(sumRedBlue >> 16, count) << 16) | (averageOf(sumGreen >> 8, count) << 8) |
                  averageOf(sumRedBlue & 0xFFFFu, count);
    }
  }
}

}  // namespace

int32_t pictureIndexAt(int32_t screen, double scale) { return static_cast<int32_t>(std::floor(screen / scale)); }

int32_t screenLength(int32_t length, double scale) {
  return std::max(1, static_cast<int32_t>(std::ceil(length * scale - 1e-9)));
}

void renderScaledPart(const RasterImage& picture, double scale, const RectI& area, Pixel* out, size_t stride) {
  if (picture.empty() || area.empty()) return;
  scale = std::max(scale, 1.0 / 16);  // the lanes of reduce() hold at most 16 x 16 pixels
  if (scale < 1) {
    reduce(picture, scale, area, out, stride);
  } else {
    enlarge(picture, scale, area, out, stride);
  }
}

}  // namespace zefrin
