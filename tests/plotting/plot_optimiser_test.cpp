// The whole plot optimisation: layers per pen in drawing order, pens mapped
// to the nearest colour, and the lines converted for the line file.
#include "plotting/plot_optimiser.h"

#include <gtest/gtest.h>

#include "plotting/pen_mapping.h"
#include "plotting/plot_segments.h"

namespace zefrin {
namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kDarkRed = rgb(200, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
constexpr Colour kGreen = rgb(0, 255, 0);

DrawnLine line(std::vector<LinePoint> points, int32_t width = 1) { return {width, std::move(points)}; }

TEST(PlotOptimiser, OneLayerPerPenInTheOrderTheDrawingUsedThem) {
  const std::vector<DrawnLine> lines = {
      line({{0, 0, kBlue}, {10, 0, kRed}, {10, 10, kRed}, {20, 10, kRed}}), line({{0, 50, kGreen}, {40, 50, kGreen}}),
      line({{0, 0, kBlue}, {10, 0, kBlue}}),  // the blue repeated: one stroke
      line({{5, 5, kRed}, {9, 9, kRed}}, 3),  // the same colour with a wider pen
  };
  const PlotResult plot = optimisePlot(lines, {});
  ASSERT_EQ(plot.layers.size(), 4u);
  EXPECT_EQ(plot.layers[0].colour, kBlue);
  EXPECT_EQ(plot.layers[1].colour, kRed);
  EXPECT_EQ(plot.layers[2].colour, kGreen);
  EXPECT_EQ(plot.layers[3].colour, kRed);
  EXPECT_EQ(plot.layers[3].width, 3);
  EXPECT_EQ(plot.layers[0].polylines, (std::vector<PlotPolyline>{{{0, 0}, {10, 0}}}));
  // The red run from (10, 0) over (10, 10) to (20, 10): one polyline.
  ASSERT_EQ(plot.layers[1].polylines.size(), 1u);
  EXPECT_EQ(plot.layers[1].polylines[0].size(), 3u);
  EXPECT_EQ(plot.statistics.segmentsDrawn, 6);
  EXPECT_EQ(plot.statistics.segmentsKept, 5);
  EXPECT_EQ(plot.statistics.polylinesBefore, 5);
  EXPECT_EQ(plot.statistics.polylinesAfter, 4);
  EXPECT_EQ(plot.statistics.leastPolylines, 4);
  EXPECT_DOUBLE_EQ(plot.statistics.penDownLength, 10.0 + 20.0 + 40.0 + 4.0 * std::sqrt(2.0));
}

TEST(PlotOptimiser, StrokesStartAndEndAtTheOrigin) {
  const std::vector<DrawnLine> lines = {line({{100, 0, kRed}, {110, 0, kRed}})};
  const PlotResult plot = optimisePlot(lines, PlotOptions{0, {-10.0, 0.0}});
  EXPECT_EQ(plot.layers[0].polylines[0], (PlotPolyline{{100, 0}, {110, 0}}));
  EXPECT_DOUBLE_EQ(plot.statistics.penUpLength, 110.0 + 120.0);
}

TEST(PenMapping, ColoursGoToTheNearestOfTheChosenPens) {
  // Red draws the most; blue is farthest from red; dark red and green follow.
  const std::vector<PlotSegment> segments = {{{0, 0}, {100, 0}, kRed, 1},
                                             {{0, 1}, {10, 1}, kDarkRed, 1},
                                             {{0, 2}, {10, 2}, kBlue, 1},
                                             {{0, 3}, {10, 3}, kGreen, 1}};
  const auto two = penColours(segments, 2);
  EXPECT_EQ(two.at(kRed), kRed);
  EXPECT_EQ(two.at(kDarkRed), kRed);
  EXPECT_EQ(two.at(kBlue), kBlue);
  EXPECT_EQ(two.at(kGreen), colourDistance(kGreen, kRed) <= colourDistance(kGreen, kBlue) ? kRed : kBlue);
  const auto one = penColours(segments, 1);
  for (const auto& [colour, pen] : one) EXPECT_EQ(pen, kRed);
  const auto all = penColours(segments, 0);
  for (const auto& [colour, pen] : all) EXPECT_EQ(pen, colour);
}

TEST(PlotOptimiser, FewerPensJoinTheirColoursIntoOneLayer) {
  const std::vector<DrawnLine> lines = {line({{0, 0, kRed}, {10, 0, kRed}}),
                                        line({{10, 0, kDarkRed}, {20, 0, kDarkRed}}),
                                        line({{0, 9, kBlue}, {20, 9, kBlue}})};
  const PlotResult plot = optimisePlot(lines, PlotOptions{2, {}});
  ASSERT_EQ(plot.layers.size(), 2u);
  EXPECT_EQ(plot.layers[0].colour, kRed);
  EXPECT_EQ(plot.layers[0].polylines, (std::vector<PlotPolyline>{{{0, 0}, {20, 0}}}));
  EXPECT_EQ(plot.layers[1].colour, kBlue);
}

TEST(PlotOptimiser, FarPointsSinglePointsAndEmptyRunsAreHandled) {
  constexpr int32_t kFar = (1 << 29) - 1;
  const std::vector<DrawnLine> lines = {
      line({{-kFar, -kFar, kRed}, {kFar, kFar, kRed}, {kFar, -kFar, kRed}}),
      line({{0, 0, kBlue}}),                                     // one point: nothing drawn
      line({{5, 5, kPenUp}, {9, 9, kPenUp}}),                    // pen up only
      line({{1 << 30, 0, kGreen}, {0, 0, kGreen}}),              // beyond any page
      line({{-3, -3, kBlue}, {-3, -3, kBlue}, {-3, 4, kBlue}}),  // a zero-length step
  };
  const PlotResult plot = optimisePlot(lines, PlotOptions{0, {-kFar, kFar}});
  ASSERT_EQ(plot.layers.size(), 2u);
  EXPECT_EQ(plot.layers[0].polylines, (std::vector<PlotPolyline>{{{-kFar, -kFar}, {kFar, kFar}, {kFar, -kFar}}}));
  EXPECT_EQ(plot.layers[1].polylines, (std::vector<PlotPolyline>{{{-3, 4}, {-3, -3}}}));
  EXPECT_EQ(plot.statistics.segmentsDrawn, 3);
  EXPECT_TRUE(optimisePlot({}, {}).layers.empty());
}

TEST(PlotOptimiser, LinesForTheLineFileFollowThePlot) {
  const std::vector<DrawnLine> lines = {line({{0, 0, kRed}, {10, 0, kRed}, {10, 10, kRed}}, 2)};
  const std::vector<DrawnLine> out = plotAsLines(optimisePlot(lines, {}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].width, 2);
  EXPECT_EQ(out[0].points.size(), 3u);
  for (const LinePoint& p : out[0].points) EXPECT_EQ(p.colour, kRed);
}

}  // namespace
}  // namespace zefrin
