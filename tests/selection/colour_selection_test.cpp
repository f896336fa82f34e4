/*
 * Checks traceColourArea, which takes a raster image and a clicked pixel and returns the boundary
 * of that pixel's same-coloured area as a closed run of pixel-corner points, or nothing for a
 * click outside the picture. Pictures are built from text art and expected boundaries from
 * straight runs. The cases cover a plain block, an island inside the clicked area, areas touching
 * the picture edge, single pixels and an outline too long for a fixed step limit.
 */
#include "selection/colour_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zefrin {
namespace {

// Each character is a colour: the same character, the same colour.
RasterImage imageFromArt(const std::vector<std::string>& art) {
  // The width comes from the first row, so the art must be non-empty and every row at least that
  // long.
  RasterImage image(static_cast<int32_t>(art.front().size()), static_cast<int32_t>(art.size()));
  for (int32_t y = 0; y < image.height(); ++y) {
    for (int32_t x = 0; x < image.width(); ++x) {
      // The character's byte fills the low byte under an opaque top byte, so equal characters give
      // equal pixels and different characters give different ones.
      image.set(x, y, 0xFF000000u | static_cast<uint8_t>(art[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    }
  }
  return image;
}

// Expands each run into every unit step from its start to its end, both included; runs must be
// horizontal, vertical or diagonal for the steps to land on the end.
std::vector<PointI> path(std::initializer_list<std::pair<PointI, PointI>> straightRuns) {
  std::vector<PointI> points;
  for (const auto& [from, to] : straightRuns) {
    // The sign of the difference: -1, 0 or 1 for each axis.
    const int32_t sx = (to.x > from.x) - (to.x < from.x);
    const int32_t sy = (to.y > from.y) - (to.y < from.y);
    PointI p = from;
    // A run starting where the last one ended skips that point, so {{0,0},{2,0}},{{2,0},{2,1}}
    // gives (0,0),(1,0),(2,0),(2,1) with no repeat.
    if (!points.empty() && points.back() == p) {
      p = {p.x + sx, p.y + sy};
    }
    while (true) {
      points.push_back(p);
      if (p == to) break;
      p = {p.x + sx, p.y + sy};
    }
  }
  return points;
}

// The block's last pixel column is 17 and last row 9, so its corners lie at 18 and 10; the trace
// starts on the top edge above the clicked column and ends back there.
TEST(ColourSelection, TracesABlockClockwiseAlongItsPixelCorners) {
  // A block over x 8..17, y 5..9 of a 24 x 14 picture, clicked at (12, 7).
  std::vector<std::string> art(14, std::string(24, '.'));
  for (int y = 5; y <= 9; ++y) art[static_cast<size_t>(y)].replace(8, 10, 10, '#');
  const auto boundary = traceColourArea(imageFromArt(art), {12, 7});
  ASSERT_TRUE(boundary.has_value());
  const std::vector<PointI> expected =
      path({{{12, 5}, {18, 5}}, {{18, 5}, {18, 10}}, {{18, 10}, {8, 10}}, {{8, 10}, {8, 5}}, {{8, 5}, {12, 5}}});
  EXPECT_EQ(*boundary, expected);
}

// The 'x' island sits straight above the click at (4, 5); whatever is met first, only the outer
// '#' block's corners (x 1..8, y 1..5, so 1..9 and 1..6 as corners) may bound the result.
TEST(ColourSelection, AnIslandAboveTheClickIsTracedFirstThenTheOuterEdgeWins) {
  const std::vector<std::string> art = {
      "..........", ".########.", ".##xxx###.", ".##xxx###.", ".########.", ".########.", "..........",
  };
  const auto boundary = traceColourArea(imageFromArt(art), {4, 5});
  ASSERT_TRUE(boundary.has_value());
  int32_t minX = 99, minY = 99, maxX = -1, maxY = -1;
  for (const PointI& p : *boundary) {
    minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  EXPECT_EQ((std::vector<int32_t>{minX, minY, maxX, maxY}), (std::vector<int32_t>{1, 1, 9, 6}));
}

TEST(ColourSelection, AreasTouchingThePictureEdgeAndSinglePixels) {
  const std::vector<std::string> art = {
      "##..",
      "##.x",
      "....",
  };
  const RasterImage image = imageFromArt(art);
  const auto corner = traceColourArea(image, {0, 0});
  ASSERT_TRUE(corner.has_value());
  EXPECT_EQ(corner->front(), (PointI{0, 0}));
  EXPECT_EQ(corner->back(), (PointI{0, 0}));
  const auto single = traceColourArea(image, {3, 1});
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(*single, (std::vector<PointI>{{3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 1}}));
  // The picture is 4 wide, so column 4 lies past its right edge.
  EXPECT_FALSE(traceColourArea(image, {4, 0}).has_value());  // outside the picture
}

// A comb whose outline is far longer than 20,001 steps is still selected
// whole: a trace ends where it meets itself, so the picture bounds it.
TEST(ColourSelection, AnOutlineLongerThanTwentyThousandStepsIsSelectedWhole) {
  // Every odd column is blank except in the two bottom rows, leaving a comb of 600 teeth joined
  // along the bottom; walking up and down each tooth gives well over 20,001 corner steps.
  const int32_t width = 1201, height = 30;
  std::vector<std::string> art(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '#'));
  for (int32_t x = 1; x < width; x += 2) {
    for (int32_t y = 0; y < height - 2; ++y) art[static_cast<size_t>(y)][static_cast<size_t>(x)] = '.';
  }
  const auto boundary = traceColourArea(imageFromArt(art), {0, height - 1});
  ASSERT_TRUE(boundary.has_value());
  EXPECT_GT(boundary->size(), 20001u);
  EXPECT_EQ(boundary->front(), boundary->back());
}

}  // namespace
}  // namespace zefrin
