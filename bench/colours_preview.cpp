// The Colours dialog's 240 x 180 picture preview: default settings, and a
// Random pattern of 10,000 lines. Goals: 10 ms and 40 ms.
#include <benchmark/benchmark.h>

#include "generator/colours_preview.h"
#include "generator/shape_preview.h"

namespace {

using namespace zefrin;

void BM_ColoursPreviewDefaults(benchmark::State& st) {
  ColoursPreview preview;
  const GenerationSettings settings;
  const ColourSet colours;
  for (auto _ : st) benchmark::DoNotOptimize(preview.render(settings, colours));
}

void BM_ColoursPreviewRandom10000(benchmark::State& st) {
  ColoursPreview preview;
  GenerationSettings settings;
  settings.pattern = 0;
  settings.patternParameter1 = 10000;
  const ColourSet colours;
  for (auto _ : st) benchmark::DoNotOptimize(preview.render(settings, colours));
}

// The Shape dialog redraws its three boxes on every bar movement.
void BM_ShapePreviewBoxes(benchmark::State& st) {
  NoEventPump pump;
  SilentMessenger messenger;
  NoProgress progress;
  SystemClock clock;
  MersenneRandom random{1};
  EngineServices services{pump, messenger, progress, clock, random};
  ShapePreview preview(services);
  const GenerationSettings settings;
  for (auto _ : st) benchmark::DoNotOptimize(preview.boxes(settings, 300, 240));
}

BENCHMARK(BM_ColoursPreviewDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColoursPreviewRandom10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapePreviewBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
