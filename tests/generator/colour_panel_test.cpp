/*
 * Checks the colour panel's helpers: the mapping between piece lengths and bar positions, the
 * scrolling swatch row, and the check on count text.
 */
#include "generator/colour_panel.h"

#include <gtest/gtest.h>

namespace zefrin {
namespace {

TEST(ColourPanel, PieceLengthsMapToBarPositionsBothWays) {
  for (int32_t position = 0; position <= 10; ++position) {
    EXPECT_EQ(pieceLengthPosition(pieceLengthAt(position)), position);
  }
  EXPECT_EQ(pieceLengthAt(4), 50);
  EXPECT_EQ(pieceLengthPosition(51), std::nullopt);
  // A position past the end of the bar still yields a length: 700.
  EXPECT_EQ(pieceLengthAt(99), 700);
}

TEST(ColourPanel, TheRowScrollsOnlyPastThirtyFiveAndRemovalKeepsItFilled) {
  SwatchRow row;
  // 36 colours are one more than the 35 the row shows, so the row scrolls by one.
  row.replaced(36);
  EXPECT_TRUE(row.scrolls());
  EXPECT_EQ(row.scrollMaximum(), 1);
  row.offset = 1;
  row.removed();
  EXPECT_FALSE(row.scrolls());
  EXPECT_EQ(row.offset, 0);
  EXPECT_EQ(row.shown(), 35);

  row.replaced(40);
  row.offset = 5;
  row.removed();  // 39 colours: offset 4 still shows a full row
  EXPECT_EQ(row.offset, 4);
  // At offset 4 the 35th shown swatch, index 34, is colour 38, the last of the 39.
  EXPECT_EQ(row.indexOf(34), 38);
  row.removed();
  EXPECT_EQ(row.offset, 3);
  EXPECT_LE(row.offset, row.scrollMaximum());
}

TEST(ColourPanel, CountTexts) {
  for (const char* good : {"12", " 7", "35 "}) EXPECT_TRUE(isCountText(good)) << good;
  for (const char* bad : {"", "  ", "1a", "-3", "2.5", "x"}) EXPECT_FALSE(isCountText(bad)) << bad;
}

}  // namespace
}  // namespace zefrin
