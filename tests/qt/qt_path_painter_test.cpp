/*
 * Checks QtPathPainter on small Pictures read back as ASCII art: solid, hatch and gradient fills,
 * strokes, and the dirty rectangle each drawing leaves. Each test draws through fill or stroke,
 * then compares the art, reads single pixels or takes the dirty rectangle.
 */
#include "qt/qt_path_painter.h"

#include <gtest/gtest.h>

#include "raster/ascii_picture.h"
#include "shapes/path_gradient.h"

namespace zefrin {
namespace {

using test::asciiArt;
using test::kBlack;
using test::kWhite;
using test::rows;

constexpr Argb kInk{0xFF000000u};
constexpr Argb kPaper{0xFFFFFFFFu};

// Each test starts from a fresh 12 x 6 white picture and its own painter.
class QtPathPainterTest : public ::testing::Test {
 protected:
  Picture picture{12, 6, kWhite};
  QtPathPainter painter;
};

TEST_F(QtPathPainterTest, SolidFillCoversThePathsPixelsOnly) {
  painter.fill(picture, PaintPath::rectangle({2, 1, 5, 3}), SolidPaint{kInk});
  EXPECT_EQ(asciiArt(picture),
            rows({"............", "..#####.....", "..#####.....", "..#####.....", "............", "............"}));
  // The rectangle covers columns 2 to 6 and rows 1 to 3, so the margin gives left 1, top 0, right
  // 8, bottom 5.
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{1, 0, 8, 5}));  // the path and a pixel round it
}

TEST_F(QtPathPainterTest, OverlappingPolygonFillsByTheWindingRule) {
  // The outline runs round the middle square twice: by the winding rule it
  // is inside; an even-odd fill would leave it empty.
  painter.fill(picture, PaintPath::polygon({{0, 0}, {8, 0}, {8, 6}, {2, 6}, {2, 2}, {6, 2}, {6, 4}, {0, 4}}),
               SolidPaint{kInk});
  EXPECT_EQ(asciiArt(picture),
            rows({"########....", "########....", "########....", "########....", "..######....", "..######...."}));
}

TEST_F(QtPathPainterTest, HatchTilesFromThePictureOrigin) {
  // Columns 4 and 8 are inked. The lines repeat every 4 pixels counted from x = 0, not from the
  // rectangle's left edge at 1, and column 0 lies outside the rectangle.
  painter.fill(picture, PaintPath::rectangle({1, 0, 10, 6}), HatchPaint{24, kInk, kPaper});  // LightVertical
  // A clear ground leaves the vertical lines showing in rows 4 and 5, because the horizontal hatch
  // puts no ink on those rows.
  painter.fill(picture, PaintPath::rectangle({0, 4, 12, 2}),
               HatchPaint{0, kInk, Argb{0x00FFFFFFu}});  // Horizontal, clear ground
  EXPECT_EQ(asciiArt(picture),
            rows({"....#...#...", "....#...#...", "....#...#...", "....#...#...", "....#...#...", "....#...#..."}));
  Picture tall(4, 10, kWhite);
  // The horizontal hatch inks rows 0 and 8, so its period is 8, counted from the top of the
  // picture.
  painter.fill(tall, PaintPath::rectangle({0, 0, 4, 10}), HatchPaint{0, kInk, Argb{0x00FFFFFFu}});
  EXPECT_EQ(asciiArt(tall), rows({"####", "....", "....", "....", "....", "....", "....", "....", "####", "...."}));
}

TEST_F(QtPathPainterTest, LinearGradientRepeatsMirrored) {
  Picture strip(40, 1, kWhite);
  const LinearGradientPaint paint{{0, 0, 10, 1}, kInk, kPaper, gradient_mode::kHorizontal, false};
  // The gradient spans x = 0 to 10. Mirrored repeats run dark to light over 0..9, light to dark
  // over 10..19, and reach light again at 29.
  painter.fill(strip, PaintPath::rectangle({0, 0, 40, 1}), paint);
  auto level = [&](int32_t x) { return redOf(strip.getPixel(x, 0)); };
  EXPECT_LT(level(0), 20);
  EXPECT_NEAR(level(5), 140, 20);
  EXPECT_GT(level(9), 235);
  EXPECT_GT(level(10), 235);  // and back
  EXPECT_LT(level(19), 20);
  EXPECT_GT(level(29), 235);
  for (int32_t x = 1; x < 9; ++x) EXPECT_LT(level(x), level(x + 1)) << x;
}

