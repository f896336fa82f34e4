#include "painting/flood_fill.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "paint_tool_fixture.h"

namespace zefrin::test {
namespace {

constexpr Pixel kOld = 0xFF000000u, kWall = 0xFFFFFFFFu, kNew = 0xFF00FF00u;

// Reference: a breadth-first fill one pixel at a time.
RasterImage referenceFill(RasterImage image, PointI seed, Pixel fill) {
  const Pixel old = image.at(seed.x, seed.y);
  if (old == fill) return image;
  std::deque<PointI> queue{seed};
  image.set(seed.x, seed.y, fill);
  while (!queue.empty()) {
    const PointI p = queue.front();
    queue.pop_front();
    for (const PointI d : {PointI{1, 0}, PointI{-1, 0}, PointI{0, 1}, PointI{0, -1}}) {
      const PointI q{p.x + d.x, p.y + d.y};
      if (image.contains(q.x, q.y) && image.at(q.x, q.y) == old) {
        image.set(q.x, q.y, fill);
        queue.push_back(q);
      }
    }
  }
  return image;
}

TEST(FloodFill, FillsTheSamePixelsAsAPixelByPixelFillOnRandomPictures) {
  std::mt19937 rng(3);
  for (int round = 0; round < 40; ++round) {
    // Widths past 128 give rows of several 64-pixel words.
    const int32_t w = 5 + static_cast<int32_t>(rng() % 200), h = 5 + static_cast<int32_t>(rng() % 40);
    RasterImage image(w, h, kOld);
    const int wallPercent = 20 + static_cast<int>(rng() % 40);
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        if (static_cast<int>(rng() % 100) < wallPercent) image.set(x, y, kWall);
      }
    }
    const PointI seed{static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h)};
    const RasterImage expected = referenceFill(image, seed, kNew);
    const RectI box = floodFill(image, seed, kNew);
    ASSERT_EQ(image, expected) << "round " << round;
    // The reported box holds every changed pixel.
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        if (image.at(x, y) == kNew) {
          ASSERT_TRUE(box.contains(x, y)) << x << "," << y;
        }
      }
    }
  }
}

// A maze cut by a random depth-first walk, with some of its walls knocked
// out so corridors also meet in loops; a third colour marks some floor, so a
// fill must leave pixels of other colours inside its rows as they were.
RasterImage randomMaze(int32_t width, int32_t height, std::mt19937& rng) {
  RasterImage image(width, height, kWall);
  const int32_t cellsX = (width - 1) / 2, cellsY = (height - 1) / 2;
  std::vector<uint8_t> seen(static_cast<size_t>(cellsX) * cellsY, 0);
  std::vector<PointI> stack{{0, 0}};
  seen[0] = 1;
  image.set(1, 1, kOld);
  while (!stack.empty()) {
    const PointI c = stack.back();
    PointI options[4];
    int count = 0;
    for (const PointI d : {PointI{1, 0}, PointI{-1, 0}, PointI{0, 1}, PointI{0, -1}}) {
      const PointI n{c.x + d.x, c.y + d.y};
      if (n.x >= 0 && n.y >= 0 && n.x < cellsX && n.y < cellsY && !seen[static_cast<size_t>(n.y) * cellsX + n.x]) {
        options[count++] = n;
      }
    }
    if (count == 0) {
      stack.pop_back();
      continue;
    }
    const PointI n = options[rng() % static_cast<unsigned>(count)];
    seen[static_cast<size_t>(n.y) * cellsX + n.x] = 1;
    image.set(c.x + n.x + 1, c.y + n.y + 1, kOld);
    image.set(2 * n.x + 1, 2 * n.y + 1, kOld);
    stack.push_back(n);
  }
  for (int i = 0; i < width * height / 40; ++i) {
    image.set(static_cast<int32_t>(rng() % width), static_cast<int32_t>(rng() % height),
              i % 3 == 0 ? 0xFF123456u : kOld);
  }
  return image;
}

