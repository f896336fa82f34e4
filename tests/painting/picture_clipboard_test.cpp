/*
 * Checks copying a selection out of a picture and pasting pictures back: with a transparent
 * colour, alpha-blended, at their own size, stretched to the selection, masked to a shape outline,
 * and combined colour by colour with pasteAndAdd. The fixture gives every pixel of a 60 x 40
 * picture its own colour rgb(4x, 6y, 9), so any misplaced pixel changes a compared value.
 * pixelsChanged counts differences between the current persistent raster and a snapshot taken
 * before an operation; the snapshot must be the same size as the picture.
 */
#include "painting/picture_clipboard.h"

#include <gtest/gtest.h>

#include <utility>

#include "document/selection_kind.h"
#include "raster/region.h"
#include "selection/shape_outline.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

// Serves both as the picture's background, which fills copied areas outside the picture or
// outline, and as the transparent colour in pastes.
constexpr Colour kWhite = 0xFFFFFF;

class PictureClipboardTest : public ::testing::Test {
 protected:
  // A picture whose every pixel has its own colour.
  PictureClipboardTest() : document(60, 40, kWhite) {
    for (int32_t y = 0; y < document.height(); ++y)
      for (int32_t x = 0; x < document.width(); ++x) document.picture().setPixel(x, y, rgb(x * 4, y * 6, 9));
    document.picture().commit();
  }
  // Compares every pixel, so it also catches writes outside the selection.
  int32_t pixelsChanged(const RasterImage& before) const {
    int32_t changed = 0;
    const RasterImage& now = document.picture().persistentRaster();
    for (int32_t y = 0; y < now.height(); ++y)
      for (int32_t x = 0; x < now.width(); ++x) changed += now.at(x, y) != before.at(x, y) ? 1 : 0;
    return changed;
  }

  testing::TestServices services;
  ApplicationState state{services.services()};
  ImageDocument document;
};

TEST_F(PictureClipboardTest, RectangularCopyIsTheSameWhicheverWayTheSelectionWasDragged) {
  document.setSelection(10, 5, 30, 20);
  // The corners (10,5) and (30,20) give a 20 x 15 copy whose (0,0) is picture pixel (10,5) =
  // rgb(40, 30, 9) and whose (19,14) is (29,19).
  const std::optional<RasterImage> forwards = pictureToCopy(document, state, SelectionKind::Rectangular);
  document.setSelection(30, 20, 10, 5);
  const std::optional<RasterImage> backwards = pictureToCopy(document, state, SelectionKind::Rectangular);
  ASSERT_TRUE(forwards.has_value());
  EXPECT_EQ(forwards->width(), 20);
  EXPECT_EQ(forwards->height(), 15);
  EXPECT_EQ(forwards->at(0, 0), pixelFromColour(rgb(40, 30, 9)));
  EXPECT_EQ(forwards->at(19, 14), pixelFromColour(rgb(29 * 4, 19 * 6, 9)));
  EXPECT_EQ(forwards, backwards);
}

TEST_F(PictureClipboardTest, EmptySelectionCopiesNothingAndASelectionPastTheEdgeCopiesBackground) {
  document.setSelection(10, 5, 10, 20);
  // Equal left and right x make a zero-width selection, so nothing is copied.
  EXPECT_FALSE(pictureToCopy(document, state, SelectionKind::Rectangular).has_value());
  document.setSelection(50, 30, 70, 50);
  // A 20 x 20 box from (50,30): copy (0,0) is picture (50,30) = rgb(200, 180, 9), while copy
  // (15,15) maps to (65,45), outside the 60 x 40 picture, and comes back as background.
  const std::optional<RasterImage> copy = pictureToCopy(document, state, SelectionKind::Rectangular);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->at(0, 0), pixelFromColour(rgb(200, 180, 9)));
  EXPECT_EQ(copy->at(15, 15), pixelFromColour(kWhite));
}

TEST_F(PictureClipboardTest, ShapedCopyIsTheOutlinesBoxWithBackgroundOutsideIt) {
  document.setSelection(5, 5, 45, 35);
  const std::vector<PointI> outline = buildShapeOutline(state, SelectionKind::Shape, 40, 30, 5, 5, 40);
  const Region inside = Region::polygon(outline);
  const RectI box = inside.boundingBox();
  const std::optional<RasterImage> copy = pictureToCopy(document, state, SelectionKind::Shape);
  ASSERT_TRUE(copy.has_value());
  int32_t minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (const PointI& p : outline) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // The copy spans the outline's extreme points inclusive, hence the +1.
  EXPECT_EQ(copy->width(), maxX - minX + 1);
  EXPECT_EQ(copy->height(), maxY - minY + 1);
  int32_t outsideChecked = 0, insideChecked = 0;
  for (int32_t y = minY; y <= maxY; ++y)
    for (int32_t x = minX; x <= maxX; ++x) {
      const Pixel got = copy->at(x - minX, y - minY);
      if (inside.contains(x, y)) {
        ASSERT_EQ(got, document.picture().persistentRaster().at(x, y)) << x << "," << y;
        ++insideChecked;
      } else {
        ASSERT_EQ(got, pixelFromColour(kWhite)) << x << "," << y;
        ++outsideChecked;
      }
    }
  // More than a third of the box inside the outline shows the shape is not a thin sliver, so the
  // inside check means something.
  EXPECT_GT(insideChecked, box.width() * box.height() / 3);
  EXPECT_GT(outsideChecked, 0);
}

