/*
 * Checks how LineBuilder turns a Route into a coloured line of LinePoints with fromRoute and
 * fromOutline, and how rotate turns that line about the pattern area's centre. Routes built by the
 * local routeOf carry colour and width only on their first point. The multicolour and
 * outlineParams helpers start from default settings and then change only the fields each case
 * needs. One fixture builder is reused across calls within a test, so some cases check that a new
 * call leaves nothing of the last one, such as the cut flag. Expected colours are entries of the
 * fixture's ColourSet, read through c().
 */
#include "generator/line_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace zefrin {
namespace {

// Every point gets colour 0 and width 0, and only the front point takes the given colour and
// width. The list must not be empty, since front() on an empty vector is undefined.
Route routeOf(std::initializer_list<std::pair<int32_t, int32_t>> points, int32_t colour = -1, int32_t width = 0) {
  Route r;
  for (auto [x, y] : points) r.push_back(RoutePoint{x, y, 0, 0});
  r.front().colour = colour;
  r.front().width = width;
  return r;
}

// The three multicolour fields are set after clamping, so values such as a piece length of -5
// reach the builder unclamped.
RunParameters multicolour(int32_t variant, int32_t pieceLength) {
  RunParameters p = clampRunParameters(runParametersFrom(GenerationSettings{}));
  p.coloursAlongLine = 1;
  p.multicolourVariant = variant;
  p.colourPieceLength = pieceLength;
  return p;
}

// Copies the line so a whole expected line can be compared in one EXPECT_EQ.
std::vector<LinePoint> pointsOf(const LineBuilder& b) {
  return std::vector<LinePoint>(b.line().begin(), b.line().end());
}

class LineBuilderTest : public ::testing::Test {
 protected:
  // Wraps the entry modulo the set's size, so expected lists may count past the last colour.
  Colour c(int32_t entry) const { return colours.colour(entry % colours.size()); }
  ColourSet colours;
  LineBuilder builder;
};

TEST_F(LineBuilderTest, ContinuousPiecesCarryTheirLengthAcrossSegments) {
  // 120 px in pieces of 50: new colours at 50 and 100, 20 px carried on into
  // the next segment, which the following 30 px complete exactly.
  builder.fromRoute(routeOf({{0, 0}, {120, 0}, {150, 0}, {160, 0}}), multicolour(0, 50), colours);
  // The segment end at 120 keeps c(2) because no piece ends there. The join at 150, where the
  // carried 20 px and the next 30 px complete a piece, appears twice in c(2), and c(3) first shows
  // at 160.
  const std::vector<LinePoint> expected = {{0, 0, c(0)},   {50, 0, c(1)},  {100, 0, c(2)}, {120, 0, c(2)},
                                           {150, 0, c(2)}, {150, 0, c(2)}, {160, 0, c(3)}};
  EXPECT_EQ(pointsOf(builder), expected);
}

TEST_F(LineBuilderTest, RestartingPiecesBeginAfreshAtEachSegment) {
  builder.fromRoute(routeOf({{0, 0}, {120, 0}, {150, 0}, {160, 0}}), multicolour(1, 50), colours);
  // Variant 1 keeps no length across segments: each segment end at 150 and 160 takes the next
  // entry, c(3) then c(4), with no doubled point.
  const std::vector<LinePoint> expected = {{0, 0, c(0)},   {50, 0, c(1)},  {100, 0, c(2)},
                                           {120, 0, c(2)}, {150, 0, c(3)}, {160, 0, c(4)}};
  EXPECT_EQ(pointsOf(builder), expected);
}

TEST_F(LineBuilderTest, ColourPerSegmentVariants) {
  for (int32_t variant : {2, 3}) {
    // Both variants give one new entry per point, starting from entry 0.
    builder.fromRoute(routeOf({{0, 0}, {10, 5}, {20, 0}}), multicolour(variant, 50), colours);
    const std::vector<LinePoint> expected = {{0, 0, c(0)}, {10, 5, c(1)}, {20, 0, c(2)}};
    EXPECT_EQ(pointsOf(builder), expected) << "variant " << variant;
  }
}

TEST_F(LineBuilderTest, SingleColourLines) {
  RunParameters p = clampRunParameters(runParametersFrom(GenerationSettings{}));
  // A connection with its own colour is drawn in it throughout.
  builder.fromRoute(routeOf({{0, 0}, {10, 0}, {20, 5}}, 0x123456), p, colours);
  for (const LinePoint& pt : builder.line()) EXPECT_EQ(pt.colour, 0x123456);
  // Colour -1 takes a new colour from the set at every point, starting at entry 1.
  builder.fromRoute(routeOf({{0, 0}, {10, 0}, {20, 5}}, -1), p, colours);
  // Unlike the multicolour variants, which start at entry 0, this mode starts at entry 1.
  const std::vector<LinePoint> expected = {{0, 0, c(1)}, {10, 0, c(2)}, {20, 5, c(3)}};
  EXPECT_EQ(pointsOf(builder), expected);
}

TEST_F(LineBuilderTest, WithoutAPieceLengthEverySegmentIsOnePiece) {
  const Route route = routeOf({{0, 0}, {10, 0}, {13, 4}});
  // Variant 2 (one colour per segment) is the reference that piece lengths 0 and -5 under variants
  // 0 and 1 must reproduce.
  builder.fromRoute(route, multicolour(2, 50), colours);
  const std::vector<LinePoint> perSegment = pointsOf(builder);
  for (int32_t L : {0, -5}) {
    for (int32_t variant : {0, 1}) {
      builder.fromRoute(route, multicolour(variant, L), colours);
      EXPECT_EQ(pointsOf(builder), perSegment) << "L " << L << " variant " << variant;
    }
  }
}

TEST_F(LineBuilderTest, ALineLongerThanTheBufferStopsAtTheLimit) {
  // A 1 px piece gives one point per pixel, so 50000 px cannot fit. The line stops at index
  // kLineCapacity - 1, and because points start at x = 0, that index equals the last x.
  builder.fromRoute(routeOf({{0, 0}, {50000, 0}}), multicolour(0, 1), colours);
  EXPECT_TRUE(builder.wasCut());
  EXPECT_EQ(builder.lastPoint(), LineBuilder::kLineCapacity - 1);
  EXPECT_EQ(builder.line().back().x, LineBuilder::kLineCapacity - 1);
  // The next line starts clean.
  builder.fromRoute(routeOf({{0, 0}, {100, 0}}), multicolour(0, 50), colours);
  EXPECT_FALSE(builder.wasCut());
  EXPECT_EQ(builder.lastPoint(), 2);
}

// An outline of contup 3: upper side P0..P2, lower side P3..P5, P6 = P0.
Route squareOutline() { return routeOf({{0, 0}, {5, 0}, {10, 0}, {10, 8}, {5, 8}, {0, 8}, {0, 0}}); }

// columnCount 3 matches the three columns along each long side of squareOutline.
RunParameters outlineParams() {
  RunParameters p = clampRunParameters(runParametersFrom(GenerationSettings{}));
  p.columnCount = 3;
  p.outlinesUseColourSet = 0;  // side colours
  return p;
}

TEST_F(LineBuilderTest, OutlineSidesTakeTheirSideColours) {
  RunParameters p = outlineParams();
  builder.fromOutline(squareOutline(), p, colours, 0x777777);
  // The six segments are two on top, one right from (10, 0) to (10, 8), two on the bottom and one
  // on the left. Point i carries the colour of the segment that starts at it.
  const std::vector<Colour> segmentColours = {p.topSideColour,   p.topSideColour,   p.rightSideColour,
                                              p.bottomSideColour, p.bottomSideColour, p.leftSideColour};
  ASSERT_EQ(builder.lastPoint(), 6);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(builder.pointAt(i).colour, segmentColours[i]) << i;
  // The closing point returns to the start; its colour is not checked.
  EXPECT_EQ(builder.line().back(), (LinePoint{0, 0, builder.line().back().colour}));
}

TEST_F(LineBuilderTest, AnUncheckedSideIsSkippedWithThePenUp) {
  RunParameters p = outlineParams();
  // With the top off, its two segments become one pen-up move from (0, 0) to (10, 0). That drops
  // lastPoint from 6 to 5, and point 1 becomes the upper right corner where the right side starts.
  p.drawTopSide = 0;
  builder.fromOutline(squareOutline(), p, colours, 0x777777);
  ASSERT_EQ(builder.lastPoint(), 5);
  EXPECT_EQ(builder.pointAt(0), (LinePoint{0, 0, kPenUp}));
  EXPECT_EQ(builder.pointAt(1), (LinePoint{10, 0, p.rightSideColour}));

  p = outlineParams();
  p.drawRightSide = 0;
  p.drawLeftSide = 0;
  builder.fromOutline(squareOutline(), p, colours, 0x777777);
  // Here the top stays on, so index 2 is again the corner at (10, 0), and a side that is off shows
  // kPenUp on the point that starts it.
  EXPECT_EQ(builder.pointAt(2).colour, kPenUp);                        // right side: upper right corner, pen up
  EXPECT_EQ(builder.pointAt(builder.lastPoint() - 1).colour, kPenUp);  // left side
}

TEST_F(LineBuilderTest, OutlineInOneColourOrMulticolour) {
  RunParameters p = outlineParams();
  p.outlinesUseColourSet = 1;
  builder.fromOutline(squareOutline(), p, colours, 0x777777);
  // With the colour set chosen and no multicolour, the outline takes the single colour passed in.
  for (int32_t i = 0; i < builder.lastPoint(); ++i) EXPECT_EQ(builder.pointAt(i).colour, 0x777777);

  // Colour per segment: each outline starts at entry 0. The counter restarts
  // after the right side, whose own next colour (entry 4) still goes to the
  // first lower segment.
  p.coloursAlongLine = 1;
  p.multicolourVariant = 2;
  builder.fromOutline(squareOutline(), p, colours, 0x777777);
  ASSERT_EQ(builder.lastPoint(), 6);
  const std::vector<Colour> expected = {c(0), c(1), c(2), c(4), c(0), c(1)};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(builder.pointAt(i).colour, expected[i]) << i;
}

TEST_F(LineBuilderTest, RotationTurnsClockwiseOnScreenAboutTheAreaCentre) {
  RunParameters p = multicolour(2, 50);
  p.patternWidth = 100;
  p.patternHeight = 100;
  p.patternLeft = 10;
  p.patternTop = 20;
  // The area spans x 10..110 and y 20..120, so the centre is (60, 70). At 270 degrees, (70, 70),
  // 10 px right of the centre, goes to (60, 80), 10 px below it, and (30, 70), 30 px left, goes to
  // (60, 40), 30 px above.
  builder.fromRoute(routeOf({{70, 70}, {60, 80}, {60, 60}, {30, 70}}), p, colours);
  p.rotationDegrees = 270;
  builder.rotate(p);
  // Centre (60, 70): right of it goes below it, below goes left, and so on.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{60, 80}, {50, 70}, {70, 70}, {60, 40}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(builder.pointAt(static_cast<int32_t>(i)).x, expected[i].first) << i;
    EXPECT_EQ(builder.pointAt(static_cast<int32_t>(i)).y, expected[i].second) << i;
  }
  // A further rotate at 180 degrees on the already turned line leaves the last point at (60, 40).
  p.rotationDegrees = 180;
  builder.rotate(p);
  EXPECT_EQ(builder.pointAt(3).x, 60);
  EXPECT_EQ(builder.pointAt(3).y, 40);
}

