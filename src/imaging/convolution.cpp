#include "imaging/convolution.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "imaging/buffer_access.h"
#include "imaging/parallel_rows.h"
#include "imaging/streaming_copy.h"
#include "imaging/vector_clones.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

// The sums are whole numbers; single precision holds them exactly while they
// stay below 2^24, and a correctly rounded quotient of two such numbers never
// rounds up to the next whole number, so flooring it is exact.
constexpr int64_t kExactInFloat = int64_t{1} << 24;
// Output bytes computed together, so the partial sums stay in the first-level
// cache; whole pixels, so a tile starts at a pixel.
constexpr int32_t kTileBytes = 3 * 680;

struct Tap {
  int32_t a;
  int32_t b;
  int32_t entry;
  float weight;  // the entry in single precision
};

ZEFRIN_VECTOR_CLONES void widenLine(float* __restrict out, const uint8_t* __restrict in, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = in[i];
}

// Eight sums at a time kept in a register while every tap is added.
typedef float Float8 __attribute__((vector_size(32)));

ZEFRIN_VECTOR_CLONES void sumTaps(float* sums, const float* const* sources, const float* weights, int32_t tapCount,
                                  int32_t count) {
  int32_t i = 0;
  for (; i + 16 <= count; i += 16) {
    Float8 low = {}, high = {};
    for (int32_t t = 0; t < tapCount; ++t) {
      Float8 first, second;
      std::memcpy(&first, sources[t] + i, sizeof first);
      std::memcpy(&second, sources[t] + i + 8, sizeof second);
      low += weights[t] * first;
      high += weights[t] * second;
    }
    std::memcpy(sums + i, &low, sizeof low);
    std::memcpy(sums + i + 8, &high, sizeof high);
  }
  for (; i + 8 <= count; i += 8) {
    Float8 sum = {};
    for (int32_t t = 0; t < tapCount; ++t) {
      Float8 values;
      std::memcpy(&values, sources[t] + i, sizeof values);
      sum += weights[t] * values;
    }
    std::memcpy(sums + i, &sum, sizeof sum);
  }
  for (; i < count; ++i) {
    float sum = 0.0f;
    for (int32_t t = 0; t < tapCount; ++t) sum += weights[t] * sources[t][i];
    sums[i] = sum;
  }
}

// floor(sum / divisor) limited to 0..255. A negative quotient ends at 0
// whether it is truncated or floored, so this is the truncating division too.
ZEFRIN_VECTOR_CLONES void storeQuotients(uint8_t* __restrict out, const float* __restrict sums, float divisor,
                                         int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    float q = sums[i] / divisor;
    q = q < 0.0f ? 0.0f : q;
    q = q > 255.0f ? 255.0f : q;
    out[i] = static_cast<uint8_t>(static_cast<int32_t>(q));
  }
}

struct Job {
  const PixelBuffer& source;
  PixelBuffer& destination;
  const SelectionMask& mask;
  std::vector<Tap> taps;
  int32_t half;
  int32_t divisor;
  int32_t left;  // first and last output column
  int32_t right;
};

// Lines [first, last) in single precision: each source line is widened once
// into a ring of 2 * half + 1 lines.
void convolveLinesExactFloat(const Job& job, int32_t first, int32_t last) {
  const int32_t h = job.half;
  const int32_t outBytes = 3 * (job.right - job.left + 1);
  const int32_t lineBytes = outBytes + 6 * h;
  const int32_t window = 2 * h + 1;
  std::vector<float> ring(static_cast<size_t>(window) * static_cast<size_t>(lineBytes));
  std::vector<float> sums(static_cast<size_t>(std::min(outBytes, kTileBytes)));
  const size_t sourceOffset = 3 * static_cast<size_t>(job.left - h);
  auto slotOf = [&](int32_t line) {
    return ring.data() + static_cast<size_t>(((line % window) + window) % window) * static_cast<size_t>(lineBytes);
  };
  for (int32_t line = first - h; line < first + h; ++line)
    widenLine(slotOf(line), lineOf(job.source, line) + sourceOffset, lineBytes);
  const float divisor = static_cast<float>(job.divisor);
  std::vector<const float*> sources(job.taps.size());
  std::vector<float> weights;
  for (const Tap& tap : job.taps) weights.push_back(tap.weight);

  for (int32_t y = first; y < last; ++y) {
    widenLine(slotOf(y + h), lineOf(job.source, y + h) + sourceOffset, lineBytes);
    const auto runs = job.mask.runs(y);
    if (runs.empty()) continue;
    uint8_t* out = lineOf(job.destination, y);
    for (int32_t tile = 0; tile < outBytes; tile += kTileBytes) {
      const int32_t count = std::min(kTileBytes, outBytes - tile);
      for (size_t t = 0; t < job.taps.size(); ++t)
        sources[t] = slotOf(y - job.taps[t].b) + tile + 3 * (job.taps[t].a + h);
      sumTaps(sums.data(), sources.data(), weights.data(), static_cast<int32_t>(sources.size()), count);
      // Only the pixels of the selection are written.
      const int32_t tileFirstColumn = job.left + tile / 3;
      const int32_t tileEndColumn = tileFirstColumn + count / 3;
      for (const Region::Run& run : runs) {
        const int32_t start = std::max(run.start, tileFirstColumn);
        const int32_t end = std::min(run.end, tileEndColumn);
        if (start >= end) continue;
        storeQuotients(out + 3 * static_cast<size_t>(start), sums.data() + 3 * (start - tileFirstColumn), divisor,
                       3 * (end - start));
      }
    }
  }
}