TEST_F(PictureClipboardTest, TransparentPasteChangesOnlyTheOpaquePixels) {
  RasterImage pasted(3, 3, pixelFromColour(kWhite));
  pasted.set(1, 1, pixelFromColour(0x123456));
  document.setSelection(20, 10, 40, 30);
  const RasterImage before = std::as_const(document.picture()).persistentRaster();
  document.picture().forgetChangedArea();
  // Only the centre of the 3 x 3 paste differs from the transparent colour, so exactly one pixel,
  // at (21,11), changes.
  pasteWithTransparentColour(document, pasted, kWhite);
  EXPECT_EQ(pixelsChanged(before), 1);
  EXPECT_EQ(document.picture().changedArea(), (RectI{20, 10, 23, 13}));  // undo compares there, not everywhere
  EXPECT_EQ(document.picture().getPixel(21, 11), Colour{0x123456});
  // Beyond the picture's edge nothing is written and nothing breaks.
  document.setSelection(59, 39, 60, 40);
  // From (59,39) only the paste's top-left pixel falls inside the picture.
  pasteWithTransparentColour(document, RasterImage(5, 5, pixelFromColour(0x010203)), kWhite);
  EXPECT_EQ(document.picture().getPixel(59, 39), Colour{0x010203});
}

TEST_F(PictureClipboardTest, AlphaBlendOfZeroKeepsThePictureAnd250IsAlmostAllSource) {
  const RasterImage pasted(10, 10, pixelFromColour(rgb(255, 0, 0)));
  document.setSelection(0, 0, 20, 20);
  const RasterImage before = document.picture().persistentRaster();
  pasteAlphaBlended(document, pasted, 0);
  EXPECT_EQ(pixelsChanged(before), 0);
  // 100 changed pixels for a 20 x 20 selection show the blend covers the pasted picture's 10 x 10,
  // not the selection.
  pasteAlphaBlended(document, pasted, 250);
  EXPECT_EQ(pixelsChanged(before), 100);
  const Colour blended = document.picture().getPixel(0, 0);  // over rgb(0, 0, 9)
  // Picture (0,0) is rgb(0, 0, 9): red weighs 250 of 255 for the source, giving (63750 + 127) /
  // 255 = 250; blue weighs the picture's 9 by 5, giving (45 + 127) / 255 = 0.
  EXPECT_EQ(redOf(blended), (255 * 250 + 127) / 255);
  EXPECT_EQ(blueOf(blended), (9 * 5 + 127) / 255);
}

TEST_F(PictureClipboardTest, FixedAndFreeSizes) {
  RasterImage pasted(10, 10, pixelFromColour(0x0000FF));
  pasted.set(9, 9, pixelFromColour(0x00FF00));
  document.setSelection(10, 10, 50, 30);  // 40 x 20
  const RasterImage before = document.picture().persistentRaster();
  pasteAtOwnSize(document, pasted);
  EXPECT_EQ(pixelsChanged(before), 100);
  // The paste's corner (9,9) lands at selection origin (10,10) plus 9.
  EXPECT_EQ(document.picture().getPixel(19, 19), Colour{0x00FF00});

  pasteStretchedToSelection(document, pasted);
  // Stretching 10 x 10 onto 40 x 20 makes each source pixel a 4 x 2 block, covering all 800
  // selected pixels including those pasted before.
  EXPECT_EQ(pixelsChanged(before), 40 * 20);
  EXPECT_EQ(document.picture().getPixel(10, 10), Colour{0x0000FF});
  // The last source pixel became a 4 x 2 block in the bottom-right corner.
  EXPECT_EQ(document.picture().getPixel(46, 28), Colour{0x00FF00});
  EXPECT_EQ(document.picture().getPixel(49, 29), Colour{0x00FF00});
  // x 45 belongs to the ninth column's block (x 42..45), so it stays blue.
  EXPECT_EQ(document.picture().getPixel(45, 29), Colour{0x0000FF});
}

