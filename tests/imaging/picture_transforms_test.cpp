#include "imaging/picture_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace zefrin {
namespace {

constexpr Pixel kBackground = 0xFF00FF00u;

// A picture from rows of letters: each letter is its own colour, '.' the
// background, so expectations read as pictures.
RasterImage letters(const std::vector<std::string>& rows) {
  RasterImage image(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  for (int32_t y = 0; y < image.height(); ++y)
    for (int32_t x = 0; x < image.width(); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      image.set(x, y, c == '.' ? kBackground : 0xFF000000u | static_cast<uint8_t>(c));
    }
  return image;
}

std::vector<std::string> lettersOf(const RasterImage& image) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < image.height(); ++y) {
    std::string row;
    for (int32_t x = 0; x < image.width(); ++x) {
      const Pixel p = image.at(x, y);
      row += p == kBackground ? '.' : static_cast<char>(p & 0xFF);
    }
    rows.push_back(row);
  }
  return rows;
}

// Distinct colours everywhere, so a misplaced pixel cannot hide.
RasterImage numbered(int32_t width, int32_t height) {
  RasterImage image(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) image.set(x, y, 0xFF000000u | static_cast<uint32_t>(y * width + x + 1));
  return image;
}

TEST(InclineTest, HorizontalShiftsTheTopLineBySAndTheBottomLineNot) {
  EXPECT_EQ(inclineHorizontalSize({100, 50}, 100), (TransformSize{200, 50}));
  const RasterImage wide = inclineHorizontal(numbered(100, 50), 100, kBackground);
  EXPECT_EQ(wide.at(100, 0), numbered(100, 50).at(0, 0));
  EXPECT_EQ(wide.at(99, 0), kBackground);
  EXPECT_EQ(wide.at(0, 49), numbered(100, 50).at(0, 49));

  // s = 4; offsets round(4 - 4y/2): 4, 2, 0.
  EXPECT_EQ(lettersOf(inclineHorizontal(letters({"abcd", "efgh", "ijkl"}), 100, kBackground)),
            (std::vector<std::string>{"....abcd", "..efgh..", "ijkl...."}));
}

TEST(InclineTest, VerticalMovesTheRightColumnDownBySAndZeroPercentCopies) {
  // s = 2; column offsets round(2x/2): 0, 1, 2.
  EXPECT_EQ(lettersOf(inclineVertical(letters({"abc", "def"}), 100, kBackground)),
            (std::vector<std::string>{"a..", "db.", ".ec", "..f"}));
  const RasterImage source = numbered(7, 5);
  EXPECT_EQ(inclineVertical(source, 0, kBackground), source);
  EXPECT_EQ(inclineHorizontal(source, 0, kBackground), source);
}

TEST(InclineTest, ResultIsWidenedWhereTheRuledSizeWouldCutTheShiftedLine) {
  // W = 3, p = 50: round(4.5) = 4 wide, but s = round(1.5) = 2 needs 5.
  EXPECT_EQ(inclineHorizontalSize({3, 3}, 50), (TransformSize{5, 3}));
  EXPECT_EQ(lettersOf(inclineHorizontal(letters({"abc", "def", "ghi"}), 50, kBackground)),
            (std::vector<std::string>{"..abc", ".def.", "ghi.."}));
  EXPECT_EQ(inclineVerticalSize({3, 3}, 50), (TransformSize{3, 5}));
  EXPECT_EQ(lettersOf(inclineVertical(letters({"abc", "def", "ghi"}), 50, kBackground)),
            (std::vector<std::string>{"a..", "db.", "gec", ".hf", "..i"}));
}

TEST(InclineTest, OnePixelSourcesAreShiftedAsTheFirstLineInsteadOfDividingByZero) {
  // A single line is the top line: it moves by s. A single column stays.
  EXPECT_EQ(lettersOf(inclineHorizontal(letters({"abc"}), 100, kBackground)), (std::vector<std::string>{"...abc"}));
  EXPECT_EQ(lettersOf(inclineVertical(letters({"a", "b", "c"}), 100, kBackground)),
            (std::vector<std::string>{"a", "b", "c", ".", ".", "."}));
  EXPECT_EQ(lettersOf(inclineHorizontal(letters({"a"}), 300, kBackground)), (std::vector<std::string>{"...a"}));
}

