#include "qt/qt_text_painter.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <set>

namespace zefrin {
namespace {

// Fonts need an application object; one lives for the rest of the tests.

constexpr Pixel kPaper = 0xFF000000u;

class QtTextPainterTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureFontEngine(); }
  QtTextPainter painter;
  RasterImage raster{300, 150, kPaper};
};

TEST_F(QtTextPainterTest, TextIsDrawnInsideItsBoxAntiAliased) {
  const TextFont font{"Arial", 36};
  const TextSize size = painter.measure(font, "Zefrin");
  ASSERT_GT(size.width, 50);
  EXPECT_EQ(size.height, painter.measure(font, "..").height);  // the font's line height, whatever the letters
  painter.draw(raster, font, "Zefrin", PointI{20, 30}, rgb(255, 255, 255));
  std::set<Pixel> shades;
  for (int32_t y = 0; y < raster.height(); ++y)
    for (int32_t x = 0; x < raster.width(); ++x) {
      if (raster.at(x, y) == kPaper) continue;
      shades.insert(raster.at(x, y));
      ASSERT_TRUE(x >= 20 && x < 20 + size.width + 2 && y >= 30 && y < 30 + size.height) << x << "," << y;
    }
  EXPECT_TRUE(shades.count(0xFFFFFFFFu));
  EXPECT_GT(shades.size(), 5u);  // edge pixels in between: anti-aliased
}

TEST_F(QtTextPainterTest, AnOutlineLeavesTheInsideOfTheLettersAlone) {
  const TextFont font{"Arial", 72};
  painter.draw(raster, font, "I", PointI{10, 0}, rgb(255, 255, 255));
  const RectI stem = painter.outlineBounds(font, "I", PointI{10, 0});
  ASSERT_FALSE(stem.empty());
  const int32_t cx = (stem.left + stem.right) / 2, cy = (stem.top + stem.bottom) / 2;
  ASSERT_EQ(raster.at(cx, cy), 0xFFFFFFFFu);  // the stem is wide enough to have an inside

  RasterImage outlined(300, 150, kPaper);
  painter.strokeOutline(outlined, font, "I", PointI{10, 0}, rgb(255, 0, 0), 3);
  EXPECT_EQ(outlined.at(cx, cy), kPaper);
  EXPECT_EQ(outlined.at(stem.left, cy), 0xFFFF0000u);  // on the outline, fully covered by 3 pixels
}

TEST_F(QtTextPainterTest, FillingChangesOnlyTheInsideOfTheLetters) {
  const TextFont font{"Arial", 72};
  const RectI box = painter.outlineBounds(font, "O", PointI{10, 0});
  RasterImage fill(box.width(), box.height(), 0xFF00FF00u);
  painter.fillLetters(raster, font, "O", PointI{10, 0}, fill, box);
  const int32_t cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  EXPECT_EQ(raster.at(cx, cy), kPaper);                 // the hole of the O
  EXPECT_EQ(raster.at(box.left - 1, cy), kPaper);       // outside the box
  EXPECT_EQ(raster.at(box.left + 4, cy), 0xFF00FF00u);  // the ring
}

TEST_F(QtTextPainterTest, AMissingFamilyFallsBackToTheSansSerifFace) {
  QFont sans(QStringLiteral("sans-serif"));
  sans.setStyleHint(QFont::SansSerif);
  EXPECT_EQ(QFontInfo(qtFont(TextFont{"No Such Family Zefrin", 12})).family(), QFontInfo(sans).family());
  if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
    EXPECT_EQ(QFontInfo(qtFont(TextFont{"Arial", 12})).family(), QStringLiteral("Liberation Sans"));
  }
}

}  // namespace
}  // namespace zefrin
