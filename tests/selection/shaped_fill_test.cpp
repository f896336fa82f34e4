#include "selection/shaped_fill.h"

#include <gtest/gtest.h>

#include "document/selection_kind.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

class ShapedFillTest : public ::testing::Test {
 protected:
  // A 60 x 50 black document whose selection runs from (10, 5) to (50, 45), the end corner
  // excluded.
  ShapedFillTest() : state(services.services()), document(60, 50, rgb(0, 0, 0)) {
    document.setSelection(10, 5, 50, 45);  // 40 x 40
  }
  // A 2 x 2 picture: red, green over blue, white.
  static RasterImage quarters() {
    RasterImage image(2, 2);
    image.set(0, 0, pixelFromColour(rgb(255, 0, 0)));
    image.set(1, 0, pixelFromColour(rgb(0, 255, 0)));
    image.set(0, 1, pixelFromColour(rgb(0, 0, 255)));
    image.set(1, 1, pixelFromColour(rgb(255, 255, 255)));
    return image;
  }
  testing::TestServices services;
  ApplicationState state;
  ImageDocument document;
};

// Stretched 2 x 2 into 40 x 40, each source pixel covers a 20 x 20 block: x 10..29 and y 5..24 are
// red, x 30 starts green, y 25 starts blue; x 9, x 50 and y 45 lie outside and stay black.
TEST_F(ShapedFillTest, ARectangularSelectionTakesThePictureStretchedOverIt) {
  stretchIntoSelection(document, state, SelectionKind::Rectangular, quarters());
  const Picture& p = document.picture();
  EXPECT_EQ(p.getPixel(10, 5), rgb(255, 0, 0));
  EXPECT_EQ(p.getPixel(29, 24), rgb(255, 0, 0));
  EXPECT_EQ(p.getPixel(30, 24), rgb(0, 255, 0));
  EXPECT_EQ(p.getPixel(29, 25), rgb(0, 0, 255));
  EXPECT_EQ(p.getPixel(49, 44), rgb(255, 255, 255));
  EXPECT_EQ(p.getPixel(9, 5), rgb(0, 0, 0));
  EXPECT_EQ(p.getPixel(50, 44), rgb(0, 0, 0));
  EXPECT_EQ(p.getPixel(49, 45), rgb(0, 0, 0));
  // The whole fill counts as a single undo step.
  EXPECT_EQ(document.undoStepCount(), 1u);
  // Committed: clearing the drawings keeps it.
  document.picture().clearDrawings();
  EXPECT_EQ(document.picture().getPixel(10, 5), rgb(255, 0, 0));
}

TEST_F(ShapedFillTest, AShapedSelectionChangesOnlyTheInsideOfItsShape) {
  // A uniform source colour makes every pixel of that colour a changed one, so counting them
  // measures the shape's inside.
  stretchIntoSelection(document, state, SelectionKind::Shape, RasterImage(4, 4, pixelFromColour(rgb(9, 9, 9))));
  const Picture& p = document.picture();
  int32_t inside = 0, outside = 0;
  for (int32_t y = 5; y < 45; ++y)
    for (int32_t x = 10; x < 50; ++x) (p.getPixel(x, y) == rgb(9, 9, 9) ? inside : outside)++;
  EXPECT_GT(inside, 0);
  EXPECT_GT(outside, 0);  // the shape does not fill its box
  EXPECT_EQ(p.getPixel(30, 25), rgb(9, 9, 9));
  // Row 2 lies above the selection and must stay black across its full width.
  for (int32_t x = 0; x < 60; ++x) EXPECT_EQ(p.getPixel(x, 2), rgb(0, 0, 0));
}

}  // namespace
}  // namespace zefrin
