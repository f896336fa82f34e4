// Selections on a 4000 x 3000 picture: a colour selection of an area whose
// outline is about 20,000 steps long, and what one step of the moving frame
// of a 10,000-point outline asks of the engine: the frame and the boxes the
// view repaints (their share of the picture is reported).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "document/image_document.h"
#include "document/selection_kind.h"
#include "selection/colour_selection.h"
#include "selection/selection_frame.h"

namespace zefrin {
namespace {

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;

// A band across the picture whose top edge has a notch every fourth column:
// 2 x (4000 + 1000) steps round the band and 10 more per notch.
RasterImage notchedBand() {
  RasterImage image(kWidth, kHeight, 0xFFFFFFFFu);
  const Pixel blue = 0xFF0000FFu;
  for (int32_t y = 1000; y < 2000; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool notch = y < 1005 && x % 4 == 1;
      if (!notch) image.set(x, y, blue);
    }
  }
  return image;
}

void BM_ColourSelection(benchmark::State& state) {
  const RasterImage image = notchedBand();
  size_t steps = 0;
  for (auto _ : state) {
    const auto boundary = traceColourArea(image, {2000, 1500});
    steps = boundary ? boundary->size() : 0;
    benchmark::DoNotOptimize(steps);
  }
  state.counters["outline_steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ColourSelection)->Unit(benchmark::kMillisecond);

void BM_SelectionFrameStep(benchmark::State& state) {
  ImageDocument document(kWidth, kHeight, 0xFFFFFF);
  std::vector<PointI>& outline = document.selectionOutline;
  constexpr int32_t kPoints = 10000;
  for (int32_t i = 0; i <= kPoints; ++i) {
    const double a = 6.283185307179586 * i / kPoints;
    outline.push_back({2000 + static_cast<int32_t>(std::lround(1400 * std::cos(a))),
                       1500 + static_cast<int32_t>(std::lround(1400 * std::sin(a)))});
  }
  int64_t repaintedPixels = 0;
  for (auto _ : state) {
    const SelectionFrameDrawing frame = selectionFrameDrawing(document, SelectionKind::Freehand, SelectionPhase::Shown);
    repaintedPixels = 0;
    for (const RectI& box : frameCoveringBoxes(frame)) repaintedPixels += int64_t{box.width()} * box.height();
    benchmark::DoNotOptimize(repaintedPixels);
  }
  state.counters["repaint_fraction"] = static_cast<double>(repaintedPixels) / (static_cast<double>(kWidth) * kHeight);
}
BENCHMARK(BM_SelectionFrameStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefrin
