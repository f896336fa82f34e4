// Plot optimisation on the scenes its goals name: zefrin-render's 10,000-line
// "Random" run in an oval with 8 colours at 1600 x 1200 (about 200,000 drawn
// segments), and "50 Variants". Besides the time, the counters hold what the
// goals ask of the result:
//   up_vs_drawn    pen-up travel / the drawing order's          (goal <= 0.5)
//   up_vs_greedy   pen-up travel / greedy nearest neighbour of the same
//                  polylines                                    (goal <= 1)
//   up_vs_greedy_drawn  ... / greedy nearest neighbour of the polylines as drawn
//   polylines_vs_least  polylines / the fewest possible          (goal <= 1.01)
//   overlaps       segments left on top of each other            (goal 0)
// and the whole optimisation should take at most 300 ms for 200,000 segments
// (the Random run, and a denser network of random walks). With a pen per
// colour each pen travels from the page's corner and back, in both orders;
// the one-pen cases compare the orders without those trips dominating.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "cli/render_job.h"
#include "cli/render_options.h"
#include "generator/line_export.h"
#include "plotting/pen_mapping.h"
#include "plotting/plot_optimiser.h"
#include "plotting/plot_segments.h"

namespace {

using namespace zefrin;

std::vector<DrawnLine> sceneLines(std::vector<std::string> args) {
  args.insert(args.end(), {"--seed", "2026", "-o", "scene.svg"});
  const std::vector<std::string_view> views(args.begin(), args.end());
  const RenderOptions options = parseRenderOptions(views);
  NoProgress progress;
  RenderJob job(options, progress);
  LineCollector collector;
  job.run(&collector);
  return collector.lines();
}

const std::vector<DrawnLine>& randomOval() {
  static const std::vector<DrawnLine> lines = sceneLines(
      {"--pattern", "Random", "--shape", "Oval", "--colors", "8", "--set", "modeparam1=10000", "--size", "1600x1200"});
  return lines;
}

const std::vector<DrawnLine>& fiftyVariants() {
  static const std::vector<DrawnLine> lines =
      sceneLines({"--pattern", "50 Variants", "--shape", "Oval", "--colors", "8", "--size", "1600x1200"});
  return lines;
}

// A harder network for the time goal: 5,000 random walks of 20 steps on a
// 1600 x 1200 lattice of 8-pixel cells in 8 colours, each drawn twice:
// 200,000 drawn segments, most of them distinct, with many junctions.
const std::vector<DrawnLine>& denseNetwork() {
  static const std::vector<DrawnLine> lines = [] {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int32_t> column(0, 200), row(0, 150), step(-1, 1);
    std::vector<DrawnLine> out;
    for (int walk = 0; walk < 5000; ++walk) {
      const Colour colour = rgb(walk % 8 * 32, 255 - walk % 8 * 32, walk % 3 * 100);
      DrawnLine line{1, {}};
      int32_t x = column(random), y = row(random);
      line.points.push_back({x * 8, y * 8, colour});
      while (line.points.size() < 21) {
        const int32_t nx = std::clamp(x + step(random), 0, 200), ny = std::clamp(y + step(random), 0, 150);
        if (nx == x && ny == y) continue;
        x = nx, y = ny;
        line.points.push_back({x * 8, y * 8, colour});
      }
      out.push_back(line);
      out.push_back(line);
    }
    return out;
  }();
  return lines;
}

// The greedy nearest-neighbour travel over the polylines as drawn (one per
// run of a colour in a line), layer by layer.
double greedyTravelAsDrawn(const std::vector<DrawnLine>& lines, bool onePen) {
  std::map<std::pair<Colour, int32_t>, std::vector<PlotPolyline>> layers;
  for (const DrawnLine& line : lines) {
    const auto& p = line.points;
    size_t start = 0;
    while (start + 1 < p.size()) {
      if (p[start].colour < 0) {
        ++start;
        continue;
      }
      size_t end = start + 1;
      while (end + 1 < p.size() && p[end].colour == p[start].colour) ++end;
      layers[{onePen ? 0 : p[start].colour, line.width}].push_back({{p[start].x, p[start].y}, {p[end].x, p[end].y}});
      start = end;
    }
  }
  double travel = 0.0;
  for (const auto& [key, polylines] : layers) {
    travel += penUpLength(polylines, nearestNeighbourOrder(polylines, {}), {});
  }
  return travel;
}

void measure(benchmark::State& st, const std::vector<DrawnLine>& lines, int32_t pens = 0) {
  PlotResult plot;
  for (auto _ : st) {
    plot = optimisePlot(lines, PlotOptions{pens, {}});
    benchmark::DoNotOptimize(plot.layers.data());
  }
  const PlotStatistics& s = plot.statistics;
  std::vector<PlotSegment> plotted;
  for (const PlotLayer& layer : plot.layers) {
    for (const PlotPolyline& p : layer.polylines) {
      for (size_t i = 1; i < p.size(); ++i) plotted.push_back({p[i - 1], p[i], layer.colour, layer.width});
    }
  }
  st.counters["segments"] = static_cast<double>(s.segmentsDrawn);
  st.counters["kept"] = static_cast<double>(s.segmentsKept);
  st.counters["polylines_drawn"] = static_cast<double>(s.polylinesBefore);
  st.counters["polylines"] = static_cast<double>(s.polylinesAfter);
  st.counters["polylines_vs_least"] = static_cast<double>(s.polylinesAfter) / static_cast<double>(s.leastPolylines);
  st.counters["overlaps"] = static_cast<double>(overlappingSegmentCount(plotted));
  st.counters["up_vs_drawn"] = s.penUpLength / s.penUpDrawingOrder;
  st.counters["up_vs_greedy"] = s.penUpLength / s.penUpNearestNeighbour;
  st.counters["up_vs_greedy_drawn"] = s.penUpLength / greedyTravelAsDrawn(lines, pens == 1);
}

void BM_PlotRandomOval(benchmark::State& st) { measure(st, randomOval()); }
void BM_PlotFiftyVariants(benchmark::State& st) { measure(st, fiftyVariants()); }
void BM_PlotDenseNetwork(benchmark::State& st) { measure(st, denseNetwork()); }
// With one pen the drawing order has no pen changes either: the order itself compared.
void BM_PlotFiftyVariantsOnePen(benchmark::State& st) { measure(st, fiftyVariants(), 1); }
void BM_PlotRandomOvalOnePen(benchmark::State& st) { measure(st, randomOval(), 1); }

BENCHMARK(BM_PlotRandomOval)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlotFiftyVariants)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlotDenseNetwork)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlotFiftyVariantsOnePen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlotRandomOvalOnePen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
