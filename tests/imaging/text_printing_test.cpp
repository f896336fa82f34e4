/*
 * Tests printText and its helpers with a fake painter that records where it draws, strokes and
 * fills, plus a recording progress sink and a fake clock. placeText sets the text's box within the
 * selection as percentages of the free space. The tests cover the background box, outlined text,
 * texture fills that stretch or tile the texture over the letters' box, and reading the placement
 * and border-width entries.
 */
#include "imaging/text_printing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "support/fake_clock.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

// Letters 8 pixels wide and 12 high; the letters' outlines lie 1 pixel
// inside the text's box. Drawing marks the box's top-left pixel; filling
// keeps what it was handed.
class FakeTextPainter final : public TextPainter {
 public:
  // At 8 pixels per character, "abcd" measures 32 x 12.
  TextSize measure(const TextFont&, std::string_view text) override {
    return TextSize{8 * static_cast<int32_t>(text.size()), 12};
  }
  void draw(RasterImage& target, const TextFont&, std::string_view, PointI at, Colour colour) override {
    drawnAt = at;
    target.set(at.x, at.y, pixelFromColour(colour));
  }
  void strokeOutline(RasterImage&, const TextFont&, std::string_view, PointI at, Colour, int32_t width) override {
    strokedAt = at;
    strokeWidth = width;
  }
  // Insetting by 1 pixel on each side, text placed at (10, 20) gives the bounds {11, 21, 41, 31}.
  RectI outlineBounds(const TextFont& font, std::string_view text, PointI at) override {
    const TextSize size = measure(font, text);
    return RectI{at.x + 1, at.y + 1, at.x + size.width - 1, at.y + size.height - 1};
  }
  void fillLetters(RasterImage&, const TextFont&, std::string_view, PointI, const RasterImage& image,
                   const RectI& box) override {
    fill = image;
    fillBox = box;
  }
  std::optional<PointI> drawnAt, strokedAt;
  int32_t strokeWidth = 0;
  std::optional<RasterImage> fill;
  RectI fillBox{};
};

class TextPrintingTest : public ::testing::Test {
 protected:
  // Every print uses the same text, "abcd", so the box is always 32 x 12.
  PrintResult print(const TextStyle& style, TextPlacement placement, const PixelBuffer* texture = nullptr) {
    return printText(picture, selection, "abcd", style, placement, texture, painter, progress, clock);
  }
  Picture picture{300, 200, rgb(0, 0, 0)};
  SelectionArea selection{200, 100, 10, 20};  // width, height, left, top
  FakeTextPainter painter;
  testing::RecordingProgress progress;
  testing::FakeClock clock;
};

TEST_F(TextPrintingTest, PercentagesPlaceTheTextsBoxWithinTheSelection) {
  // The box is 32 x 12; {horizontal, vertical, x, y}.
  const double cases[][4] = {{50, 50, 94, 64}, {0, 0, 10, 20}, {100, 100, 178, 108}, {25, 75, 52, 86}};
  for (const auto& c : cases) {
    EXPECT_EQ(placeText(selection, TextSize{32, 12}, TextPlacement{c[0], c[1]}),
              (PointI{static_cast<int32_t>(c[2]), static_cast<int32_t>(c[3])}))
        << c[0] << "%, " << c[1] << "%";
  }
  // 0.5 pixels round to the even neighbour.
  EXPECT_EQ(placeText(SelectionArea{33, 13, 0, 0}, TextSize{32, 12}, TextPlacement{50, 50}), (PointI{0, 0}));
}

TEST_F(TextPrintingTest, TheBackgroundBoxCoversExactlyTheTextsBox) {
  TextStyle style;
  style.background = true;
  style.backgroundColour = rgb(1, 2, 3);
  picture.state().rasterMode = raster_mode::kXorPen;  // the caller's settings come back afterwards
  EXPECT_EQ(print(style, TextPlacement{0, 0}), PrintResult::Printed);
  const Pixel box = pixelFromColour(rgb(1, 2, 3));
  // The box runs from (10, 20) to (41, 31) inclusive, 32 x 12; (42, 31) and (41, 32) lie just
  // outside it.
  EXPECT_EQ(picture.getPixel(11, 20), colourFromPixel(box));
  EXPECT_EQ(picture.getPixel(41, 31), colourFromPixel(box));
  EXPECT_EQ(picture.getPixel(42, 31), rgb(0, 0, 0));
  EXPECT_EQ(picture.getPixel(41, 32), rgb(0, 0, 0));
  EXPECT_EQ(picture.getPixel(10, 20), style.textColour);  // the text drawn over it
  EXPECT_EQ(picture.state().rasterMode, raster_mode::kXorPen);
}

TEST_F(TextPrintingTest, WithoutBackgroundOnlyTheTextIsDrawn) {
  // With no background, the pixel next to the text's origin stays black and the text is drawn at
  // the placed point.
  print(TextStyle{}, TextPlacement{0, 0});
  EXPECT_EQ(picture.getPixel(11, 20), rgb(0, 0, 0));
  EXPECT_EQ(painter.drawnAt, (PointI{10, 20}));
}

