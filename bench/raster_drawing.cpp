// Line drawing speed of the picture: 10,000 random lines of about 40 pixels
// at every angle in a 2000 x 2000 picture, at pen widths 1 and 3, exact and
// smooth (the smooth segments alone, without the round joins of wide pens).
// Reports lines per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "raster/picture.h"
#include "raster/smooth_line.h"

namespace zefrin {
namespace {

constexpr int32_t kSize = 2000;
constexpr int32_t kLines = 10000;

// One line to draw: its two ends and the pen colour it is drawn in.
struct Segment {
  PointI from;
  PointI to;
  Colour colour;
};

// The fixed seed 42 gives the same 10,000 segments on every run and to every benchmark here. Each
// segment starts anywhere in the picture and ends 40 pixels away at a uniform angle, so ends near
// an edge can leave the 0..1999 range (from x = 1990 at angle 0, to.x is 2030).
std::vector<Segment> randomSegments() {
  std::mt19937 random(42);
  std::uniform_int_distribution<int32_t> position(0, kSize - 1);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  std::uniform_int_distribution<int32_t> channel(0, 255);
  std::vector<Segment> segments;
  segments.reserve(kLines);
  for (int32_t i = 0; i < kLines; ++i) {
    const PointI from{position(random), position(random)};
    const double a = angle(random);
    // Rounding the offsets gives, for example, (40, 0) at angle 0 and (28, 28) at a quarter of pi.
    const PointI to{from.x + static_cast<int32_t>(std::lround(40.0 * std::cos(a))),
                    from.y + static_cast<int32_t>(std::lround(40.0 * std::sin(a)))};
    segments.push_back({from, to, rgb(channel(random), channel(random), channel(random))});
  }
  return segments;
}

// The segments and the picture are built outside the timed loop. The pen width is the benchmark
// argument. Each segment is a moveTo followed by one lineTo, so no joins between segments are
// drawn. The picture is not cleared between iterations, so later iterations draw over earlier
// ones.
void drawRandomLines(benchmark::State& state, int32_t rasterMode, int32_t penStyle) {
  const std::vector<Segment> segments = randomSegments();
  Picture picture(kSize, kSize, rgb(255, 255, 255));
  picture.state().penWidth = static_cast<int32_t>(state.range(0));
  picture.state().rasterMode = rasterMode;
  picture.state().penStyle = penStyle;
  for (auto _ : state) {
    for (const Segment& s : segments) {
      picture.state().penColour = s.colour;
      picture.moveTo(s.from.x, s.from.y);
      picture.lineTo(s.to.x, s.to.y);
    }
    benchmark::DoNotOptimize(picture.persistentRaster().data());
    // Taking the dirty rectangle each iteration keeps its cost in the timing.
    benchmark::DoNotOptimize(picture.takeDirtyRect());
  }
  // Each iteration draws kLines lines, so items per second reads as lines per second.
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetLabel("items = lines");
}

void BM_LinesCopyPen(benchmark::State& state) { drawRandomLines(state, raster_mode::kCopyPen, 0); }
void BM_LinesXorPen(benchmark::State& state) { drawRandomLines(state, raster_mode::kXorPen, 0); }
// Same as BM_LinesCopyPen but with pen style 2, and run at width 1 only.
void BM_LinesDotted(benchmark::State& state) { drawRandomLines(state, raster_mode::kCopyPen, 2); }

// Draws straight into a bare raster with drawSmoothSegment, so the picture's raster mode, pen
// style and joins play no part. The colour is converted to a pixel for each segment inside the
// timed loop.
void BM_LinesSmooth(benchmark::State& state) {
  const std::vector<Segment> segments = randomSegments();
  RasterImage raster(kSize, kSize, 0xFFFFFFFFu);
  const auto width = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    for (const Segment& s : segments) drawSmoothSegment(raster, s.from, s.to, pixelFromColour(s.colour), width);
    benchmark::DoNotOptimize(raster.data());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetLabel("items = lines");
}

// Each Arg is the pen width read through state.range(0).
BENCHMARK(BM_LinesCopyPen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesXorPen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesDotted)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesSmooth)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefrin
