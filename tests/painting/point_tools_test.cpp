// Spray, eyedropper and lasso driven by event scripts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "paint_tool_fixture.h"
#include "painting/eyedropper_tool.h"

namespace zefrin::test {
namespace {

using Kind = PaintToolKind;

class SprayTest : public PaintToolFixture {
 protected:
  SprayTest() : PaintToolFixture(101, 101) {}
};

TEST_F(SprayTest, DotsStayWithinThreeEraserWidthsAndEachStrokeIsOneStep) {
  for (const int32_t width : {1, 10}) {
    doc.picture().persistentRaster().fill(pixelFromColour(kWhite));
    colours.eraserWidth = width;
    const RasterImage blank = doc.picture().persistentRaster();
    drag(Kind::Spray, {{50, 50}, {50, 50}});
    const RasterImage firstStroke = doc.picture().persistentRaster();
    drag(Kind::Spray, {{80, 20}, {80, 20}});  // taken back below
    GenerationSettings settings;
    ASSERT_TRUE(doc.undo(settings));
    ASSERT_TRUE(doc.undo(settings));
    EXPECT_EQ(doc.picture().persistentRaster(), blank) << "one Undo takes back one stroke";
    ASSERT_TRUE(doc.redo(settings));
    EXPECT_EQ(doc.picture().persistentRaster(), firstStroke);
    for (int i = 0; i < 19; ++i) drag(Kind::Spray, {{50, 50}, {50, 50}});
    const RasterImage& r = doc.picture().persistentRaster();
    int32_t reach = 0, dots = 0;
    for (int32_t y = 0; y < r.height(); ++y) {
      for (int32_t x = 0; x < r.width(); ++x) {
        if (colourFromPixel(r.at(x, y)) != kBlack) continue;
        ++dots;
        reach = std::max({reach, std::abs(x - 50), std::abs(y - 50)});
      }
    }
    EXPECT_LE(reach, 3 * width) << width;
    EXPECT_GE(reach, width) << width;  // the dots do scatter
    EXPECT_GT(dots, 1) << width;
  }
}

TEST_F(SprayTest, DotsNearTheEdgeAreClipped) {
  colours.eraserWidth = 30;
  drag(Kind::Spray, {{0, 0}, {100, 100}, {-20, 120}});
  EXPECT_EQ(doc.picture().persistentRaster().width(), 101);
  EXPECT_EQ(colourFromPixel(doc.picture().persistentRaster().at(100, 100)), kBlack);
}

class EyedropperTest : public PaintToolFixture {};

TEST_F(EyedropperTest, PicksTheColourUnderTheMouseWhileTheLeftButtonIsHeld) {
  paint({"............", ".r....b....."});
  press(Kind::Eyedropper, {1.4, 0.6});
  EXPECT_EQ(colours.paintColour, kRed);
  EXPECT_EQ(outcome.pickedColour, kRed);
  move(Kind::Eyedropper, {6, 1}, false);  // no button held: no pick
  EXPECT_EQ(colours.paintColour, kRed);
  move(Kind::Eyedropper, {-3, 1});  // outside the picture: passed over
  EXPECT_EQ(colours.paintColour, kRed);
  move(Kind::Eyedropper, {6, 1});
  EXPECT_EQ(colours.paintColour, kBlue);
  EXPECT_EQ(pickedColourText(0x00336699), "  R= 153  G= 102  B= 51");
}

class LassoTest : public PaintToolFixture {
 protected:
  LassoTest() : PaintToolFixture(300, 200) {}
};

TEST_F(LassoTest, CutsTheEnclosedPixelsIntoTheirBoundingBoxAndLeavesTheSourceAlone) {
  for (int32_t y = 0; y < 200; ++y) {
    for (int32_t x = 0; x < 300; ++x) {
      doc.picture().persistentRaster().set(x, y, pixelFromColour(x % 2 ? kRed : kBlue));
    }
  }
  const RasterImage before = doc.picture().persistentRaster();
  colours.paintWidth = 4;
  drag(Kind::Lasso, {{10, 10}, {110, 10}, {10, 60}});
  EXPECT_EQ(doc.picture().persistentRaster(), before);  // the trail is gone
  ASSERT_TRUE(outcome.cutOut.has_value());
  const RasterImage& tile = *outcome.cutOut;
  EXPECT_EQ(tile.width(), 101);
  EXPECT_EQ(tile.height(), 51);
  EXPECT_EQ(tile.at(1, 1), before.at(11, 11));  // inside the triangle
  EXPECT_EQ(tile.at(2, 1), before.at(12, 11));
  EXPECT_EQ(colourFromPixel(tile.at(95, 45)), kWhite);  // outside it: the background
}

TEST_F(LassoTest, AFullPointStoreIgnoresFurtherPoints) {
  press(Kind::Lasso, {0, 0});
  for (int i = 1; i < 15000; ++i) move(Kind::Lasso, {double(i % 300), double(i / 300)});
  EXPECT_EQ(tools.points().lasso.size(), StrokePoints::kLassoCapacity - 1);
  release(Kind::Lasso, {0, 0});
  ASSERT_TRUE(outcome.cutOut.has_value());
  EXPECT_EQ(outcome.cutOut->height(), 10000 / 300 + 1);  // rows of the points kept
}

TEST_F(LassoTest, IsRefusedUnlessTheWindowIsInItsNormalState) {
  ToolContext c = context();
  c.windowIsNormal = false;
  tools.press(Kind::Lasso, c, MouseButton::Left, 5, 5);
  tools.move(Kind::Lasso, c, 50, 5, true);
  tools.release(Kind::Lasso, c, MouseButton::Left, 50, 5);
  EXPECT_EQ(outcome.refusal, "Active window must be normal state for this action");
  EXPECT_FALSE(outcome.cutOut.has_value());
  EXPECT_FALSE(doc.pressFollowed);
}

}  // namespace
}  // namespace zefrin::test
