// The 10,000-line "Random" run into a 4000 x 3000 picture drawn with the
// exact aliased pixels and with smooth (anti-aliased) lines, at widths 1
// and 3. Goal: smooth at most twice the exact time.
#include <benchmark/benchmark.h>

#include "cli/render_job.h"
#include "cli/render_options.h"
#include "random_scene.h"

namespace {

using namespace zefrin;

void runScene(benchmark::State& st, bool smooth) {
  RenderOptions options = randomSceneOptions();
  options.settings.lineWidth = static_cast<int32_t>(st.range(0));
  options.antialias = smooth;
  for (auto _ : st) {
    NoProgress progress;
    RenderJob job(options, progress);
    job.run();
    benchmark::DoNotOptimize(job.document().picture().persistentRaster().data());
  }
}

void BM_RandomSceneExact(benchmark::State& st) { runScene(st, false); }
void BM_RandomSceneSmooth(benchmark::State& st) { runScene(st, true); }

}  // namespace

BENCHMARK(BM_RandomSceneExact)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSceneSmooth)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
