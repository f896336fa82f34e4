/*
 * Checks how brushes are stamped and built. stampBrush draws each polyline of a Brush offset to a
 * stamp point, and a point whose third value is -1 lifts the pen for the following segment.
 * stampAlongOutline repeats the stamp along an outline until a stop flag is set. fitBrushArea
 * sizes and centres the pattern area from the selection, the line width and the pen. makeBrush
 * generates polylines from the document's selection and leaves the pattern size and offset
 * settings as it found them.
 */
#include "painting/brush.h"

#include <gtest/gtest.h>

#include "painting/brush_maker.h"
#include "raster/ascii_picture.h"
#include "support/test_services.h"

namespace zefrin::test {
namespace {

// One pixel at the stamp point.
Brush dotBrush() {
  Brush brush;
  // A two-point polyline from (0,0) to (1,0) whose first point carries black; stamped on its own
  // it marks only the stamp point, as the outline test's single-pixel dots show.
  brush.lines.push_back({{{0, 0, int32_t(kBlack)}, {1, 0, 0}}, 1, 0});
  return brush;
}

TEST(StampBrush, DrawsEachPolylineOffsetAndLiftsThePenAtMinusOne) {
  Brush brush;
  // (-2,-1)->(2,-1) drawn, (2,-1)->(-2,1) lifted, (-2,1)->(1,1) drawn.
  brush.lines.push_back({{{-2, -1, int32_t(kBlack)}, {2, -1, -1}, {-2, 1, int32_t(kBlack)}, {1, 1, 0}}, 1, 0});
  Picture picture = whitePicture(8, 5);
  // stampBrush sets its own pen for the brush lines, so this value must survive the stamp.
  picture.state().penWidth = 7;  // the picture's own pen is kept
  stampBrush(picture, brush, 3, 2);
  // Stamped at (3,2), the first segment runs from (1,1) to (5,1) and the last from (1,3) to (4,3),
  // yet the rows show x 1..4 and x 1..3: each segment stops one pixel short of its end point.
  EXPECT_EQ(asciiArt(picture), rows({"........", ".####...", "........", ".###....", "........"}));
  EXPECT_EQ(picture.state().penWidth, 7);
}

TEST(StampBrush, StampsEveryTwoPixelsAlongTheOutlineAndStopsOnBreak) {
  Picture picture = whitePicture(12, 3);
  bool stopRequested = false;
  stampAlongOutline(picture, dotBrush(), {{0, 1}, {10, 1}, {10, 2}}, stopRequested);
  // Dots land at x = 0, 2, 4, 6, 8 on row 1; neither the corner (10,1) nor the last one-pixel
  // segment down to (10,2) gets a stamp.
  EXPECT_EQ(asciiArt(picture), rows({"............", "#.#.#.#.#...", "............"}));

  Picture stopped = whitePicture(12, 3);
  stopRequested = true;
  // The flag is already set, yet the first stamp at (0,1) is still made, so the flag is read only
  // after a stamp.
  stampAlongOutline(stopped, dotBrush(), {{0, 1}, {10, 1}}, stopRequested);
  EXPECT_EQ(asciiArt(stopped), rows({"............", "#...........", "............"}));
}

TEST(FitBrushArea, CentresTheSelectionLessThePenOnTheOrigin) {
  struct Case {
    int32_t width, height, lineWidth, pen;
    bool ignore;
    int32_t x, y, offsetX, offsetY;
  };
  // Second case: 100 − 10 = 90 and 50 − 10 = 40, offsets −45 and −20 centre that on the origin.
  // With ignore set, the whole 100 x 50 selection is used instead.
  const std::vector<Case> cases{
      {100, 50, 1, 1, false, 99, 49, -50, -24},  // a thin pen leaves one pixel; -49.5 and -24.5 to even
      {100, 50, 4, 10, false, 90, 40, -45, -20},
      {100, 50, 4, 10, true, 100, 50, -50, -25},
      {3, 1, 4, 10, false, 2, 2, 4, 4},  // tiny selections still give a 2 x 2 area
  };
  for (const Case& c : cases) {
    GenerationSettings settings;
    settings.lineWidth = c.lineWidth;
    fitBrushArea(settings, SelectionArea{c.width, c.height, 7, 9}, c.pen, c.ignore);
    EXPECT_EQ(settings.patternWidth, c.x) << c.width << " " << c.pen;
    EXPECT_EQ(settings.patternHeight, c.y);
    EXPECT_EQ(settings.patternLeft, c.offsetX);
    EXPECT_EQ(settings.patternTop, c.offsetY);
  }
}

class MakeBrushTest : public ::testing::Test {
 protected:
  // A 60 x 40 selection on an 80 x 60 white picture; centred on the origin its points stay within
  // 30 and 20, and the bounds below allow one more pixel.
  MakeBrushTest() { doc.setSelection(0, 0, 60, 40); }
  testing::TestServices services;
  ApplicationState state{services.services()};
  ImageDocument doc{80, 60, kWhite};
  Brush brush;
};

TEST_F(MakeBrushTest, PatternLinesAreCentredOnTheOriginAndTheSettingsComeBack) {
  const GenerationSettings before = state.settings;
  makeBrush(brush, doc, state, SelectionKind::Rectangular, "");
  EXPECT_TRUE(brush.made);
  ASSERT_GT(brush.lines.size(), 1u);
  for (const BrushLine& line : brush.lines) {
    EXPECT_EQ(line.penWidth, state.settings.lineWidth);
    for (const BrushPoint& p : line.points) {
      EXPECT_LE(std::abs(p.x), 31);
      EXPECT_LE(std::abs(p.y), 21);
    }
  }
  // Only patternWidth and patternLeft are compared, although makeBrush changes pattern settings
  // while it works.
  EXPECT_EQ(state.settings.patternWidth, before.patternWidth);
  EXPECT_EQ(state.settings.patternLeft, before.patternLeft);
}

TEST_F(MakeBrushTest, WithoutFillASimpleBorderGivesOnePolylineOfTheBorderWidth) {
  state.settings.drawLines = 0;
  state.settings.drawBorder = 1;
  state.settings.simpleBorder = 1;
  state.settings.borderWidth = 6;
  makeBrush(brush, doc, state, SelectionKind::Rectangular, "");
  ASSERT_EQ(brush.lines.size(), 1u);
  EXPECT_EQ(brush.lines[0].penWidth, 6);
  EXPECT_GT(brush.lines[0].points.size(), 2u);
}

TEST_F(MakeBrushTest, BreakStopsAfterTheCurrentLine) {
  // The callback raises the stop flag while the first line is being made, so exactly one line is
  // finished.
  makeBrush(brush, doc, state, SelectionKind::Rectangular, "", [this] { state.stopRequested = true; });
  EXPECT_EQ(brush.lines.size(), 1u);
}

}  // namespace
}  // namespace zefrin::test