TEST(RotateTest, QuarterTurnsAreExact) {
  const RasterImage source = letters({"abc", "def"});
  EXPECT_EQ(lettersOf(rotate(source, 90, kBackground)), (std::vector<std::string>{"cf", "be", "ad"}));
  EXPECT_EQ(lettersOf(rotate(source, 180, kBackground)), (std::vector<std::string>{"fed", "cba"}));
  EXPECT_EQ(lettersOf(rotate(source, 270, kBackground)), (std::vector<std::string>{"da", "eb", "fc"}));
  EXPECT_EQ(rotate(source, 360, kBackground), source);
  EXPECT_EQ(rotate(source, 0, kBackground), source);

  // 40 x 30 turns into 30 x 40 with the source's top-right pixel at the top left;
  // tiles of the fast copy cover odd sizes too.
  const RasterImage big = numbered(40, 30);
  const RasterImage turned = rotate(big, 90, kBackground);
  ASSERT_EQ((TransformSize{turned.width(), turned.height()}), (TransformSize{30, 40}));
  EXPECT_EQ(turned.at(0, 0), big.at(39, 0));
  EXPECT_EQ(rotate(rotate(rotate(rotate(numbered(67, 45), 90, 0), 90, 0), 270, 0), 270, 0), numbered(67, 45));
}

