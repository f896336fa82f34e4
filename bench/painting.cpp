// The drawing tools' costs: a flood fill of a 4096 x 4096 maze and of a
// single-colour picture, one pen or eraser segment of width 20 on a
// 4000 x 3000 picture with the repaint of its dirty rectangle, and one stamp
// of the brush made from the default settings. Runs with Qt's offscreen
// platform (the repaint is a real view's).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <random>
#include <vector>

#include "ui/picture_view.h"
#include "painting/brush_maker.h"
#include "painting/flood_fill.h"
#include "support/test_services.h"

namespace {

using namespace zefrin;

constexpr Pixel kWall = 0xFF000000u, kFloor = 0xFFFFFFFFu, kPaint = 0xFF00FF00u;

QApplication& application() {
  static int argc = 1;
  static char name[] = "painting_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app = (setenv("QT_QPA_PLATFORM", "offscreen", 0), QApplication(argc, argv));
  return app;
}

// A perfect maze: corridors one pixel wide between walls one pixel wide, cut
// by a depth-first walk from the top-left cell, so every corridor pixel is
// reachable and the fill has to turn at every few pixels.
RasterImage maze(int32_t size) {
  RasterImage image(size, size, kWall);
  const int32_t cells = (size - 1) / 2;
  std::mt19937 rng(1);
  std::vector<uint8_t> seen(static_cast<size_t>(cells) * cells, 0);
  std::vector<std::pair<int32_t, int32_t>> stack{{0, 0}};
  seen[0] = 1;
  image.set(1, 1, kFloor);
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    std::pair<int32_t, int32_t> options[4];
    int count = 0;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int32_t nx = cx + dx, ny = cy + dy;
      if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[static_cast<size_t>(ny) * cells + nx]) {
        options[count++] = {nx, ny};
      }
    }
    if (count == 0) {
      stack.pop_back();
      continue;
    }
    const auto [nx, ny] = options[rng() % count];
    seen[static_cast<size_t>(ny) * cells + nx] = 1;
    image.set(cx + nx + 1, cy + ny + 1, kFloor);  // the wall between the two cells
    image.set(2 * nx + 1, 2 * ny + 1, kFloor);
    stack.push_back({nx, ny});
  }
  return image;
}

void fillBench(benchmark::State& state, const RasterImage& original) {
  RasterImage image = original;
  int64_t filled = 0;
  for (auto _ : state) {
    state.PauseTiming();
    image = original;
    state.ResumeTiming();
    const RectI box = floodFill(image, {1, 1}, kPaint);
    benchmark::DoNotOptimize(box);
  }
  for (int32_t y = 0; y < image.height(); ++y) {
    for (int32_t x = 0; x < image.width(); ++x) filled += image.at(x, y) == kPaint;
  }
  state.counters["filled Mpixels"] = static_cast<double>(filled) / 1e6;
}

void BM_FloodFillMaze4096(benchmark::State& state) {
  static const RasterImage image = maze(4096);
  fillBench(state, image);
}
BENCHMARK(BM_FloodFillMaze4096)->Unit(benchmark::kMillisecond);

void BM_FloodFillPlain4096(benchmark::State& state) {
  static const RasterImage image(4096, 4096, kFloor);
  fillBench(state, image);
}
BENCHMARK(BM_FloodFillPlain4096)->Unit(benchmark::kMillisecond);

// One segment of a pen stroke, as a drag's move draws it, and the view's
// repaint of the rectangle it dirtied.
void BM_PenSegmentWidth20WithRepaint(benchmark::State& state) {
  application();
  Picture picture(4000, 3000, 0xFFFFFF);
  DrawingState& pen = picture.state();
  pen.penWidth = 20;
  pen.penColour = 0x000000;
  PictureView view(picture);
  QImage target(4000, 3000, QImage::Format_RGB32);
  picture.takeDirtyRect();
  int32_t x = 100, y = 100;
  for (auto _ : state) {
    const int32_t nx = 100 + (x + 7) % 3800, ny = 100 + (y + 5) % 2800;  // a short move, like a drag's
    picture.moveTo(x, y);
    picture.lineTo(nx, ny);
    x = nx;
    y = ny;
    const RectI dirty = picture.takeDirtyRect();
    QPainter painter(&target);
    view.render(&painter, QPoint(dirty.left, dirty.top), QRegion(dirty.left, dirty.top, dirty.width(), dirty.height()));
  }
}
BENCHMARK(BM_PenSegmentWidth20WithRepaint)->Unit(benchmark::kMicrosecond);

void BM_StampDefaultBrush(benchmark::State& state) {
  testing::TestServices services;
  ApplicationState app(services.services());
  ImageDocument document(app.settings.imageWidth, app.settings.imageHeight, app.settings.backgroundColour);
  document.selectAll(app.settings);
  Brush brush;
  makeBrush(brush, document, app, SelectionKind::Rectangular, "");
  size_t points = 0;
  for (const BrushLine& line : brush.lines) points += line.points.size();
  int32_t x = 0;
  for (auto _ : state) {
    x = (x + 37) % document.width();
    stampBrush(document.picture(), brush, x, document.height() / 2);
  }
  state.counters["lines"] = static_cast<double>(brush.lines.size());
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_StampDefaultBrush)->Unit(benchmark::kMillisecond);

}  // namespace
