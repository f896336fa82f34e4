// Bilinear resampling of a 12-megapixel buffer down to half and up to twice
// its size, reported in destination megapixels per second. "Into" reuses one
// destination buffer (the interpolation alone); "Resample" is the whole
// operation including making the new buffer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>

#include "imaging/pixel_buffer_resample.h"
#include "imaging/pixel_buffer.h"

namespace {

using namespace zefrin;

constexpr int32_t kSourceWidth = 4000;
constexpr int32_t kSourceHeight = 3000;

// The noise is made once, on the first call, and then shared by every benchmark. The fixed seed
// gives the same bytes on each run.
const PixelBuffer& noiseSource() {
  static const PixelBuffer source = [] {
    PixelBuffer dib;
    dib.create(kSourceWidth, kSourceHeight);
    std::mt19937 engine(42);
    uint8_t* bits = dib.bits();
    // Every byte of the image holds the low byte of one engine draw.
    for (uint32_t i = 0; i < dib.header().imageSize; ++i) bits[i] = static_cast<uint8_t>(engine());
    return dib;
  }();
  return source;
}

void reportRate(benchmark::State& state, int32_t width, int32_t height) {
  // kIsRate divides by the elapsed time, so this gives destination megapixels per second: width
  // times height times iterations, in millions.
  state.counters["MPix/s"] = benchmark::Counter(
      static_cast<double>(width) * height * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void BM_ResampleBilinearInto(benchmark::State& state) {
  const auto width = static_cast<int32_t>(state.range(0));
  const auto height = static_cast<int32_t>(state.range(1));
  const PixelBuffer& source = noiseSource();
  PixelBuffer destination;
  // If the destination cannot be made, as with a large 8000 x 6000 one, the case is skipped and
  // reports the reason.
  if (!destination.create(width, height)) {
    state.SkipWithError("no memory for the destination");
    return;
  }
  for (auto _ : state) {
    resampleBilinear(source, destination);
    benchmark::DoNotOptimize(destination.bits());
    benchmark::ClobberMemory();
  }
  reportRate(state, width, height);
}

void BM_Resample(benchmark::State& state) {
  const auto width = static_cast<int32_t>(state.range(0));
  const auto height = static_cast<int32_t>(state.range(1));
  const PixelBuffer& source = noiseSource();
  for (auto _ : state) {
    // Each iteration makes and frees a new buffer, so the allocation is part of the time measured.
    std::unique_ptr<PixelBuffer> result = source.resampled(height, width);
    benchmark::DoNotOptimize(result.get());
  }
  reportRate(state, width, height);
}

// The arguments are the destination's width and height: half (2000 x 1500) and twice (8000 x 6000)
// the 4000 x 3000 source.
BENCHMARK(BM_ResampleBilinearInto)->Args({2000, 1500})->Args({8000, 6000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample)->Args({2000, 1500})->Args({8000, 6000})->Unit(benchmark::kMillisecond);

}  // namespace