TEST_F(TextPrintingTest, OutlinesAreStrokedWithTheBorderWidth) {
  TextStyle style;
  style.kind = TextKind::Outline;
  style.borderWidth = 3;
  print(style, TextPlacement{50, 50});
  // The outline is stroked at the same point a plain text would be drawn at, and draw is never
  // called.
  EXPECT_EQ(painter.strokedAt, (PointI{94, 64}));
  EXPECT_EQ(painter.strokeWidth, 3);
  EXPECT_FALSE(painter.drawnAt);
}

TEST_F(TextPrintingTest, TextureFillWithoutATextureDrawsOnlyTheBackground) {
  TextStyle style;
  style.kind = TextKind::TextureFill;
  style.background = true;
  PixelBuffer empty;
  // An empty texture still lets the background be painted, but the call reports NoTexture and
  // fillLetters is never reached.
  EXPECT_EQ(print(style, TextPlacement{0, 0}, &empty), PrintResult::NoTexture);
  EXPECT_EQ(picture.getPixel(11, 21), style.backgroundColour);
  EXPECT_FALSE(painter.fill);
}

TEST_F(TextPrintingTest, AOneByOneMatrixStretchesOneTextureOverTheLettersBox) {
  PixelBuffer texture;
  ASSERT_TRUE(texture.create(2, 2));
  RasterImage corners(2, 2);
  corners.set(0, 0, pixelFromColour(rgb(255, 0, 0)));
  corners.set(1, 1, pixelFromColour(rgb(0, 0, 255)));
  // The top-left corner is red and the bottom-right is blue; the other two corners stay black.
  texture.loadFrom(corners, 0, 0);
  TextStyle style;
  style.kind = TextKind::TextureFill;
  style.matrix = MatrixSize{1, 1};
  print(style, TextPlacement{0, 0}, &texture);
  ASSERT_TRUE(painter.fill);
  // The fill box is the letters' outline bounds, and the fill image is 41 - 11 = 30 wide and 31 -
  // 21 = 10 high.
  EXPECT_EQ(painter.fillBox, (RectI{11, 21, 41, 31}));
  EXPECT_EQ(painter.fill->width(), 30);
  EXPECT_EQ(painter.fill->height(), 10);
  // One copy: the bottom line starts with the texture's bottom-left pixel,
  // the top line is nearly all the texture's top line.
  EXPECT_EQ(painter.fill->at(0, 9), pixelFromColour(rgb(0, 0, 0)));
  EXPECT_GT(redOf(colourFromPixel(painter.fill->at(0, 0))), 200);
  // Halfway down, the red has faded, so the texture is blended as it is stretched rather than
  // copied pixel by pixel.
  EXPECT_LT(redOf(colourFromPixel(painter.fill->at(0, 5))), 200);

  // A 3 x 2 matrix repeats the texture every 10 x 5 pixels.
  style.matrix = MatrixSize{3, 2};
  print(style, TextPlacement{0, 0}, &texture);
  ASSERT_TRUE(painter.fill);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(painter.fill->at(x, y), painter.fill->at(x + 20, y + 5));
}

TEST_F(TextPrintingTest, DefaultMatrixCoversTheTextsBox) {
  // Enough tiles to cover the box: 250 / 100 rounds up to 3 columns, and 40 / 20 gives 2 rows. A
  // zero-width text yields no matrix.
  const auto matrix = matrixCoveringText(TextSize{250, 40}, 100, 20);
  ASSERT_TRUE(matrix);
  EXPECT_EQ(matrix->columns, 3);
  EXPECT_EQ(matrix->rows, 2);
  EXPECT_FALSE(matrixCoveringText(TextSize{0, 40}, 100, 20));
}

TEST(TextBoxes, PlacementAndBorderWidthAreRefusedWhenTheyAreNoUsableNumber) {
  std::string problem;
  // A comma serves as the decimal mark, and spaces around a number are allowed.
  const auto placement = readTextPlacement("12,5", " 100", problem);
  ASSERT_TRUE(placement);
  EXPECT_DOUBLE_EQ(placement->horizontal, 12.5);
  EXPECT_DOUBLE_EQ(placement->vertical, 100);
  // Each refusal must leave a problem text: for an empty box, a non-number, a value over 100 or a
  // negative value.
  for (const auto& [h, v] : {std::tuple{"", "50"}, {"abc", "50"}, {"50", "101"}, {"-1", "50"}}) {
    problem.clear();
    EXPECT_FALSE(readTextPlacement(h, v, problem)) << h << "|" << v;
    EXPECT_FALSE(problem.empty());
  }
  EXPECT_EQ(readBorderWidth("3", problem), 3);
  // A border width of 0 is refused just as a non-number is.
  EXPECT_FALSE(readBorderWidth("0", problem));
  EXPECT_FALSE(readBorderWidth("x", problem));
}

}  // namespace
}  // namespace zefrin