// Kernels too large for single precision: whole numbers all the way.
void convolveLinesWide(const Job& job, int32_t first, int32_t last) {
  for (int32_t y = first; y < last; ++y) {
    uint8_t* out = lineOf(job.destination, y);
    for (const Region::Run& run : job.mask.runs(y)) {
      for (int32_t x = std::max(run.start, job.left); x < std::min(run.end, job.right + 1); ++x) {
        for (int32_t channel = 0; channel < 3; ++channel) {
          int64_t sum = 0;
          for (const Tap& tap : job.taps)
            sum += int64_t{lineOf(job.source, y - tap.b)[3 * (x + tap.a) + channel]} * tap.entry;
          const int64_t quotient = sum / job.divisor;  // truncates toward zero
          out[3 * x + channel] = static_cast<uint8_t>(std::clamp<int64_t>(quotient, 0, 255));
        }
      }
    }
  }
}

// Box kernels (every entry 1, weight the entry count): the sums are
// separable and small, so they are kept in 16 bits, moved down the picture
// by adding the line that enters and taking away the line that leaves, and
// divided by a multiplication: floor(sum * multiplier / 2^(16 + shift)).
struct BoxDivision {
  uint16_t multiplier = 0;
  int32_t shift = 0;
};

// A multiplication that divides every possible box sum exactly, checked
// here for each of them; nothing when there is none.
std::optional<BoxDivision> boxDivisionFor(int32_t entries) {
  const int32_t largest = 255 * entries;
  for (int32_t shift = 0; shift <= 8; ++shift) {
    const int64_t multiplier = ((int64_t{1} << (16 + shift)) + entries - 1) / entries;
    if (multiplier > 0xFFFF) break;
    bool exact = true;
    for (int32_t sum = 0; sum <= largest && exact; ++sum) exact = ((sum * multiplier) >> (16 + shift)) == sum / entries;
    if (exact) return BoxDivision{static_cast<uint16_t>(multiplier), shift};
  }
  return std::nullopt;
}

ZEFRIN_VECTOR_CLONES void widenLine16(uint16_t* out, const uint8_t* in, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = in[i];
}
ZEFRIN_VECTOR_CLONES void addLine16(uint16_t* sums, const uint8_t* in, int32_t count) {
  for (int32_t i = 0; i < count; ++i) sums[i] = static_cast<uint16_t>(sums[i] + in[i]);
}
ZEFRIN_VECTOR_CLONES void moveDown16(uint16_t* __restrict sums, const uint8_t* __restrict entering,
                                     const uint8_t* __restrict leaving, int32_t count) {
  for (int32_t i = 0; i < count; ++i) sums[i] = static_cast<uint16_t>(sums[i] + entering[i] - leaving[i]);
}
// Each output byte: the column sums of its pixel and its neighbours, 3 bytes
// apart, added one neighbour at a time (so each pass vectorises), divided.
ZEFRIN_VECTOR_CLONES void addShifted16(uint16_t* sums, const uint16_t* columns, int32_t count) {
  for (int32_t i = 0; i < count; ++i) sums[i] = static_cast<uint16_t>(sums[i] + columns[i]);
}
ZEFRIN_VECTOR_CLONES void divideBox(uint8_t* out, const uint16_t* sums, uint16_t multiplier, int32_t shift,
                                    int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const auto high = static_cast<uint16_t>((uint32_t{sums[i]} * multiplier) >> 16);
    out[i] = static_cast<uint8_t>(high >> shift);
  }
}
// The usual sides in one pass each.
#define ZEFRIN_BOX_ROW(name, ...)                                                                            \
  ZEFRIN_VECTOR_CLONES void name(uint8_t* __restrict out, const uint16_t* __restrict c, uint16_t multiplier, \
                                 int32_t shift, int32_t count) {                                             \
    for (int32_t i = 0; i < count; ++i) {                                                                    \
      const auto sum = static_cast<uint16_t>(__VA_ARGS__);                                                   \
      out[i] = static_cast<uint8_t>(static_cast<uint16_t>((uint32_t{sum} * multiplier) >> 16) >> shift);     \
    }                                                                                                        \
  }
ZEFRIN_BOX_ROW(boxRow3, c[i] + c[i + 3] + c[i + 6])
ZEFRIN_BOX_ROW(boxRow5, c[i] + c[i + 3] + c[i + 6] + c[i + 9] + c[i + 12])
ZEFRIN_BOX_ROW(boxRow7, c[i] + c[i + 3] + c[i + 6] + c[i + 9] + c[i + 12] + c[i + 15] + c[i + 18])
#undef ZEFRIN_BOX_ROW

