// The image operations on a 4096 x 4096 picture, each against its speed goal
// (in the label), on one thread and on two. Reported in milliseconds; run
// with --benchmark_repetitions=5 for the medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "imaging/buffer_filters.h"
#include "imaging/colour_operations.h"
#include "imaging/convolution.h"
#include "imaging/dithering.h"
#include "imaging/pixel_buffer.h"
#include "imaging/pixel_buffer_resample.h"
#include "imaging/rank_filter.h"
#include "platform/seams/clock.h"
#include "platform/seams/progress_listener.h"

namespace {

using namespace zefrin;

// Side of the square test picture; each row holds 3 bytes per pixel, hence the 3 * kSide bytes
// written per row below.
constexpr int32_t kSide = 4096;

// Noise with some smooth areas, so the picture is neither flat nor pure noise.
void fillPicture(PixelBuffer& buffer) {
  buffer.create(kSide, kSide);
  // Fixed seed 42, so every benchmark and every run sees the same picture.
  std::mt19937 engine(42);
  for (int32_t r = 0; r < kSide; ++r) {
    // Rows are addressed through rowStride(), which can be larger than 3 * kSide; any padding
    // bytes are left unwritten.
    uint8_t* row = buffer.bits() + static_cast<size_t>(r) * buffer.rowStride();
    for (int32_t i = 0; i < 3 * kSide; ++i)
      row[i] = (r / 64 + i / 192) % 3 == 0 ? static_cast<uint8_t>(engine()) : static_cast<uint8_t>((r + i) & 0xFF);
  }
}

const PixelBuffer& picture() {
  // Built on the first call only and shared by every benchmark, so the cost of making it never
  // falls inside a timed loop.
  static const PixelBuffer source = [] {
    PixelBuffer b;
    fillPicture(b);
    return b;
  }();
  return source;
}

void copyInto(const PixelBuffer& from, PixelBuffer& to) {
  // Recreates only when the widths differ, then copies rowStride * height bytes, so equal widths
  // are taken to mean equal height and stride.
  if (to.width() != from.width()) to.create(from.width(), from.height());
  std::memcpy(to.bits(), from.bits(), static_cast<size_t>(from.rowStride()) * from.height());
}

FilterKernel generalKernel(int32_t size) {
  FilterKernel kernel(size, 0);
  int32_t sum = 0;
  for (int32_t b = -kernel.half(); b <= kernel.half(); ++b)
    for (int32_t a = -kernel.half(); a <= kernel.half(); ++a) {
      // C++ remainders keep the sign of the dividend: for a = b = -3, (-21 - 9 + 11) % 9 = -19 % 9
      // = -1, giving -4; for a = b = -1, 1 % 9 - 3 = -2.
      const int32_t value = (a * 7 + b * 3 + 11) % 9 - 3;  // every entry busy, some negative
      kernel.set(a, b, value == 0 ? 2 : value);
      sum += kernel.at(a, b);
    }
  // A kernel whose entries sum to zero gets weight 1 instead of 0.
  kernel.setWeight(sum == 0 ? 1 : sum);
  return kernel;
}

// Runs `operation` on a fresh copy of the picture each iteration; the copy
// is not timed.
void measure(benchmark::State& state, double goalMs,
             const std::function<void(PixelBuffer& image, PixelBuffer& work, const SelectionMask&,
                                      const ProcessingContext&)>& operation) {
  NoProgress progress;
  SystemClock clock;
  // range(0) is the thread count, 1 or 2 as registered by ZEFRIN_BOTH.
  const ProcessingContext context{progress, clock, nullptr, static_cast<int32_t>(state.range(0))};
  // Corners are inclusive, so the mask covers the whole picture.
  const SelectionMask mask(nullptr, {0, 0, kSide - 1, kSide - 1});
  PixelBuffer image, work;
  for (auto _ : state) {
    // Both buffers are restored from the shared picture with the clock stopped, so each iteration
    // starts from the same input and only the operation is timed.
    state.PauseTiming();
    copyInto(picture(), image);
    copyInto(picture(), work);
    state.ResumeTiming();
    operation(image, work, mask, context);
    benchmark::DoNotOptimize(image.bits());
    // Makes the compiler treat every memory write as observable, so the operation's output is not
    // discarded.
    benchmark::ClobberMemory();
  }
  char label[64];
  // Reads, for example, "goal <= 40 ms, 2 threads"; the plural is dropped only for one thread.
  std::snprintf(label, sizeof label, "goal <= %.0f ms, %d thread%s", goalMs, static_cast<int>(state.range(0)),
                state.range(0) == 1 ? "" : "s");
  state.SetLabel(label);
}

void convolution(benchmark::State& state, FilterKernel kernel, double goalMs) {
  measure(state, goalMs,
          [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask, const ProcessingContext& context) {
            convolve(image, work, kernel, mask, context);
          });
}

void BM_Blur3x3(benchmark::State& s) { convolution(s, *presetKernel(FilterType::Blur), 40); }
void BM_BlurMore5x5(benchmark::State& s) { convolution(s, *presetKernel(FilterType::BlurMore), 60); }
void BM_Soften3x3(benchmark::State& s) { convolution(s, *presetKernel(FilterType::Soften), 60); }
void BM_General3x3(benchmark::State& s) { convolution(s, generalKernel(3), 60); }
void BM_SoftenMore5x5(benchmark::State& s) { convolution(s, *presetKernel(FilterType::SoftenMore), 150); }
void BM_General5x5(benchmark::State& s) { convolution(s, generalKernel(5), 150); }
void BM_Custom7x7(benchmark::State& s) { convolution(s, generalKernel(7), 250); }

void rank(benchmark::State& state, RankKind kind) {
  measure(state, 15,
          [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask, const ProcessingContext& context) {
            rankFilter(image, work, kind, mask, context);
          });
}
void BM_Minimum3x3(benchmark::State& s) { rank(s, RankKind::Minimum); }
void BM_Maximum3x3(benchmark::State& s) { rank(s, RankKind::Maximum); }
void BM_Median3x3(benchmark::State& s) { rank(s, RankKind::Mean); }

void BM_Grey(benchmark::State& s) {
  measure(s, 10, [](PixelBuffer& image, PixelBuffer&, const SelectionMask& mask, const ProcessingContext& context) {
    greyScale(image, mask, context);
  });
}
void BM_Negative(benchmark::State& s) {
  measure(s, 10, [](PixelBuffer& image, PixelBuffer&, const SelectionMask& mask, const ProcessingContext& context) {
    negative(image, mask, context);
  });
}
// Grey scale and then the error diffusion, as the command runs them.
void BM_FloydSteinberg(benchmark::State& s) {
  measure(s, 90,
          [](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask, const ProcessingContext& context) {
            blackAndWhite(image, work, mask, context);
          });
}
void BM_ResampleTo3000(benchmark::State& state) {
  const PixelBuffer& source = picture();  // made before the timing starts
  PixelBuffer destination;
  // Created once outside the loop; each iteration resamples the full 4096 square into the same
  // 3000 x 3000 buffer.
  destination.create(3000, 3000);
  NoProgress progress;
  SystemClock clock;
  const ProcessingContext context{progress, clock, nullptr, static_cast<int32_t>(state.range(0))};
  for (auto _ : state) {
    resampleBilinear(source, destination, context);
    benchmark::DoNotOptimize(destination.bits());
  }
  state.SetLabel(std::string("goal <= 25 ms, ") + std::to_string(state.range(0)) + " thread(s)");
}
// What a plain copy of the picture costs, for scale.
void BM_PlainCopy(benchmark::State& state) {
  const PixelBuffer& source = picture();
  PixelBuffer copy;
  copy.create(kSide, kSide);
  for (auto _ : state) {
    // Copies stride * kSide bytes, relying on `copy` having the same stride as the source since
    // both were created at the same size.
    std::memcpy(copy.bits(), source.bits(), static_cast<size_t>(source.rowStride()) * kSide);
    benchmark::DoNotOptimize(copy.bits());
  }
}

// Registers each benchmark at 1 and 2 threads; UseRealTime reports wall-clock time, which is what
// a second thread can shorten.
#define ZEFRIN_BOTH(name) BENCHMARK(name)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()
ZEFRIN_BOTH(BM_Blur3x3);
ZEFRIN_BOTH(BM_BlurMore5x5);
ZEFRIN_BOTH(BM_Soften3x3);
ZEFRIN_BOTH(BM_General3x3);
ZEFRIN_BOTH(BM_SoftenMore5x5);
ZEFRIN_BOTH(BM_General5x5);
ZEFRIN_BOTH(BM_Custom7x7);
ZEFRIN_BOTH(BM_Minimum3x3);
ZEFRIN_BOTH(BM_Maximum3x3);
ZEFRIN_BOTH(BM_Median3x3);
ZEFRIN_BOTH(BM_Grey);
ZEFRIN_BOTH(BM_Negative);
// Registered for one thread only, unlike the others.
BENCHMARK(BM_FloydSteinberg)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
ZEFRIN_BOTH(BM_ResampleTo3000);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