TEST_F(PictureClipboardTest, ShapedPasteChangesOnlyPixelsInsideTheOutline) {
  document.setSelection(5, 5, 45, 35);
  const Region inside = Region::polygon(buildShapeOutline(state, SelectionKind::Shape, 40, 30, 5, 5, 40));
  const RasterImage before = std::as_const(document.picture()).persistentRaster();
  document.picture().forgetChangedArea();
  pasteIntoShape(document, state, SelectionKind::Shape, RasterImage(4, 3, pixelFromColour(0xABCDEF)));
  EXPECT_EQ(document.picture().changedArea(), (RectI{5, 5, 45, 35}));
  int32_t changedInside = 0;
  for (int32_t y = 0; y < document.height(); ++y)
    for (int32_t x = 0; x < document.width(); ++x) {
      const bool changed = document.picture().persistentRaster().at(x, y) != before.at(x, y);
      // A pixel may change only where it is inside the outline and also inside the selection
      // rectangle.
      const bool mayChange = inside.contains(x, y) && x >= 5 && x < 45 && y >= 5 && y < 35;
      ASSERT_EQ(changed, mayChange) << x << "," << y;
      changedInside += changed ? 1 : 0;
    }
  EXPECT_GT(changedInside, 300);
  // After a shaped paste the base and the persistent raster are expected to be equal.
  EXPECT_EQ(document.picture().base(), document.picture().persistentRaster());
}

TEST_F(PictureClipboardTest, ShapedPasteWithARectangularSelectionFillsTheRectangleAndRefusesAnEmptyOne) {
  const RasterImage pasted(4, 3, pixelFromColour(0xABCDEF));
  // With and without a stored free-form outline of an earlier selection.
  for (const int32_t storedWidth : {0, 30}) {
    SCOPED_TRACE(storedWidth);
    state.storedOutlineSize.width = storedWidth;
    state.storedOutlineSize.height = storedWidth;
    // Reversed corners still give the 20 x 15 rectangle from (10,5).
    document.setSelection(30, 20, 10, 5);
    const RasterImage before = document.picture().persistentRaster();
    EXPECT_TRUE(pasteIntoShape(document, state, SelectionKind::Rectangular, pasted));
    EXPECT_EQ(pixelsChanged(before), 20 * 15);
    EXPECT_EQ(document.picture().getPixel(10, 5), Colour{0xABCDEF});
    EXPECT_EQ(document.picture().getPixel(29, 19), Colour{0xABCDEF});
    // Restores the picture so the next round starts from the same pixels.
    document.picture().load(before);
  }
  document.setSelection(10, 5, 10, 20);
  const RasterImage before = document.picture().persistentRaster();
  EXPECT_FALSE(pasteIntoShape(document, state, SelectionKind::Rectangular, pasted));
  EXPECT_EQ(pixelsChanged(before), 0);
}

TEST(PasteAndAddTest, CombinesTheSelectionWithTheWholeClipboardPicture) {
  testing::TestServices services;
  const ProcessingContext context{services.progress, services.clock, nullptr, 1};
  ImageDocument document(10, 8, kWhite);
  document.picture().fillRect(RectI{0, 0, 10, 8}, rgb(10, 20, 30));
  document.setSelection(2, 3, 6, 7);
  const RasterImage pasted(4, 4, pixelFromColour(rgb(1, 2, 250)));
  ASSERT_TRUE(pasteAndAdd(document, pasted, CombineSettings{}, context).ok());
  // Default settings add per channel: 10 + 1, 20 + 2, and 30 + 250 = 280, which is held at 255.
  EXPECT_EQ(document.picture().getPixel(2, 3), rgb(11, 22, 255));  // limited to 255
  EXPECT_EQ(document.picture().getPixel(5, 6), rgb(11, 22, 255));
  // (1,3) and (6,6) lie just outside the selection, which covers x 2..5 and y 3..6.
  EXPECT_EQ(document.picture().getPixel(1, 3), rgb(10, 20, 30));
  EXPECT_EQ(document.picture().getPixel(6, 6), rgb(10, 20, 30));
  EXPECT_TRUE(document.isDirty());
  EXPECT_EQ(document.picture().base(), document.picture().persistentRaster());

  CombineSettings darker;
  darker.mode = CombineMode::Darkest;
  ASSERT_TRUE(pasteAndAdd(document, RasterImage(4, 4, pixelFromColour(rgb(0, 0, 0))), darker, context).ok());
  // Darkest keeps the smaller channel, so black wins inside the selection and (0,0) outside it
  // keeps its colour.
  EXPECT_EQ(document.picture().getPixel(3, 4), rgb(0, 0, 0));
  EXPECT_EQ(document.picture().getPixel(0, 0), rgb(10, 20, 30));
}

}  // namespace
}  // namespace zefrin
