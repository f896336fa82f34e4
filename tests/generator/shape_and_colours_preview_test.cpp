/*
 * Checks two preview generators against default or lightly changed generation settings.
 * ShapePreview turns settings and a canvas size into three stacked boxes, each with a frame, a
 * line width and contour points. ColoursPreview renders a fixed-size raster from settings and a
 * colour set. The shape fixture builds its preview from test services and gives every test a fresh
 * default GenerationSettings to edit before calling boxes().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "generator/colours_preview.h"
#include "generator/shape_preview.h"
#include "document/image_document.h"
#include "raster/picture.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

class ShapePreviewTest : public ::testing::Test {
 protected:
  ShapePreviewTest() : preview(services.services()) {}
  testing::TestServices services;
  ShapePreview preview;
  GenerationSettings settings;
};

TEST_F(ShapePreviewTest, ThreeBoxesStackedWithEachLineInsideItsBox) {
  // W 300, H 240: b = 60, c = 15, a = 290.
  const auto boxes = preview.boxes(settings, 300, 240);
  // The frames follow from the expected values: each is inset 5 from the 300-wide sides (5..295)
  // and is 60 tall. Tops step by 75, which is 60 plus a 15 gap: 15, 90, 165. That leaves 15 below
  // the last bottom at 225.
  EXPECT_EQ(boxes[0].frame, (RectI{5, 15, 295, 75}));
  EXPECT_EQ(boxes[1].frame, (RectI{5, 90, 295, 150}));
  EXPECT_EQ(boxes[2].frame, (RectI{5, 165, 295, 225}));
  // Box 0 is drawn with width 3 and box 1 with width 1; the third box's width is not pinned here.
  EXPECT_EQ(boxes[0].lineWidth, 3);
  EXPECT_EQ(boxes[1].lineWidth, 1);
  for (const ShapePreviewBox& box : boxes) {
    // The bound on the point count keeps an empty or near-empty contour from passing the bounds
    // checks below without drawing anything.
    ASSERT_GT(box.points.size(), 40u);
    for (const PointI& p : box.points) {
      // One pixel of slack on every side lets a contour touch or straddle its frame line without
      // failing.
      EXPECT_GE(p.x, box.frame.left - 1);
      EXPECT_LE(p.x, box.frame.right + 1);
      EXPECT_GE(p.y, box.frame.top - 1);
      EXPECT_LE(p.y, box.frame.bottom + 1);
    }
  }
}

TEST_F(ShapePreviewTest, EachComponentBoxShowsThatComponentAlone) {
  // With an empty second component the combined contour is the first one,
  // one box lower; the second component's box is then a plain rectangle.
  settings.firstShape = 3;
  settings.secondShape = 0;
  settings.secondShapeParameter1 = settings.secondShapeParameter2 = settings.secondShapeParameter3 = 0;
  const auto boxes = preview.boxes(settings, 300, 240);
  ASSERT_EQ(boxes[0].points.size(), boxes[1].points.size());
  for (size_t i = 0; i < boxes[0].points.size(); ++i) {
    EXPECT_EQ(boxes[0].points[i].x, boxes[1].points[i].x);
    // 75 is the step between box tops (90 - 15), so box 1 holds box 0's points moved exactly one
    // box down.
    EXPECT_EQ(boxes[0].points[i].y + 75, boxes[1].points[i].y);
  }
  // Every point of the third box lies on row 165 or row 225, the top and bottom of its frame, and
  // both rows occur.
  std::set<int32_t> rectangleRows;
  for (const PointI& p : boxes[2].points) rectangleRows.insert(p.y);
  EXPECT_EQ(rectangleRows, (std::set<int32_t>{165, 225}));
}

TEST_F(ShapePreviewTest, RotationDistortionAndOrientationReachTheCombinedContour) {
  const auto plain = preview.boxes(settings, 300, 240);
  GenerationSettings rotated = settings;
  rotated.rotationDegrees = 150;
  // Each setting is changed alone from the defaults, so a difference in box 0 shows that this one
  // setting reaches the combined contour.
  EXPECT_NE(preview.boxes(rotated, 300, 240)[0].points, plain[0].points);
  GenerationSettings distorted = settings;
  distorted.distortion = 80;
  EXPECT_NE(preview.boxes(distorted, 300, 240)[0].points, plain[0].points);
  GenerationSettings across = settings;
  across.columnsLeftToRight = 0;
  EXPECT_NE(preview.boxes(across, 300, 240)[0].points, plain[0].points);
}

// The background colour goes through a 1 x 1 ImageDocument, so it is compared in the same pixel
// form the document stores, not converted separately here.
int32_t pixelsNotOf(const RasterImage& image, Colour background) {
  int32_t count = 0;
  ImageDocument reference(1, 1, background);
  const Pixel backgroundPixel = reference.picture().persistentRaster().at(0, 0);
  for (int32_t y = 0; y < image.height(); ++y) {
    // The bool from != adds 0 or 1 for each pixel.
    for (int32_t x = 0; x < image.width(); ++x) count += image.at(x, y) != backgroundPixel;
  }
  return count;
}

TEST(ColoursPreview, DrawsTheWholePictureWithTheGivenColoursAndRasterMode) {
  ColoursPreview preview;
  GenerationSettings settings;
  ColourSet colours;
  const RasterImage first = preview.render(settings, colours);
  ASSERT_EQ(first.width(), ColoursPreview::kWidth);
  ASSERT_EQ(first.height(), ColoursPreview::kHeight);
  // More than 1000 pixels off the background shows that a picture was actually drawn, not just a
  // cleared canvas.
  EXPECT_GT(pixelsNotOf(first, settings.backgroundColour), 1000);

  ColourSet single;
  single.makeSingle(0x00FFFF);
  const RasterImage yellow = preview.render(settings, single);
  // A std::set of every pixel counts the distinct values, which needs Pixel to be ordered.
  std::set<Pixel> shades(yellow.data(), yellow.data() + yellow.width() * yellow.height());
  EXPECT_EQ(shades.size(), 2u);  // background and the one colour

  GenerationSettings inverted = settings;
  inverted.rasterMode = raster_mode::kNot;  // inverts where the pen goes
  const RasterImage other = preview.render(inverted, colours);
  // The whole rasters are compared, so any pixel changed by the inverting mode is enough.
  EXPECT_NE(std::vector<Pixel>(other.data(), other.data() + other.width() * other.height()),
            std::vector<Pixel>(first.data(), first.data() + first.width() * first.height()));
}

TEST(ColoursPreview, ARandomPatternIsTheSameEachTimeSoThePreviewDoesNotFlicker) {
  ColoursPreview preview;
  GenerationSettings settings;
  settings.pattern = 0;
  settings.patternParameter1 = 200;
  const ColourSet colours;
  const RasterImage a = preview.render(settings, colours);
  // The same preview object renders twice, so equal bytes show that a random pattern is reproduced
  // on each render rather than carried on from the last one.
  const RasterImage b = preview.render(settings, colours);
  EXPECT_TRUE(std::equal(a.data(), a.data() + a.width() * a.height(), b.data()));
}

}  // namespace
}  // namespace zefrin
