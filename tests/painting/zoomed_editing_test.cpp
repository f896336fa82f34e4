#include "painting/zoomed_editing.h"

#include <gtest/gtest.h>

#include "paint_tool_fixture.h"

namespace zefrin::test {
namespace {

using Kind = PaintToolKind;

TEST(ZoomedLinePixels, StepsAlongTheLongerAxisWithBothEnds) {
  struct Case {
    PointI a, b;
    std::vector<PointI> pixels;
  };
  const std::vector<Case> cases{
      {{2, 5}, {2, 3}, {{2, 3}, {2, 4}, {2, 5}}},                                  // vertical, either way
      {{4, 1}, {1, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},                          // horizontal, right to left
      {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},                  // shallow
      {{3, 0}, {0, 6}, {{0, 6}, {0, 5}, {1, 4}, {1, 3}, {2, 2}, {2, 1}, {3, 0}}},  // steep, upwards
      {{1, 1}, {1, 1}, {{1, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(zoomedLinePixels(c.a, c.b), c.pixels);
}

class ZoomedEditingTest : public PaintToolFixture {
 protected:
  ZoomedEditingTest() : PaintToolFixture(12, 8) {}
  RasterImage real{3, 2, pixelFromColour(kWhite)};  // shown 4 times enlarged
  ToolPhase<LinePhase> line;
  ZoomedEditor editor{real, 4, line};
};

TEST_F(ZoomedEditingTest, EraserSetsARealPixelInThePaintColourAndShowsItsSquare) {
  press(Kind::None, {0, 0});  // no tool: nothing happens
  ToolContext c = context();
  editor.press(Kind::Eraser, c, 5.9, 7.99);  // real pixel (1, 1)
  EXPECT_EQ(colourFromPixel(real.at(1, 1)), kBlack);
  EXPECT_EQ(asciiArt(real, kWhite), rows({"...", ".#."}));
  EXPECT_EQ(persistentArt(), rows({"............", "............", "............", "............", "....####....",
                                   "....####....", "....####....", "....####...."}));
  editor.move(Kind::Pen, c, 11, 1, false, false);  // no button held
  EXPECT_EQ(colourFromPixel(real.at(2, 0)), kWhite);
  editor.move(Kind::Pen, c, 11, 1, true, false);
  EXPECT_EQ(colourFromPixel(real.at(2, 0)), kBlack);
  EXPECT_EQ(doc.history().undoCount(), 0u) << "the enlarged copy is no step of its own";
}

TEST_F(ZoomedEditingTest, LinePreviewsSquaresAndDrawsTheSameRealPixelsOnRelease) {
  ToolContext c = context();
  editor.press(Kind::Line, c, 1, 1);
  editor.move(Kind::Line, c, 9, 1, false, true);
  EXPECT_EQ(persistentArt().find('#'), std::string::npos);
  EXPECT_EQ(screenArt().substr(0, 12), "############");
  editor.release(Kind::Line, c);
  EXPECT_EQ(asciiArt(real, kWhite), rows({"###", "..."}));
  EXPECT_EQ(persistentArt(), screenArt());
  EXPECT_EQ(persistentArt().substr(0, 12), "############");
  EXPECT_EQ(line.get(doc), LinePhase::None);
}

}  // namespace
}  // namespace zefrin::test
