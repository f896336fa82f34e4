// Repainting an image window's view of a 4000 x 3000 picture: what one
// scroll step or one drawn line costs (the exposed part only) against
// painting the whole picture, at 100% and at other view zooms. Runs with
// Qt's offscreen platform. A frame should take at most 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "ui/picture_view.h"
#include "raster/picture.h"

namespace {

using namespace zefrin;

QApplication& application() {
  static int argc = 1;
  static char name[] = "picture_view_paint_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app = (setenv("QT_QPA_PLATFORM", "offscreen", 0), QApplication(argc, argv));
  return app;
}

void paintRegion(benchmark::State& state, const QRect& exposed, double scale = 1.0) {
  application();
  Picture picture(4000, 3000, 0x800000);
  picture.state().penColour = 0x00FFFF;
  picture.moveTo(0, 0);
  picture.lineTo(3999, 2999);
  PictureView view(picture);
  view.setScale(scale);
  QImage target(exposed.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&target);
    view.render(&painter, QPoint(), QRegion(exposed));
  }
  state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(exposed.width()) * exposed.height() / 1e6,
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PaintVisibleWindow(benchmark::State& state) { paintRegion(state, QRect(1200, 900, 1000, 700)); }
void BM_PaintScrollStep(benchmark::State& state) { paintRegion(state, QRect(1200, 900, 1000, 40)); }
void BM_PaintWholePicture(benchmark::State& state) { paintRegion(state, QRect(0, 0, 4000, 3000)); }

// View zoom: the same 1000 x 700 window of screen pixels. At 1/4 it shows
// nearly the whole picture, each screen pixel the average of 16.
void BM_PaintVisibleWindowAtQuarter(benchmark::State& state) { paintRegion(state, QRect(0, 0, 1000, 700), 0.25); }
void BM_PaintVisibleWindowAtSixteenth(benchmark::State& state) { paintRegion(state, QRect(0, 0, 250, 188), 1.0 / 16); }
void BM_PaintVisibleWindowAtFour(benchmark::State& state) { paintRegion(state, QRect(4000, 3000, 1000, 700), 4); }

// One frame of painting at 1/4: a long line drawn, then what it changed
// repainted (its bounding box, which for a long line is most of the view).
void BM_DrawLineAndRepaintAtQuarter(benchmark::State& state) {
  application();
  Picture picture(4000, 3000, 0x800000);
  PictureView view(picture);
  view.setScale(0.25);
  QImage target(view.size(), QImage::Format_RGB32);
  int32_t step = 0;
  for (auto _ : state) {
    picture.state().penColour = static_cast<Colour>(0x010203 * (step % 80));
    const int32_t x = (step * 37) % 4000;
    picture.moveTo(x, 0);
    picture.lineTo(3999 - x, 2999);
    ++step;
    const RectI dirty = picture.takeDirtyRect();
    QPainter painter(&target);
    view.render(&painter, QPoint(), QRegion(view.widgetRect(dirty)));
  }
}

BENCHMARK(BM_PaintVisibleWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintVisibleWindowAtQuarter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintVisibleWindowAtSixteenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintVisibleWindowAtFour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLineAndRepaintAtQuarter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWholePicture)->Unit(benchmark::kMillisecond);

}  // namespace