// The quarter turns pixel by pixel against their definition, over sizes
// that end inside a 4 x 4 block or a 64 x 64 tile and ones with a single
// row or column.
TEST(RotateTest, QuarterTurnsMatchTheirDefinitionOnEverySize) {
  const std::vector<TransformSize> sizes{{1, 1},  {1, 9},  {9, 1},   {2, 3},   {4, 4},   {5, 7},
                                         {8, 12}, {13, 6}, {64, 64}, {67, 45}, {130, 71}};
  for (const TransformSize size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const RasterImage source = numbered(size.width, size.height);
    const RasterImage left = rotate(source, 90, kBackground), right = rotate(source, 270, kBackground);
    ASSERT_EQ((TransformSize{left.width(), left.height()}), (TransformSize{size.height, size.width}));
    ASSERT_EQ((TransformSize{right.width(), right.height()}), (TransformSize{size.height, size.width}));
    int32_t wrong = 0;
    for (int32_t y = 0; y < size.width; ++y)
      for (int32_t x = 0; x < size.height; ++x) {
        wrong += left.at(x, y) != source.at(size.width - 1 - y, x);
        wrong += right.at(x, y) != source.at(y, size.height - 1 - x);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(RotateTest, SizesFollowTheRule) {
  EXPECT_EQ(rotatedSize({100, 100}, 45), (TransformSize{141, 141}));
  EXPECT_EQ(rotatedSize({100, 100}, 360), (TransformSize{100, 100}));
  EXPECT_EQ(rotatedSize({40, 30}, 90), (TransformSize{30, 40}));
  EXPECT_EQ(rotatedSize({40, 30}, 180), (TransformSize{40, 30}));
  // e = 50, alpha = atan(0.75): 30 degrees gives round(50 cos(t - alpha)) x round(50 sin(t + alpha)).
  const double alpha = std::atan(0.75), t = 30 * 3.14159265359 / 180;
  EXPECT_EQ(rotatedSize({40, 30}, 30),
            (TransformSize{roundHalfEven(50 * std::cos(t - alpha)), roundHalfEven(50 * std::sin(t + alpha))}));
  // Every quadrant's formula gives the same box for the mirrored angle.
  for (int32_t degrees : {10, 100, 190, 280}) {
    const TransformSize size = rotatedSize({60, 20}, degrees);
    EXPECT_GT(size.width, 20) << degrees;
    EXPECT_GT(size.height, 20) << degrees;
  }
  // A 1 x 1 source has no diagonal; it still makes a picture of one pixel.
  EXPECT_EQ(rotatedSize({1, 1}, 45), (TransformSize{1, 1}));
}

TEST(RotateTest, GeneralAngleFillsTheWholeResultFromTheNearestSourcePixels) {
  // 3 x 3 by 45 degrees: each ring pixel takes its neighbour's colour one
  // step clockwise. The rule's own loop would reach only the centre here.
  EXPECT_EQ(lettersOf(rotate(letters({"abc", "def", "ghi"}), 45, kBackground)),
            (std::vector<std::string>{"bcf", "aei", "dgh"}));
  // A single pixel stays itself at every angle.
  EXPECT_EQ(lettersOf(rotate(letters({"a"}), 30, kBackground)), (std::vector<std::string>{"a"}));
  // Corners that no source pixel reaches are background.
  const RasterImage turned = rotate(numbered(100, 100), 45, kBackground);
  EXPECT_EQ(turned.at(0, 0), kBackground);
  EXPECT_EQ(turned.at(140, 140), kBackground);
  EXPECT_NE(turned.at(70, 70), kBackground);
}

// The rotation rule as a loop over steps (i, j) writing four pixels each, in
// its own order, with its trigonometry per step; writes outside the result
// are left out and the loop runs to max(cx, cy) so it reaches every pixel.
RasterImage rotateByTheLoop(const RasterImage& source, int32_t degrees) {
  const TransformSize size = rotatedSize({source.width(), source.height()}, degrees);
  RasterImage result(size.width, size.height, kBackground);
  const int32_t cx = size.width / 2, cy = size.height / 2, sx = source.width() / 2, sy = source.height() / 2;
  const int32_t n = std::max(cx, cy);
  const auto put = [&](int32_t x, int32_t y, int32_t fromX, int32_t fromY) {
    if (result.contains(x, y) && source.contains(fromX, fromY)) result.set(x, y, source.at(fromX, fromY));
  };
  for (int32_t i = 0; i <= n; ++i)
    for (int32_t j = 0; j <= n; ++j) {
      const double phi = i == 0 ? 1.5707964 : std::atan(static_cast<double>(j) / i);
      const double rho = std::sqrt(static_cast<double>(i * i + j * j));
      const double psi = degrees / 180.0 * 3.14159265359 + phi;
      const int32_t e = roundHalfEven(rho * std::cos(psi)), f = roundHalfEven(rho * std::sin(psi));
      put(cx + i, cy + j, sx + e, sy + f);
      put(cx - i, cy - j, sx - e, sy - f);
      put(cx + j, cy - i, sx + f, sy - e);
      put(cx - j, cy + i, sx - f, sy + e);
    }
  return result;
}

TEST(RotateTest, FastRotationPlacesEveryPixelAsTheRulesLoopDoes) {
  const std::vector<TransformSize> sizes{{5, 3}, {7, 7}, {10, 6}, {1, 4}, {2, 1}, {31, 17}, {16, 40}, {100, 37}};
  // 60 and 300 give cosines of one half: values that sit on halves.
  const std::vector<int32_t> angles{1, 30, 45, 60, 89, 91, 120, 135, 200, 269, 271, 300, 359};
  for (const TransformSize& size : sizes)
    for (int32_t degrees : angles) {
      const RasterImage source = numbered(size.width, size.height);
      EXPECT_EQ(rotate(source, degrees, kBackground), rotateByTheLoop(source, degrees))
          << size.width << " x " << size.height << " by " << degrees;
    }
}

TEST(RotateTest, OffersEventsOnceABandOfRowsNotPerRow) {
  int calls = 0;
  const RasterImage source = numbered(300, 200);
  const RasterImage turned = rotate(source, 33, kBackground, [&calls] { ++calls; });
  EXPECT_EQ(turned, rotate(source, 33, kBackground));
  const int32_t rows = turned.height();
  EXPECT_GE(calls, rows / 64);
  EXPECT_LE(calls, rows / 64 + 1);
}

TEST(ScaleTest, StretchesByNearestPixelAndMirrorsAsAsked) {
  const RasterImage source = letters({"ab", "cd"});
  EXPECT_EQ(lettersOf(scaledAndFlipped(source, 4, 2, FlipOrientation::Initial)),
            (std::vector<std::string>{"aabb", "ccdd"}));
  EXPECT_EQ(lettersOf(scaledAndFlipped(source, 2, 2, FlipOrientation::FlipHorizontal)),
            (std::vector<std::string>{"ba", "dc"}));
  EXPECT_EQ(lettersOf(scaledAndFlipped(source, 2, 4, FlipOrientation::FlipVertical)),
            (std::vector<std::string>{"cd", "cd", "ab", "ab"}));
  EXPECT_EQ(lettersOf(scaledAndFlipped(source, 1, 1, FlipOrientation::FlipBoth)), (std::vector<std::string>{"d"}));
  EXPECT_TRUE(scaledAndFlipped(source, 0, 5, FlipOrientation::Initial).empty());

  // 10 x 10 into 40 x 20: each source pixel becomes a 4 x 2 block.
  const RasterImage tenByTen = numbered(10, 10);
  const RasterImage stretched = scaledAndFlipped(tenByTen, 40, 20, FlipOrientation::Initial);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 40; ++x) ASSERT_EQ(stretched.at(x, y), tenByTen.at(x / 4, y / 2)) << x << "," << y;
}

TEST(TransformSizeTest, RefusesEmptyAndOversizedResults) {
  EXPECT_EQ(transformSizeProblem({100, 100}), "");
  EXPECT_EQ(transformSizeProblem({0, 5}), "The picture to make has no pixels.");
  EXPECT_NE(transformSizeProblem({40000, 10}).find("too large (40000 x 10 pixels)"), std::string::npos);
  EXPECT_NE(transformSizeProblem({20000, 20000}), "");
  EXPECT_EQ(inclineHorizontalSize({16384, 10}, 300), (TransformSize{65536, 10}));
}

}  // namespace
}  // namespace zefrin