TEST(FloodFill, FillsTheSamePixelsAsAPixelByPixelFillInMazes) {
  std::mt19937 rng(5);
  for (int round = 0; round < 12; ++round) {
    // Widths up to and past several 64-pixel words, with and without a part word.
    const int32_t w = 60 + static_cast<int32_t>(rng() % 250), h = 20 + static_cast<int32_t>(rng() % 120);
    RasterImage image = randomMaze(w, h, rng);
    PointI seed{1, 1};
    while (image.at(seed.x, seed.y) != kOld) seed = {static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h)};
    const RasterImage expected = referenceFill(image, seed, kNew);
    floodFill(image, seed, kNew);
    ASSERT_EQ(image, expected) << "round " << round << ", " << w << " x " << h;
  }
}

TEST(FloodFill, CombOfOnePixelTeethFillsWithoutDeepRecursion) {
  // 500 x 500: a spine along the bottom and a tooth up every other column,
  // the shape that drives a fill recursing per span to thousands of levels.
  RasterImage comb(500, 500, kWall);
  for (int32_t x = 0; x < 500; ++x) comb.set(x, 499, kOld);
  for (int32_t x = 0; x < 500; x += 2) {
    for (int32_t y = 0; y < 499; ++y) comb.set(x, y, kOld);
  }
  const RasterImage expected = referenceFill(comb, {0, 0}, kNew);
  int calls = 0;
  floodFill(comb, {0, 0}, kNew, [&calls] { ++calls; });
  EXPECT_EQ(comb, expected);
  // A chance every few thousand spans (the comb has about 125,000), not one per span.
  EXPECT_GE(calls, 10);
  EXPECT_LE(calls, 100);
}

TEST(FloodFill, SeedOutsideOrAlreadyFilledChangesNothing) {
  RasterImage image(4, 4, kOld);
  EXPECT_TRUE(floodFill(image, {-1, 2}, kNew).empty());
  EXPECT_TRUE(floodFill(image, {1, 4}, kNew).empty());
  EXPECT_TRUE(floodFill(image, {1, 1}, kOld).empty());
  EXPECT_EQ(image, RasterImage(4, 4, kOld));
}

class FillToolTest : public PaintToolFixture {};

TEST_F(FillToolTest, FillsBothOnePixelArmsOfAU) {
  paint({"bbbbbbb.....", "b.bbb.b.....", "b.bbb.b.....", "b.....b.....", "bbbbbbb....."});
  press(PaintToolKind::Fill, {1.4, 1});
  // The undo step compares only round the fill (its box counts the rows searched above and below).
  EXPECT_EQ(doc.picture().changedArea(), (RectI{1, 0, 6, 5}));
  EXPECT_EQ(persistentArt(), rows({"bbbbbbb.....", "b#bbb#b.....", "b#bbb#b.....", "b#####b.....", "bbbbbbb.....",
                                   "............", "............", "............"}));
  press(PaintToolKind::Fill, {8, 6});  // the outside, round the walls
  EXPECT_EQ(persistentArt(), rows({"bbbbbbb#####", "b#bbb#b#####", "b#bbb#b#####", "b#####b#####", "bbbbbbb#####",
                                   "############", "############", "############"}));
  EXPECT_EQ(doc.undoStepCount(), 2u);
}

TEST_F(FillToolTest, FillingTheColourItAlreadyHasChangesNothing) {
  colours.paintColour = kWhite;
  press(PaintToolKind::Fill, {3, 3});
  paint({"............", "..bbb.......", "..b.b.......", "..bbb......."});
  const RasterImage before = doc.picture().persistentRaster();
  press(PaintToolKind::Fill, {3, 2});
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  colours.paintColour = kBlue;
  press(PaintToolKind::Fill, {2, 1});
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

}  // namespace
}  // namespace zefrin::test
