// A whole "Random" run through the generator: prepareRun (pattern, layout)
// and every buildLine, in a 2000 x 2000 pattern area.
#include <benchmark/benchmark.h>

#include "generator/start_generation.h"
#include "generator/application_state.h"

namespace {

using namespace zefrin;

// Bundles the engine services with an ApplicationState built on them; members initialise in
// declaration order, so the services exist before `state` takes references to them.
struct Run {
  NoEventPump pump;
  SilentMessenger messenger;
  NoProgress progress;
  SystemClock clock;
  // A fixed seed, so every run lays out and builds the same pattern.
  MersenneRandom random{2026};
  ApplicationState state{EngineServices{pump, messenger, progress, clock, random}};

  // Pattern 0 takes `lines` as its first parameter; the area is fixed at 2000 x 2000 so only the
  // line and column counts vary between arguments.
  explicit Run(int32_t lines, int32_t columns) {
    GenerationSettings& g = state.settings;
    g.pattern = 0;
    g.patternParameter1 = lines;
    g.columnCount = columns;
    g.patternWidth = 2000;
    g.patternHeight = 2000;
  }
  void prepare() { startGeneration(state.generator, state.settings, "", ""); }
  int64_t buildAll() {
    int64_t points = 0;
    const int32_t count = state.generator.lineCount();
    for (int32_t i = 1; i <= count; ++i) {
      state.generator.buildLine(i);
      points += state.generator.lastPointIndex() + 1;
    }
    return points;
  }
};

void BM_RandomRunLayout(benchmark::State& st) {
  Run run(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)));
  // Only prepare() is timed; the line count is read after the loop, from the last prepare.
  for (auto _ : st) run.prepare();
  st.counters["lines"] = run.state.generator.lineCount();
}

void BM_RandomRunBuildLines(benchmark::State& st) {
  Run run(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)));
  // The run is prepared once, and every iteration rebuilds all lines of that same layout; `points`
  // keeps the last iteration's total.
  run.prepare();
  int64_t points = 0;
  for (auto _ : st) points = run.buildAll();
  st.counters["points"] = static_cast<double>(points);
  // kIsIterationInvariantRate multiplies the line count by the iterations and divides by the
  // elapsed time, giving lines built per second.
  st.counters["lines/s"] = benchmark::Counter(static_cast<double>(run.state.generator.lineCount()),
                                              benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RandomRunWhole(benchmark::State& st) {
  Run run(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)));
  for (auto _ : st) {
    run.prepare();
    benchmark::DoNotOptimize(run.buildAll());
  }
}

void BM_MultiOutlineRun(benchmark::State& st) {
  // Zero lines here; columnCount is overwritten below from the area's width.
  Run run(0, 2000);
  GenerationSettings& g = run.state.settings;
  g.mode = GenerationMode::MultiOutline;
  g.outlineCount = static_cast<int32_t>(st.range(0));
  g.columnCount = g.patternWidth;  // the run loop sets columnCount to the area's width
  for (auto _ : st) {
    run.prepare();
    benchmark::DoNotOptimize(run.buildAll());
  }
}

BENCHMARK(BM_RandomRunLayout)->Args({10000, 41})->Args({10000, 400})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomRunBuildLines)->Args({10000, 41})->Args({10000, 400})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomRunWhole)->Args({10000, 41})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiOutlineRun)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
