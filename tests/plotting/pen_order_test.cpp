// The pen's order: nearest ends first, polylines drawn backwards when that is
// nearer, and 2-opt never making the travel longer than the greedy order.
#include "plotting/pen_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "plotting/plot_optimiser.h"
#include "plotting/plot_segments.h"

namespace zefrin {
namespace {

// Each polyline exactly once.
void expectEveryPolylineOnce(const std::vector<PlotStep>& order, size_t count) {
  std::vector<uint32_t> seen;
  for (const PlotStep& s : order) seen.push_back(s.polyline);
  std::sort(seen.begin(), seen.end());
  std::vector<uint32_t> all(count);
  for (uint32_t i = 0; i < count; ++i) all[i] = i;
  EXPECT_EQ(seen, all);
}

TEST(PenOrder, DrawsAPolylineBackwardsWhenItsLastPointIsNearer) {
  const std::vector<PlotPolyline> polylines = {{{100, 0}, {10, 0}}, {{200, 0}, {110, 0}}};
  const std::vector<PlotStep> order = nearestNeighbourOrder(polylines, {0.0, 0.0});
  EXPECT_EQ(order, (std::vector<PlotStep>{{0, true}, {1, true}}));
  EXPECT_DOUBLE_EQ(penUpLength(polylines, order, {0.0, 0.0}), 10.0 + 10.0 + 200.0);
}

TEST(PenOrder, TwoOptUntanglesCrossingMoves) {
  // Four short strokes on a line, visited out of order: 2-opt puts them in
  // sequence along the line.
  const std::vector<PlotPolyline> polylines = {
      {{10, 0}, {11, 0}}, {{30, 0}, {31, 0}}, {{20, 0}, {21, 0}}, {{40, 0}, {41, 0}}};
  std::vector<PlotStep> order = {{0, false}, {1, false}, {2, false}, {3, false}};
  improveByTwoOpt(polylines, {0.0, 0.0}, order);
  expectEveryPolylineOnce(order, polylines.size());
  EXPECT_DOUBLE_EQ(penUpLength(polylines, order, {0.0, 0.0}), 10.0 + 9.0 + 9.0 + 9.0 + 41.0);
}

// Scenes of random strokes and random networks, from several origins: the
// improved order is a permutation and never longer than the greedy one.
TEST(PenOrder, NeverAboveTheGreedyOrder) {
  struct Scene {
    uint32_t seed;
    int count;
    int32_t spread;
    int32_t strokeLength;
    PlotOrigin origin;
  };
  const Scene scenes[] = {
      {1, 1, 100, 10, {0, 0}},          {2, 2, 100, 10, {0, 0}},       {3, 30, 500, 40, {0, 0}},
      {4, 300, 2000, 300, {0, 0}},      {5, 300, 2000, 5, {-50, -80}}, {6, 2000, 1600, 60, {0, 0}},
      {7, 2000, 1600, 900, {800, 600}}, {8, 5000, 4000, 20, {-10, 0}}, {9, 500, 0, 0, {1e9, -1e9}},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(testing::Message() << "seed " << scene.seed << ", " << scene.count << " polylines");
    std::mt19937 random(scene.seed);
    std::uniform_int_distribution<int32_t> place(0, scene.spread);
    std::uniform_int_distribution<int32_t> step(-scene.strokeLength, scene.strokeLength);
    std::vector<PlotPolyline> polylines;
    for (int i = 0; i < scene.count; ++i) {
      const PlotPoint a{place(random), place(random)};
      polylines.push_back({a, {a.x + step(random), a.y + step(random)}, {a.x + step(random), a.y + step(random)}});
    }
    std::vector<PlotStep> order = nearestNeighbourOrder(polylines, scene.origin);
    expectEveryPolylineOnce(order, polylines.size());
    const double greedy = penUpLength(polylines, order, scene.origin);
    improveByTwoOpt(polylines, scene.origin, order);
    expectEveryPolylineOnce(order, polylines.size());
    EXPECT_LE(penUpLength(polylines, order, scene.origin), greedy + 1e-6);
  }
}

// Every order and direction of a few polylines, tried one by one.
double shortestByTryingAll(const std::vector<PlotPolyline>& polylines, PlotOrigin origin) {
  std::vector<uint32_t> permutation(polylines.size());
  for (uint32_t i = 0; i < permutation.size(); ++i) permutation[i] = i;
  double least = INFINITY;
  do {
    for (uint32_t flips = 0; flips < (1u << polylines.size()); ++flips) {
      std::vector<PlotStep> order;
      for (size_t i = 0; i < permutation.size(); ++i) order.push_back({permutation[i], (flips >> i & 1) != 0});
      least = std::min(least, penUpLength(polylines, order, origin));
    }
  } while (std::next_permutation(permutation.begin(), permutation.end()));
  return least;
}

TEST(PenOrder, ShortestOrderOfAFewPolylinesIsTheBestOfAll) {
  std::mt19937 random(12);
  std::uniform_int_distribution<int32_t> place(0, 300);
  for (size_t count : {1u, 2u, 4u, 6u}) {
    std::vector<PlotPolyline> polylines;
    for (size_t i = 0; i < count; ++i)
      polylines.push_back({{place(random), place(random)}, {place(random), place(random)}});
    const PlotOrigin origin{-20.0, 10.0};
    const std::vector<PlotStep> order = shortestOrder(polylines, origin);
    expectEveryPolylineOnce(order, count);
    EXPECT_NEAR(penUpLength(polylines, order, origin), shortestByTryingAll(polylines, origin), 1e-9) << count;
    std::vector<PlotStep> improved = nearestNeighbourOrder(polylines, origin);
    improveByTwoOpt(polylines, origin, improved);
    EXPECT_LE(penUpLength(polylines, order, origin), penUpLength(polylines, improved, origin) + 1e-9);
  }
}

TEST(PenOrder, LoopsStartAtThePointNearestTheirNeighbours) {
  // A square whose start lies in its far corner, and a stroke beyond it.
  std::vector<PlotPolyline> polylines = {{{60, 60}, {60, 50}, {50, 50}, {50, 60}, {60, 60}}, {{100, 50}, {120, 50}}};
  const std::vector<PlotStep> order = {{0, false}, {1, false}};
  const double before = penUpLength(polylines, order, {0.0, 0.0});
  chooseLoopStarts(polylines, order, {0.0, 0.0});
  // (60, 50): 78.1 from the origin and 40 to the stroke, the least sum.
  EXPECT_EQ(polylines[0], (PlotPolyline{{60, 50}, {50, 50}, {50, 60}, {60, 60}, {60, 50}}));
  EXPECT_LT(penUpLength(polylines, order, {0.0, 0.0}), before);
  // An open polyline keeps its ends.
  EXPECT_EQ(polylines[1], (PlotPolyline{{100, 50}, {120, 50}}));
}

TEST(PenOrder, OptimisedPlotTravelsLessThanTheGreedyOrderOfItsPolylines) {
  // Random lines of eight colours, each drawn twice, through a picture.
  std::mt19937 random(29);
  std::uniform_int_distribution<int32_t> place(0, 999);
  std::vector<DrawnLine> lines;
  for (int i = 0; i < 600; ++i) {
    DrawnLine line{1, {}};
    const Colour colour = rgb(i % 8 * 30, 255 - i % 8 * 30, 40);
    for (int p = 0; p < 4; ++p) line.points.push_back({place(random) / 50 * 50, place(random) / 50 * 50, colour});
    lines.push_back(line);
    lines.push_back(line);
  }
  const PlotResult plot = optimisePlot(lines, PlotOptions{0, {0.0, 0.0}});
  EXPECT_LE(plot.statistics.penUpLength, plot.statistics.penUpNearestNeighbour);
  EXPECT_LT(plot.statistics.penUpLength, 0.5 * plot.statistics.penUpDrawingOrder);
  EXPECT_EQ(plot.statistics.polylinesAfter, plot.statistics.leastPolylines);
  EXPECT_LT(plot.statistics.polylinesAfter, plot.statistics.polylinesBefore / 2);
}

}  // namespace
}  // namespace zefrin