TEST_F(QtPathPainterTest, DiagonalGradientRunsCornerToCorner) {
  Picture square(20, 10, kWhite);
  const LinearGradientPaint paint{{0, 0, 20, 10}, kInk, kPaper, gradient_mode::kBackwardDiagonal, false};
  painter.fill(square, PaintPath::rectangle({0, 0, 20, 10}), paint);
  EXPECT_LT(redOf(square.getPixel(19, 0)), 30);  // start at the top right
  EXPECT_GT(redOf(square.getPixel(0, 9)), 225);  // end at the bottom left
  // The top-left corner lies halfway along the top-right to bottom-left axis, so it comes out
  // about mid grey.
  EXPECT_NEAR(redOf(square.getPixel(0, 0)), 128, 20);
}

TEST_F(QtPathPainterTest, PathGradientStrokeShowsOnlyInsideItsPath) {
  Picture big(40, 40, kWhite);
  const PaintPath square = PaintPath::rectangle({10, 10, 20, 20});
  const PathGradientPaint paint = makePathGradient(square, kInk, kInk, 0, 0, big.persistentRaster().bounds());
  // The 6-pixel pen is centred on the square's edge at x = 10 and would reach out to x = 7.
  // Painting is limited to the path, so x = 8 stays white while x = 11 is black.
  painter.stroke(big, square, paint, 6);
  EXPECT_EQ(big.getPixel(8, 20), kWhite);
  EXPECT_EQ(big.getPixel(11, 20), kBlack);
  EXPECT_EQ(big.getPixel(20, 20), kWhite);  // the pen's inner half only reaches 3 in
}

TEST_F(QtPathPainterTest, TransparentPaintLeavesThePictureAsItWas) {
  painter.fill(picture, PaintPath::ellipse({0, 0, 12, 6}), SolidPaint{Argb{0x00000000u}});
  painter.stroke(picture, PaintPath::polyline({{0, 0}, {11, 5}}), SolidPaint{Argb{0x00000000u}}, 3);
  EXPECT_EQ(asciiArt(picture),
            rows({"............", "............", "............", "............", "............", "............"}));
}

TEST_F(QtPathPainterTest, AntiAliasedStrokeFollowsAnOpenChain) {
  Picture big(30, 30, kWhite);
  painter.stroke(big, PaintPath::polyline({{5, 5}, {25, 5}, {25, 25}}), SolidPaint{kInk}, 2);
  // A 2-pixel pen centred on y = 5 covers row 4 fully, so that row reads as pure black.
  EXPECT_EQ(big.getPixel(15, 4), kBlack);
  EXPECT_EQ(big.getPixel(25, 15), kBlack);
  EXPECT_EQ(big.getPixel(15, 15), kWhite);  // not closed: no edge back to the start
  EXPECT_EQ(big.getPixel(5, 15), kWhite);
}

// Settings can put a shape's points at the ends of the 32-bit range; what
// changed is still a part of the picture, worked out without overflow.
TEST_F(QtPathPainterTest, PathsReachingFarBeyondThePictureMarkOnlyThePicture) {
  painter.stroke(picture, PaintPath::polyline({{INT32_MIN, 3}, {INT32_MAX, 3}}), SolidPaint{kInk}, 2);
  // The line's ends lie far outside, yet the dirty rectangle is cut to the 12 x 6 picture.
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{0, 0, 12, 6}));
  painter.fill(picture,
               PaintPath::polygon({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MAX, 2}, {INT32_MIN, 2}}),
               SolidPaint{kInk});
  // The polygon covers rows 0 and 1, and the one-pixel margin takes the dirty rectangle's bottom
  // to 3.
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{0, 0, 12, 3}));
}

}  // namespace
}  // namespace zefrin
