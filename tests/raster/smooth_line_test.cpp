#include "raster/smooth_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zefrin {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFFu;
constexpr Pixel kBlack = 0xFF000000u;

RasterImage whiteRaster(int32_t width, int32_t height) { return RasterImage(width, height, kWhite); }

// How much black a pixel of a black-on-white drawing holds, 0..1.
double ink(const RasterImage& raster, int32_t x, int32_t y) { return 1.0 - (raster.at(x, y) & 0xFF) / 255.0; }

TEST(SmoothLine, BlendWeighsEachChannel) {
  EXPECT_EQ(blendPixel(kWhite, kBlack, 0), kWhite);
  EXPECT_EQ(blendPixel(kWhite, kBlack, 256), kBlack);
  EXPECT_EQ(blendPixel(0xFF000000u, 0xFFFF8040u, 128), 0xFF7F4020u);
  EXPECT_EQ(blendPixel(0xFF204060u, 0xFF204060u, 77), 0xFF204060u);  // own colour stays
}

TEST(SmoothLine, AnAxisLineOnPixelCentresIsTheExactLineWithoutItsEndPixel) {
  RasterImage raster = whiteRaster(12, 5);
  const RectI box = drawSmoothSegment(raster, {1, 2}, {9, 2}, kBlack, 1);
  EXPECT_EQ(box, (RectI{1, 2, 9, 3}));
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 12; ++x)
      EXPECT_EQ(raster.at(x, y), (y == 2 && x >= 1 && x < 9) ? kBlack : kWhite) << x << "," << y;
}

TEST(SmoothLine, EachColumnOfASlopedLineHoldsTheBandsWidthAcrossIt) {
  // A band 1 (or 3) pixels wide at an angle covers width / cos(angle) of
  // every column it crosses, shared between neighbouring pixels.
  for (int32_t width : {1, 3}) {
    RasterImage raster = whiteRaster(40, 40);
    drawSmoothSegment(raster, {2, 5}, {32, 20}, kBlack, width);
    const double expected = width * std::hypot(30.0, 15.0) / 30.0;
    for (int32_t x = 4; x < 30; ++x) {
      double column = 0;
      int32_t touched = 0;
      for (int32_t y = 0; y < 40; ++y) {
        column += ink(raster, x, y);
        if (ink(raster, x, y) > 0) ++touched;
      }
      EXPECT_NEAR(column, expected, 0.03) << "width " << width << " column " << x;
      EXPECT_GE(touched, width + 1) << "an edge pixel is partly covered";
    }
    for (int32_t y = 0; y < 40; ++y) EXPECT_EQ(raster.at(32, y), kWhite) << "the end column is left out";
  }
}

TEST(SmoothLine, SegmentsOfAPolylineMeetWithoutDrawingTheJoinTwice) {
  RasterImage whole = whiteRaster(30, 10), joined = whiteRaster(30, 10);
  drawSmoothSegment(whole, {1, 2}, {25, 8}, 0xFF3366CCu, 1);
  // The same line in two parts: the join's column belongs to the second.
  drawSmoothSegment(joined, {1, 2}, {13, 5}, 0xFF3366CCu, 1);
  drawSmoothSegment(joined, {13, 5}, {25, 8}, 0xFF3366CCu, 1);
  EXPECT_EQ(joined, whole);
}

TEST(SmoothLine, StrokesThatLeaveThePictureAreClippedToIt) {
  // The part inside a small picture equals the same part of the stroke drawn
  // in a picture large enough to hold all of it.
  struct Case {
    PointI from, to;
    int32_t width;
  };
  const Case cases[] = {{{-40, -10}, {90, 70}, 1},
                        {{70, -30}, {-20, 60}, 5},
                        {{25, -50}, {22, 90}, 3},
                        {{-100000, 20}, {100000, 21}, 2},
                        {{60, 10}, {80, 40}, 4}};
  for (const Case& c : cases) {
    RasterImage small = whiteRaster(50, 40), large = whiteRaster(250, 240);
    const RectI box = drawSmoothSegment(small, c.from, c.to, kBlack, c.width);
    drawSmoothSegment(large, {c.from.x + 100, c.from.y + 100}, {c.to.x + 100, c.to.y + 100}, kBlack, c.width);
    drawSmoothDot(small, c.to, kBlack, c.width);
    drawSmoothDot(large, {c.to.x + 100, c.to.y + 100}, kBlack, c.width);
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 50; ++x) {
        ASSERT_EQ(small.at(x, y), large.at(x + 100, y + 100)) << x << "," << y;
        if (small.at(x, y) != kWhite && !box.empty() &&
            (x < box.left || x >= box.right || y < box.top || y >= box.bottom)) {
          const bool fromDot = std::hypot(x - c.to.x, y - c.to.y) <= c.width;
          EXPECT_TRUE(fromDot) << "pixel outside the reported box " << x << "," << y;
        }
      }
  }
}

TEST(SmoothLine, ADotIsRoundWithAFullCentreAndASoftEdge) {
  RasterImage raster = whiteRaster(21, 21);
  const RectI box = drawSmoothDot(raster, {10, 10}, kBlack, 8);
  EXPECT_FALSE(box.empty());
  EXPECT_EQ(raster.at(10, 10), kBlack);
  EXPECT_EQ(raster.at(10, 7), kBlack);  // 3 from the centre: wholly inside the radius 4
  EXPECT_GT(ink(raster, 10, 6), 0.45);  // 4 away: the edge halves it
  EXPECT_LT(ink(raster, 10, 6), 0.55);
  EXPECT_EQ(raster.at(10, 5), kWhite);  // 5 away: outside
  EXPECT_EQ(raster.at(3, 3), kWhite);   // the box's corner
  for (int32_t y = 0; y < 21; ++y)
    for (int32_t x = 0; x < 21; ++x) {
      EXPECT_EQ(raster.at(x, y), raster.at(20 - x, y));
      EXPECT_EQ(raster.at(x, y), raster.at(y, x));
    }
}

TEST(SmoothLine, QuickStepsWriteWhatThePlainStepsWrite) {
  // Over a picture whose every pixel differs, so a pixel blended twice, with
  // the wrong share or not at all shows; segments at every slope and width,
  // inside the picture and leaving it at each edge.
  RasterImage start(37, 29);
  for (int32_t y = 0; y < start.height(); ++y)
    for (int32_t x = 0; x < start.width(); ++x)
      start.set(x, y, 0xFF000000u | static_cast<Pixel>(x * 0x060503 + y * 0x030709));
  std::mt19937 random(31);
  std::uniform_int_distribution<int32_t> coordinate(-12, 48);
  std::uniform_int_distribution<Pixel> colours(0, 0xFFFFFF);
  for (const int32_t width : {1, 2, 3, 5, 9}) {
    RasterImage quick = start, plain = start;
    for (int32_t i = 0; i < 400; ++i) {
      const PointI from{coordinate(random), coordinate(random)};
      PointI to{coordinate(random), coordinate(random)};
      if (i % 3 == 1) to.x = from.x;  // bands along an axis have their own path
      if (i % 3 == 2) to.y = from.y;
      const Pixel colour = colours(random);
      const RectI quickBox = drawSmoothSegment(quick, from, to, colour, width);
      const RectI plainBox = drawSmoothSegmentStepByStep(plain, from, to, colour, width);
      ASSERT_EQ(quickBox, plainBox) << "width " << width << " segment " << i;
    }
    EXPECT_TRUE(quick == plain) << "width " << width;
    EXPECT_FALSE(quick == start);
  }
}

}  // namespace
}  // namespace zefrin
