// Drawing one line of 72-point text onto a picture with Qt's font engine
// (goal: 5 ms or less), plain and as outlines.
#include <benchmark/benchmark.h>

#include "qt/qt_text_painter.h"

namespace {

using namespace zefrin;

void BM_Draw72PointLine(benchmark::State& state) {
  ensureFontEngine();
  QtTextPainter painter;
  RasterImage picture(1600, 200, 0xFF000000u);
  const TextFont font{"Arial", 72};
  for (auto _ : state) {
    painter.draw(picture, font, "Zefrin draws text", PointI{10, 20}, rgb(255, 255, 192));
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_Draw72PointLine)->Unit(benchmark::kMillisecond);

void BM_Outline72PointLine(benchmark::State& state) {
  ensureFontEngine();
  QtTextPainter painter;
  RasterImage picture(1600, 200, 0xFF000000u);
  const TextFont font{"Arial", 72};
  for (auto _ : state) {
    painter.strokeOutline(picture, font, "Zefrin draws text", PointI{10, 20}, rgb(255, 255, 192), 3);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_Outline72PointLine)->Unit(benchmark::kMillisecond);

}  // namespace
