// The Pattern dialog's live preview: one 240 x 180 picture of the whole run,
// regenerated on a change. Goals: the default settings within 10 ms, a
// 10,000-line Random pattern within 40 ms.
#include <benchmark/benchmark.h>

#include "generator/pattern_preview.h"

namespace {

using namespace zefrin;

void BM_PreviewDefaults(benchmark::State& st) {
  PatternPreview preview;
  GenerationSettings settings;
  ColourSet colours;
  for (auto _ : st) benchmark::DoNotOptimize(preview.render(settings, colours).picture().getPixel(120, 90));
  st.counters["goal_ms"] = 10;
}

void BM_PreviewRandom10000(benchmark::State& st) {
  PatternPreview preview;
  GenerationSettings settings;
  settings.pattern = 0;
  settings.patternParameter1 = 10000;
  ColourSet colours;
  for (auto _ : st) benchmark::DoNotOptimize(preview.render(settings, colours).picture().getPixel(120, 90));
  st.counters["goal_ms"] = 40;
}

}  // namespace

BENCHMARK(BM_PreviewDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRandom10000)->Unit(benchmark::kMillisecond);