// Whole turns change nothing, however far out alpha lies; at the ends of the
// 32-bit range the subtraction of 180 used to overflow.
TEST_F(LineBuilderTest, RotationByAnyAlphaDropsWholeTurns) {
  RunParameters p = multicolour(2, 50);
  p.patternWidth = 100;
  p.patternHeight = 100;
  p.patternLeft = 10;
  p.patternTop = 20;
  const auto route = routeOf({{70, 70}, {60, 80}, {60, 60}, {30, 70}});
  const std::vector<std::pair<int32_t, int32_t>> quarterTurn = {{60, 80}, {50, 70}, {70, 70}, {60, 40}};
  // 360 * 5965231 = 2147483160, so the second alpha is 2147483430. The third is 270 - 2147483520 =
  // -2147483250. Both lie inside int32_t and differ from 270 by whole turns.
  for (int32_t alpha : {270, 270 + 360 * 5965231, 270 - 360 * 5965232}) {
    // The route is rebuilt on each pass because rotate works on the builder's current line.
    builder.fromRoute(route, p, colours);
    p.rotationDegrees = alpha;
    builder.rotate(p);
    for (size_t i = 0; i < quarterTurn.size(); ++i) {
      EXPECT_EQ(builder.pointAt(static_cast<int32_t>(i)).x, quarterTurn[i].first) << alpha << " " << i;
      EXPECT_EQ(builder.pointAt(static_cast<int32_t>(i)).y, quarterTurn[i].second) << alpha << " " << i;
    }
  }
  // The extreme values are not whole turns away from 270, so only the distance from the centre is
  // checked, with 1 px allowed for rounding.
  for (int32_t alpha : {INT32_MIN, INT32_MAX}) {
    builder.fromRoute(route, p, colours);
    p.rotationDegrees = alpha;
    builder.rotate(p);
    // Turned about the centre (60, 70): the last point stays 30 pixels from it.
    const LinePoint last = builder.pointAt(3);
    const double distance = std::hypot(last.x - 60.0, last.y - 70.0);
    EXPECT_NEAR(distance, 30.0, 1.0) << alpha;
  }
}

}  // namespace
}  // namespace zefrin
