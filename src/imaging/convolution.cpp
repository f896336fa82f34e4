#include "imaging/convolution.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "imaging/buffer_access.h"
#include "imaging/parallel_rows.h"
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

ZEFRIN_VECTOR_CLONES void widenLine(float* out, const uint8_t* in, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = in[i];
}

ZEFRIN_VECTOR_CLONES void clearSums(float* sums, int32_t count) {
  for (int32_t i = 0; i < count; ++i) sums[i] = 0.0f;
}

ZEFRIN_VECTOR_CLONES void addTap(float* sums, const float* source, float weight, int32_t count) {
  for (int32_t i = 0; i < count; ++i) sums[i] += weight * source[i];
}

// floor(sum / divisor) limited to 0..255. A negative quotient ends at 0
// whether it is truncated or floored, so this is the truncating division too.
ZEFRIN_VECTOR_CLONES void storeQuotients(uint8_t* out, const float* sums, float divisor, int32_t count) {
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
  int32_t left;   // first and last output column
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

  for (int32_t y = first; y < last; ++y) {
    widenLine(slotOf(y + h), lineOf(job.source, y + h) + sourceOffset, lineBytes);
    const auto runs = job.mask.runs(y);
    if (runs.empty()) continue;
    uint8_t* out = lineOf(job.destination, y);
    for (int32_t tile = 0; tile < outBytes; tile += kTileBytes) {
      const int32_t count = std::min(kTileBytes, outBytes - tile);
      clearSums(sums.data(), count);
      for (const Tap& tap : job.taps)
        addTap(sums.data(), slotOf(y - tap.b) + tile + 3 * (tap.a + h), tap.weight, count);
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
  forEachBlock(top, bottom + 1, bytesPerLine, context, meter, [&](int32_t first, int32_t last) {
    if (exactInFloat) {
      convolveLinesExactFloat(job, first, last);
    } else {
      convolveLinesWide(job, first, last);
    }
  });
  meter.finish();
}

}  // namespace zefrin
