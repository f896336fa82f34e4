/*
 * Checks Picture's one-pixel lines drawn by moveTo and lineTo. Each segment leaves out its end
 * pixel, so the corners of a polyline are written once. Clipping to the picture keeps both the
 * pixels and the dash pattern where an unclipped walk puts them, and ends anywhere in the int32_t
 * range still give the pixels in view. Several tests draw in raster mode kNot, so a pixel written
 * twice turns back to white and shows as an error.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "raster/ascii_picture.h"
#include "raster/pen_styles.h"
#include "raster/picture.h"

namespace zefrin {
namespace {

using test::asciiArt;
using test::rows;
using test::whitePicture;

// Also checks that lineTo leaves the pen at the segment's end, even when that end lies outside the
// picture or nothing is drawn.
std::string drawLine(int32_t width, int32_t height, PointI from, PointI to) {
  Picture picture = whitePicture(width, height);
  picture.moveTo(from.x, from.y);
  picture.lineTo(to.x, to.y);
  EXPECT_EQ(picture.state().penPosition, to);
  return asciiArt(picture);
}

TEST(ThinLine, LeavesOutTheEndPixelInEveryOctant) {
  struct Case {
    PointI from, to;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Shallow, both directions: the walk differs because the end is left out.
      {{0, 0}, {5, 2}, {"##....", "..##..", "....#.", "......"}},
      {{5, 2}, {0, 0}, {".#....", "..##..", "....##", "......"}},
      // A half-way step rounds back towards the start: runs of two, not 1-2-1.
      {{0, 3}, {4, 1}, {"......", "......", "..##..", "##...."}},
      // Steep, both directions.
      {{1, 0}, {2, 3}, {".#....", ".#....", "..#...", "......"}},
      {{2, 3}, {1, 0}, {"......", ".#....", "..#...", "..#..."}},
      // Diagonals and axis lines.
      {{0, 3}, {3, 0}, {"......", "..#...", ".#....", "#....."}},
      {{5, 0}, {2, 3}, {".....#", "....#.", "...#..", "......"}},
      {{4, 3}, {0, 3}, {"......", "......", "......", ".####."}},
      {{5, 3}, {5, 0}, {"......", ".....#", ".....#", ".....#"}},
      // Zero length draws nothing.
      {{2, 2}, {2, 2}, {"......", "......", "......", "......"}},
  };
  // Every case is drawn on a 6 by 4 picture; the expected strings are its rows from top to bottom.
  for (const Case& c : cases) {
    EXPECT_EQ(drawLine(6, 4, c.from, c.to), rows(c.expected))
        << "(" << c.from.x << "," << c.from.y << ")->(" << c.to.x << "," << c.to.y << ")";
  }
}

// Each segment draws its start pixel and leaves out its end, so each corner belongs to the segment
// that starts there. The closing segment leaves out (0, 0), which the first segment already drew.
TEST(ThinLine, PolylineJoinsWriteEachCornerOnce) {
  Picture picture = whitePicture(5, 4);
  picture.state().rasterMode = raster_mode::kNot;  // a pixel written twice would turn back white
  picture.moveTo(0, 0);
  picture.lineTo(4, 0);
  picture.lineTo(4, 3);
  picture.lineTo(0, 3);
  picture.lineTo(0, 0);
  EXPECT_EQ(asciiArt(picture), rows({
                                   "#####",
                                   "#...#",
                                   "#...#",
                                   "#####",
                               }));
}

// Cutting a line to the picture must not move a single pixel nor the dash
// pattern: a small picture has to show exactly the matching window of the
// same line drawn in a large one.
TEST(ThinLine, ClippedLinesMatchTheUnclippedWalk) {
  // Coordinates from -40 to 60 shifted by 60 land in 20..120, inside the 200 by 200 picture, so
  // the large copy is never clipped. The small picture's pixel (x, y) is the large one's (x + 60,
  // y + 60).
  constexpr int32_t kOffset = 60;
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> coordinate(-40, 60);
  for (int32_t trial = 0; trial < 400; ++trial) {
    const PointI from{coordinate(random), coordinate(random)};
    const PointI to{coordinate(random), coordinate(random)};
    // Cycles the style through the values 0 to 4 across trials.
    const int32_t style = trial % 5;
    Picture small = whitePicture(23, 17);
    Picture large = whitePicture(200, 200);
    for (Picture* p : {&small, &large}) {
      p->state().penStyle = style;
      p->state().rasterMode = raster_mode::kNot;
    }
    small.moveTo(from.x, from.y);
    small.lineTo(to.x, to.y);
    large.moveTo(from.x + kOffset, from.y + kOffset);
    large.lineTo(to.x + kOffset, to.y + kOffset);
    for (int32_t y = 0; y < small.height(); ++y) {
      for (int32_t x = 0; x < small.width(); ++x) {
        ASSERT_EQ(small.getPixel(x, y), large.getPixel(x + kOffset, y + kOffset))
            << "style " << style << " (" << from.x << "," << from.y << ")->(" << to.x << "," << to.y << ") at " << x
            << "," << y;
      }
    }
  }
}

TEST(ThinLine, FarEndsAreCutBeforeWalking) {
  // y = x / 2 from about -2e9 to 2e9: only its eight pixels in view are walked.
  EXPECT_EQ(drawLine(8, 4, {-2000000000, -1000000000}, {2000000000, 1000000000}), rows({
                                                                                      "##......",
                                                                                      "..##....",
                                                                                      "....##..",
                                                                                      "......##",
                                                                                  }));
  // kMax - kMin does not fit in int32_t, so these ends test the walk at the extremes of the
  // coordinate range.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Every point (kMin + t, kMin + t) is on this line, so exactly the diagonal pixels (0, 0) to (3,
  // 3) are drawn.
  EXPECT_EQ(drawLine(4, 4, {kMin, kMin}, {kMax, kMax}), rows({"#...", ".#..", "..#.", "...#"}));
  // Drawn right to left along row 1; all four pixels in view lie before the left-out end.
  EXPECT_EQ(drawLine(4, 2, {kMax, 1}, {kMin, 1}), rows({"....", "####"}));
  // Entirely outside.
  EXPECT_EQ(drawLine(4, 2, {kMin, -5}, {kMax, -5}), rows({"....", "...."}));
}

// The end x = length is one past the picture's width, so pixels 0..length-1 each show the pattern.
std::string dashed(int32_t style, int32_t length) {
  Picture picture = whitePicture(length, 1);
  picture.state().penStyle = style;
  picture.moveTo(0, 0);
  picture.lineTo(length, 0);
  return asciiArt(picture);
}

TEST(ThinLine, PenStylesDrawTheirPatterns) {
  const std::string on18(18, '#'), off6(6, '.'), on9(9, '#'), on3(3, '#'), off3(3, '.');
  EXPECT_EQ(dashed(pen_style::kSolid, 30), std::string(30, '#'));
  // Dash is 18 on and 6 off, a period of 24: 50 = 24 + 24 + 2, leaving two 'on' pixels. Dot is 3
  // on and 3 off, and 14 = 6 + 6 + 2.
  EXPECT_EQ(dashed(pen_style::kDash, 50), on18 + off6 + on18 + off6 + "##");
  EXPECT_EQ(dashed(pen_style::kDot, 14), "###...###...##");
  // Dash-dot is 9, 6, 3, 6 and dash-dot-dot is 9, 3, 3, 3, 3, 3; both have a period of 24, so 30
  // pixels end with 6 pixels of the next dash.
  EXPECT_EQ(dashed(pen_style::kDashDot, 30), on9 + off6 + on3 + off6 + "######");
  EXPECT_EQ(dashed(pen_style::kDashDotDot, 30), on9 + off3 + on3 + off3 + on3 + off3 + "######");
  EXPECT_EQ(dashed(pen_style::kNull, 10), std::string(10, '.'));
  // For a one-pixel line, the inside-frame style draws solid.
  EXPECT_EQ(dashed(pen_style::kInsideFrame, 10), std::string(10, '#'));
  EXPECT_EQ(dashed(99, 10), std::string(10, '#'));  // unknown styles draw solid
}

TEST(ThinLine, DashPatternRunsOnAcrossSegmentsAndRestartsAfterMove) {
  Picture picture = whitePicture(14, 6);
  picture.state().penStyle = pen_style::kDot;
  picture.moveTo(0, 0);
  // After x 0..3, pattern positions 0 to 3 are used. The vertical segment goes on at position 4,
  // so (4, 0) and (4, 1) finish the off part and y 2..4 are on.
  picture.lineTo(4, 0);  // ###. then the pattern goes on down the corner
  picture.lineTo(4, 5);  // ..### on x = 4
  picture.moveTo(6, 5);
  picture.lineTo(14, 5);  // restarts: ###...##
  picture.moveTo(13, 0);
  picture.state().penStyle = pen_style::kSolid;
  picture.lineTo(13, 2);  // a style change keeps drawing; solid here
  EXPECT_EQ(asciiArt(picture), rows({
                                   "###..........#",
                                   ".............#",
                                   "....#.........",
                                   "....#.........",
                                   "....#.........",
                                   "......###...##",
                               }));
}

// The null pen draws nothing, but lineTo still moves the pen to (2, 0). The solid segment
// therefore starts there and fills only x 2..3.
TEST(ThinLine, NullPenStillMovesThePen) {
  Picture picture = whitePicture(4, 1);
  picture.state().penStyle = pen_style::kNull;
  picture.moveTo(0, 0);
  picture.lineTo(2, 0);
  picture.state().penStyle = pen_style::kSolid;
  picture.lineTo(4, 0);
  EXPECT_EQ(asciiArt(picture), "..##");
}

}  // namespace
}  // namespace zefrin
