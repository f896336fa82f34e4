// Pen, eraser, line, polyline and Bezier driven by event scripts.
#include <gtest/gtest.h>

#include <algorithm>

#include "paint_tool_fixture.h"
#include "painting/bezier_tool.h"

namespace zefrin::test {
namespace {

using Kind = PaintToolKind;

class StrokeToolsTest : public PaintToolFixture {};

TEST_F(StrokeToolsTest, PenJoinsThePointsItMovesThroughAndRoundsHalfToEven) {
  // 1.5 rounds to 2, 2.5 to 2, 8.5 to 8: the stroke runs (2,2)-(8,2)-(8,5).
  drag(Kind::Pen, {{1.5, 2.5}, {8.5, 2.4}, {8.4, 5.0}});
  EXPECT_EQ(persistentArt(), rows({"............", "............", "..#######...", "........#...", "........#...",
                                   "............", "............", "............"}));
  EXPECT_EQ(doc.undoStepCount(), 1u);
  EXPECT_FALSE(doc.pressFollowed);
}

TEST_F(StrokeToolsTest, PenClickWithoutMovementDrawsNothingAndLeavesNoStep) {
  drag(Kind::Pen, {{4, 4}});
  EXPECT_EQ(persistentArt().find('#'), std::string::npos);
  EXPECT_EQ(doc.undoStepCount(), 0u);
}

TEST_F(StrokeToolsTest, EraserPaintsInTheEraserColourAndWidth) {
  colours.eraserWidth = 3;
  drag(Kind::Eraser, {{2, 4}, {9, 4}});
  const std::string art = persistentArt();
  EXPECT_EQ(art.find('#'), std::string::npos);
  // A wide stroke covers rows above and below the line.
  const RasterImage& r = doc.picture().persistentRaster();
  for (int32_t y = 3; y <= 5; ++y) EXPECT_EQ(colourFromPixel(r.at(5, y)), kRed) << y;
  EXPECT_EQ(colourFromPixel(r.at(5, 1)), kWhite);
}

TEST_F(StrokeToolsTest, StrokesLeavingThePictureAreClipped) {
  colours.paintWidth = 4;
  drag(Kind::Pen, {{-50, -40}, {6, 4}, {400, 300}, {1e12, -1e12}});
  const RasterImage& r = doc.picture().persistentRaster();
  EXPECT_EQ(r.width(), 12);
  EXPECT_EQ(colourFromPixel(r.at(6, 4)), kBlack);
  EXPECT_EQ(colourFromPixel(r.at(11, 7)), kBlack);
}

TEST_F(StrokeToolsTest, LinePreviewsOnTheScreenAndEndsAtTheLastMove) {
  press(Kind::Line, {1, 1});
  move(Kind::Line, {5, 5});
  move(Kind::Line, {9, 1});
  EXPECT_EQ(persistentArt().find('#'), std::string::npos);  // only a preview so far
  EXPECT_EQ(screenArt(), rows({"............", ".########...", "............", "............", "............",
                               "............", "............", "............"}));  // the first preview is wiped
  release(Kind::Line, {3, 6});                                                     // the release point does not count
  EXPECT_EQ(persistentArt(), screenArt());
  EXPECT_EQ(persistentArt().substr(13, 12), ".########...");
  EXPECT_EQ(tools.line().phase(doc), LinePhase::None);
  EXPECT_TRUE(doc.picture().state().persistent);
}

TEST_F(StrokeToolsTest, PolylineChainsLeftDragsAndARightClickEndsIt) {
  drag(Kind::Polyline, {{1, 1}, {6, 1}});
  EXPECT_EQ(tools.polyline().phase(doc), PolylinePhase::ChainOpen);
  // The next press joins the chain's end (6,1) to (6,4), the drag adds (6,4)-(10,4).
  drag(Kind::Polyline, {{6, 4}, {10, 4}});
  // A right click joins (10,4) to (10,6) and closes the chain; its own drag is not drawn.
  drag(Kind::Polyline, {{10, 6}, {2, 6}}, MouseButton::Right);
  EXPECT_EQ(tools.polyline().phase(doc), PolylinePhase::None);
  EXPECT_EQ(persistentArt(), rows({"............", ".######.....", "......#.....", "......#.....", "......#####.",
                                   "..........#.", "............", "............"}));
  EXPECT_EQ(doc.undoStepCount(), 1u);  // one snapshot for the whole chain
}

TEST_F(StrokeToolsTest, BezierGoesThroughItsPhasesAndDrawsOnlyAtTheEnd) {
  press(Kind::Bezier, {1, 6});
  move(Kind::Bezier, {10, 6});
  release(Kind::Bezier, {10, 6});
  EXPECT_EQ(tools.bezier().phase(doc), BezierPhase::SecondControlPoint);
  drag(Kind::Bezier, {{4, 1}, {4, 0}});
  EXPECT_EQ(tools.bezier().phase(doc), BezierPhase::FirstControlPoint);
  EXPECT_EQ(tools.points().bezier, (std::array<PointI, 4>{{{1, 6}, {1, 6}, {4, 0}, {10, 6}}}));
  EXPECT_EQ(persistentArt().find('#'), std::string::npos);
  EXPECT_NE(screenArt().find('#'), std::string::npos);  // the curve's preview
  drag(Kind::Bezier, {{7, 1}, {7, 0}});
  EXPECT_EQ(tools.bezier().phase(doc), BezierPhase::None);
  const RasterImage& r = doc.picture().persistentRaster();
  EXPECT_EQ(colourFromPixel(r.at(1, 6)), kBlack);  // starts at the first point
  int32_t top = r.height();
  for (int32_t y = 0; y < r.height(); ++y) {
    for (int32_t x = 0; x < r.width(); ++x) {
      if (colourFromPixel(r.at(x, y)) == kBlack) top = std::min(top, y);
    }
  }
  EXPECT_LE(top, 2);                               // bulges up towards the controls
  EXPECT_EQ(colourFromPixel(r.at(5, 6)), kWhite);  // not the base line
  EXPECT_EQ(persistentArt(), screenArt());
}

TEST(BezierCurve, CollinearControlPointsDrawTheStraightLine) {
  Picture straight = whitePicture(12, 3);
  drawBezier(straight, {{{1, 1}, {4, 1}, {7, 1}, {10, 1}}});
  EXPECT_EQ(asciiArt(straight), rows({"............", ".#########..", "............"}));
}

TEST_F(StrokeToolsTest, ResetAbandonsAHalfMadeChainAndWipesItsPreview) {
  drag(Kind::Polyline, {{1, 1}, {6, 1}});
  press(Kind::Polyline, {6, 4});
  move(Kind::Polyline, {10, 4});
  resetPaintTools(doc);
  EXPECT_EQ(tools.polyline().phase(doc), PolylinePhase::None);
  EXPECT_FALSE(tools.isBusy(doc));
  EXPECT_EQ(screenArt(), persistentArt());
  EXPECT_TRUE(doc.picture().state().persistent);
}

}  // namespace
}  // namespace zefrin::test
