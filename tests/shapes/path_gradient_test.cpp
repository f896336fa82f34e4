#include "shapes/path_gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zefrin {
namespace {

constexpr Argb kBlack{0xFF000000u};
constexpr Argb kWhite{0xFFFFFFFFu};
const RectI kPicture{0, 0, 1000, 1000};

// The share of the way from black to white at a pixel (the red channel).
double shareAt(const PathGradientPaint& paint, int32_t x, int32_t y) {
  return paint.image.at(x - paint.origin.x, y - paint.origin.y).red() / 255.0;
}

TEST(PathGradient, RunsFromTheCentreToTheOutlineAlongEveryRay) {
  const auto square = makePathGradient(PaintPath::rectangle({0, 0, 100, 100}), kBlack, kWhite, 0, 0, kPicture);
  ASSERT_EQ(square.image.width, 100);
  EXPECT_DOUBLE_EQ(square.centreX, 50);
  const struct {
    int32_t x, y;
    double share;
  } cases[] = {
      {50, 50, 0.01}, {49, 49, 0.01},  // the centre
      {25, 50, 0.49}, {50, 75, 0.51},  // halfway to the sides
      {0, 50, 0.99},  {99, 99, 0.99},  // the rim, corners included
      {25, 25, 0.49},                  // halfway to a corner
  };
  for (const auto& c : cases) EXPECT_NEAR(shareAt(square, c.x, c.y), c.share, 0.015) << c.x << "," << c.y;

  // An ellipse twice as wide as high: halfway is 50 pixels across but 25 down.
  const auto ellipse = makePathGradient(PaintPath::ellipse({0, 0, 200, 100}), kBlack, kWhite, 0, 0, kPicture);
  EXPECT_NEAR(shareAt(ellipse, 150, 50), 0.5, 0.015);
  EXPECT_NEAR(shareAt(ellipse, 100, 75), 0.5, 0.015);
  EXPECT_NEAR(shareAt(ellipse, 199, 50), 1.0, 0.015);
}

TEST(PathGradient, FocusScalesHoldTheCentreColourInsideTheShrunkPath) {
  // Focus 0.5 across, 0.8 down on a 100 x 100 square: the centre colour
  // reaches 25 pixels sideways and 40 up and down.
  const auto paint = makePathGradient(PaintPath::rectangle({0, 0, 100, 100}), kBlack, kWhite, 0.5, 0.8, kPicture);
  EXPECT_EQ(shareAt(paint, 26, 50), 0.0);
  EXPECT_NEAR(shareAt(paint, 12, 50), 0.5, 0.03);
  EXPECT_EQ(shareAt(paint, 50, 88), 0.0);
  EXPECT_NEAR(shareAt(paint, 50, 95), 0.55, 0.03);
  // Scales outside 0..1 are held to it; focus 1 is all centre colour.
  const auto full = makePathGradient(PaintPath::rectangle({0, 0, 100, 100}), kBlack, kWhite, 3, 1, kPicture);
  EXPECT_EQ(shareAt(full, 2, 50), 0.0);
}

TEST(PathGradient, AConcaveOutlineReachesItsFarthestRim) {
  // An L whose centroid (38.75, 61.25) lies at the root of its thin arm:
  // out along the arm the colour still runs evenly to the arm's tip.
  const auto paint = makePathGradient(PaintPath::polygon({{0, 0}, {40, 0}, {40, 60}, {100, 60}, {100, 100}, {0, 100}}),
                                      kBlack, kWhite, 0, 0, kPicture);
  EXPECT_NEAR(shareAt(paint, 99, 80), 1.0, 0.02);
  EXPECT_NEAR(shareAt(paint, 69, 80), 0.5, 0.02);  // halfway from the centre to the tip
  for (int32_t x = 70; x + 6 < 100; x += 6) EXPECT_LT(shareAt(paint, x, 80), shareAt(paint, x + 6, 80)) << x;
}

TEST(PathGradient, WedgeFanAgreesWithTheRayTable) {
  // Equal focus scales take the fast wedge fan; scales a hair apart take the
  // per-pixel ray table. Both describe the same colours.
  const PaintPath paths[] = {
      PaintPath::rectangle({3, 5, 90, 40}), PaintPath::ellipse({0, 0, 120, 70}),
      PaintPath::polygon({{30, 0}, {70, 4}, {100, 40}, {80, 90}, {20, 80}, {0, 30}}),
      PaintPath::polygon({{50, 0}, {60, 40}, {100, 50}, {60, 60}, {50, 100}, {40, 60}, {0, 50}, {40, 40}}),  // a star
  };
  for (const PaintPath& path : paths) {
    for (double focus : {0.0, 0.4}) {
      const auto fan = makePathGradient(path, kBlack, kWhite, focus, focus, kPicture);
      const auto table = makePathGradient(path, kBlack, kWhite, focus, focus + 1e-9, kPicture);
      ASSERT_EQ(fan.image.width, table.image.width);
      int32_t worst = 0;
      for (size_t i = 0; i < fan.image.pixels.size(); ++i) {
        worst = std::max(worst, std::abs(Argb{fan.image.pixels[i]}.red() - Argb{table.image.pixels[i]}.red()));
      }
      EXPECT_LE(worst, 3) << static_cast<int>(path.kind) << " focus " << focus;
    }
  }
}

TEST(PathGradient, InterpolatesAlphaAndKeepsToThePicture) {
  const Argb clear{0x00FF0000u}, solid{0xFFFF0000u};
  const auto paint =
      makePathGradient(PaintPath::ellipse({-50, -50, 200, 200}), clear, solid, 0, 0, RectI{0, 0, 120, 80});
  EXPECT_EQ(paint.origin, (PointI{0, 0}));
  EXPECT_EQ(paint.image.width, 120);
  EXPECT_EQ(paint.image.height, 80);
  EXPECT_LT(paint.image.at(50, 50).alpha(), 5);
  EXPECT_EQ(paint.image.at(50, 50).red(), 255);

  // A path without area, or wholly outside the picture, gives no colours.
  EXPECT_TRUE(makePathGradient(PaintPath::polygon({{0, 0}, {10, 10}}), clear, solid, 0, 0, kPicture).image.empty());
  EXPECT_TRUE(makePathGradient(PaintPath::rectangle({2000, 0, 50, 50}), clear, solid, 0, 0, kPicture).image.empty());
}

}  // namespace
}  // namespace zefrin
