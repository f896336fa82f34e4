// Complex-mode fills of a 4000 x 3000 picture: the ellipse inscribed in the
// whole picture filled with a path gradient (the colours computed for every
// pixel, then painted through Qt) and with a hatch, and a texture for
// comparison. Reports the milliseconds of one fill.
#include <benchmark/benchmark.h>

#include "qt/qt_path_painter.h"
#include "qt/texture_files.h"
#include "shapes/complex_drawing.h"
#include "shapes/path_gradient.h"

namespace zefrin {
namespace {

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;

void fillEllipse(benchmark::State& state, int32_t brushType) {
  Picture picture(kWidth, kHeight, 0x800000);
  QtPathPainter painter;
  QtTextureLoader textures;
  const std::string folder = findTextureFolder();
  const std::vector<std::string> files = listTextureFiles(folder);
  ComplexBrushes brushes;
  applyComplexDefaults(brushes, folder, files);
  BrushSlot slot = brushes.fill;
  slot.brushType = brushType;
  slot.startColour = Argb{0xFFFF0000u};
  slot.endColour = Argb{0xFF2040FFu};
  slot.hatchStyle = 40;  // Weave
  const ComplexRegion ellipse{RegionKind::Ellipse, {0, 0, kWidth, kHeight}, {}};
  for (auto _ : state) {
    const std::string problem = fillComplexRegion(picture, ellipse, slot, painter, textures);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(picture.persistentRaster().data());
  }
}

void pathGradientColoursOnly(benchmark::State& state) {
  const PaintPath ellipse = PaintPath::ellipse({0, 0, kWidth, kHeight});
  for (auto _ : state) {
    PathGradientPaint paint =
        makePathGradient(ellipse, Argb{0xFFFF0000u}, Argb{0xFF2040FFu}, 0, 0, RectI{0, 0, kWidth, kHeight});
    benchmark::DoNotOptimize(paint.image.pixels.data());
  }
}

BENCHMARK_CAPTURE(fillEllipse, pathGradient, brush_type::kPathGradient)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fillEllipse, hatch, brush_type::kHatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fillEllipse, texture, brush_type::kTexture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fillEllipse, linearGradient, brush_type::kLinearGradient)->Unit(benchmark::kMillisecond);
BENCHMARK(pathGradientColoursOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefrin
