// Runs drawn into a 2000 x 2000 picture: the whole run loop (layout, line
// building and drawing), and the layout alone so the drawing share shows.
#include <benchmark/benchmark.h>

#include "generator/run_loop.h"
#include "generator/start_generation.h"

namespace {

using namespace zefrin;

// Members are built in declaration order: services binds to the five members above it, state to
// services, and loop to both, so reordering them would bind to objects not yet built. The random
// seed 7 makes runs repeatable.
struct Setup {
  NoEventPump pump;
  SilentMessenger messenger;
  NoProgress progress;
  SystemClock clock;
  MersenneRandom random{7};
  EngineServices services{pump, messenger, progress, clock, random};
  ApplicationState state{services};
  RunLoop loop{state, services};
  ImageDocument document{2000, 2000, 0x800000};

  void randomRun(int32_t lines, int32_t width) {
    state.settings.pattern = 0;
    state.settings.patternParameter1 = lines;
    state.settings.lineWidth = width;
  }
  // Only the mode and the outline count change; the other settings keep their values.
  void multiOutline(int32_t outlines) {
    state.settings.mode = GenerationMode::MultiOutline;
    state.settings.outlineCount = outlines;
  }
};

// Layout and line building only, as the run does them before drawing.
int64_t buildWithoutDrawing(Setup& s) {
  // A copy, so fitting it to the selection leaves the state's settings unchanged from one
  // iteration to the next.
  GenerationSettings g = s.state.settings;
  fitToSelection(g, s.document.selection(), g.lineWidth, false);
  if (g.mode == GenerationMode::MultiOutline) g.columnCount = g.patternWidth;
  startGeneration(s.state.generator, g, "", "");
  int64_t points = 0;
  // Lines are numbered from 1 through lineCount inclusive.
  for (int32_t i = 1; i <= s.state.generator.lineCount(); ++i) {
    s.state.generator.buildLine(i);
    // Adds lastPointIndex + 1 for each line, and returning the sum keeps the building from being
    // optimised away.
    points += s.state.generator.lastPointIndex() + 1;
  }
  return points;
}

void BM_RandomRun(benchmark::State& st) {
  Setup s;
  s.randomRun(10000, static_cast<int32_t>(st.range(0)));
  for (auto _ : st) s.loop.run(s.document, "");
  // An iteration-invariant rate multiplies 10000 by the iteration count and divides by the time,
  // which gives lines per second.
  st.counters["lines/s"] = benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RandomRunWithoutDrawing(benchmark::State& st) {
  Setup s;
  s.randomRun(10000, static_cast<int32_t>(st.range(0)));
  // Set against BM_RandomRun at the same width, the difference is the drawing's share.
  for (auto _ : st) benchmark::DoNotOptimize(buildWithoutDrawing(s));
}

void BM_MultiOutlineRun(benchmark::State& st) {
  Setup s;
  s.multiOutline(500);
  for (auto _ : st) s.loop.run(s.document, "");
}

void BM_MultiOutlineWithoutDrawing(benchmark::State& st) {
  Setup s;
  s.multiOutline(500);
  for (auto _ : st) benchmark::DoNotOptimize(buildWithoutDrawing(s));
}

// The argument is the line width passed to randomRun.
BENCHMARK(BM_RandomRun)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomRunWithoutDrawing)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiOutlineRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiOutlineWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
