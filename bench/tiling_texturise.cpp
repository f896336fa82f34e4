// Duplicate and Texturising over large pictures: a 256 x 256 texture tiled
// with both mirrorings into 4096 x 4096 (goal: 15 ms or less), and a
// 4096 x 4096 selection texturised (goal: 60 ms or less, one thread).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "imaging/texturise.h"
#include "imaging/tiling.h"
#include "platform/seams/clock.h"

namespace {

using namespace zefrin;

PixelBuffer noise(int32_t width, int32_t height, uint32_t seed) {
  PixelBuffer buffer;
  buffer.create(width, height);
  std::mt19937 engine(seed);
  uint8_t* bits = buffer.bits();
  for (uint32_t i = 0; i < buffer.header().imageSize; ++i) bits[i] = static_cast<uint8_t>(engine());
  return buffer;
}

void BM_TileMirroredInto4096(benchmark::State& state) {
  const PixelBuffer texture = noise(256, 256, 1);
  PixelBuffer destination;
  destination.create(4096, 4096);
  NoProgress progress;
  SystemClock clock;
  for (auto _ : state) {
    tileMirrored(texture, destination, TileMirroring::Both, progress, clock);
    benchmark::DoNotOptimize(destination.bits());
  }
}
BENCHMARK(BM_TileMirroredInto4096)->Unit(benchmark::kMillisecond);

void BM_Texturise4096(benchmark::State& state) {
  const PixelBuffer source = noise(4096, 4096, 2);
  const PixelBuffer texture = noise(128, 128, 3);
  PixelBuffer destination;
  destination.create(4096, 4096);
  NoProgress progress;
  SystemClock clock;
  for (auto _ : state) {
    applyTexture(source, destination, texture, TextureStrength{}, RectI{0, 0, 4096, 4096}, progress, clock);
    benchmark::DoNotOptimize(destination.bits());
  }
}
BENCHMARK(BM_Texturise4096)->Unit(benchmark::kMillisecond);

}  // namespace