void boxRow(uint8_t* out, uint16_t* sums, const uint16_t* columns, int32_t side, const BoxDivision& division,
            int32_t count) {
  switch (side) {
    case 3: boxRow3(out, columns, division.multiplier, division.shift, count); return;
    case 5: boxRow5(out, columns, division.multiplier, division.shift, count); return;
    case 7: boxRow7(out, columns, division.multiplier, division.shift, count); return;
    default: break;
  }
  std::memcpy(sums, columns, sizeof(uint16_t) * static_cast<size_t>(count));
  for (int32_t k = 1; k < side; ++k) addShifted16(sums, columns + 3 * k, count);
  divideBox(out, sums, division.multiplier, division.shift, count);
}

void boxLines(const Job& job, const BoxDivision& division, int32_t first, int32_t last) {
  const int32_t h = job.half;
  const int32_t side = 2 * h + 1;
  const int32_t outBytes = 3 * (job.right - job.left + 1);
  const int32_t lineBytes = outBytes + 6 * h;
  const size_t sourceOffset = 3 * static_cast<size_t>(job.left - h);
  std::vector<uint16_t> columns(static_cast<size_t>(lineBytes));
  std::vector<uint8_t> results(static_cast<size_t>(outBytes));
  std::vector<uint16_t> sums(static_cast<size_t>(outBytes));
  widenLine16(columns.data(), lineOf(job.source, first - h) + sourceOffset, lineBytes);
  for (int32_t line = first - h + 1; line <= first + h; ++line)
    addLine16(columns.data(), lineOf(job.source, line) + sourceOffset, lineBytes);
  for (int32_t y = first; y < last; ++y) {
    if (y > first)
      moveDown16(columns.data(), lineOf(job.source, y + h) + sourceOffset, lineOf(job.source, y - h - 1) + sourceOffset,
                 lineBytes);
    const auto runs = job.mask.runs(y);
    if (runs.empty()) continue;
    boxRow(results.data(), sums.data(), columns.data(), side, division, outBytes);
    uint8_t* out = lineOf(job.destination, y);
    for (const Region::Run& run : runs) {
      const int32_t start = std::max(run.start, job.left);
      const int32_t end = std::min(run.end, job.right + 1);
      if (start < end)
        copyStreaming(out + 3 * static_cast<size_t>(start), results.data() + 3 * (start - job.left),
                      3 * static_cast<size_t>(end - start));
    }
  }
}

bool isBox(const FilterKernel& kernel) {
  for (int32_t b = -kernel.half(); b <= kernel.half(); ++b)
    for (int32_t a = -kernel.half(); a <= kernel.half(); ++a)
      if (kernel.at(a, b) != 1) return false;
  return kernel.weight() == kernel.size() * kernel.size() && kernel.size() <= 9;
}

}  // namespace

void convolve(const PixelBuffer& source, PixelBuffer& destination, const FilterKernel& kernel,
              const SelectionMask& mask, const ProcessingContext& context) {
  const ProcessingRect rect = clippedTo(source, mask.rect());
  const int32_t h = kernel.half();
  const int64_t maximum = 3 * (int64_t{rect.right} - h) - 3 * (int64_t{rect.left} + h);
  ProgressMeter meter(context, static_cast<int32_t>(std::clamp<int64_t>(maximum, INT32_MIN, INT32_MAX)));
  const int32_t left = rect.left + h, right = rect.right - h;
  const int32_t top = rect.top + h, bottom = rect.bottom - h;
  if (left > right || top > bottom || source.width() != destination.width() ||
      source.height() != destination.height() || !destination.hasRaster()) {
    meter.finish();
    return;
  }

  Job job{source, destination, mask, {}, h, kernel.divisor(), left, right};
  int64_t magnitude = 0;
  for (int32_t b = -h; b <= h; ++b) {
    for (int32_t a = -h; a <= h; ++a) {
      const int32_t entry = kernel.at(a, b);
      if (entry == 0) continue;
      job.taps.push_back({a, b, entry, static_cast<float>(entry)});
      magnitude += std::llabs(entry);
    }
  }
  const bool exactInFloat = magnitude * 255 < kExactInFloat && std::llabs(job.divisor) < kExactInFloat;
  const int64_t bytesPerLine = 3 * int64_t{right - left + 1} * static_cast<int64_t>(job.taps.size() + 1);
  const std::optional<BoxDivision> box = isBox(kernel) ? boxDivisionFor(kernel.weight()) : std::nullopt;
  forEachBlock(top, bottom + 1, bytesPerLine, context, meter, [&](int32_t first, int32_t last) {
    if (box) {
      boxLines(job, *box, first, last);
    } else if (exactInFloat) {
      convolveLinesExactFloat(job, first, last);
    } else {
      convolveLinesWide(job, first, last);
    }
  });
  meter.finish();
}

}  // namespace zefrin
