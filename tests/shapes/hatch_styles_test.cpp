/*
 * Tests the hatch style table and the tile maker. hatchStyles gives 53 named 8 × 8 patterns, each
 * held as eight row bytes. art draws a pattern as eight text lines, with '#' for a set bit, and
 * setBits counts set bits with std::popcount. hatchTile expands a style index into an 8 × 8 image
 * of the two given colours.
 */
#include "shapes/hatch_styles.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>

namespace zefrin {
namespace {

std::string art(const HatchStyle& style) {
  std::string out;
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) out += style.isSet(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

int32_t setBits(const HatchStyle& style) {
  int32_t count = 0;
  for (uint8_t row : style.rows) count += std::popcount(row);
  return count;
}

TEST(HatchStyles, FiftyThreeDistinctPatternsUnderDistinctNamesInTheirOrder) {
  const auto& styles = hatchStyles();
  std::set<std::string_view> names;
  std::set<std::string> pictures;
  for (const HatchStyle& style : styles) {
    names.insert(style.name);
    pictures.insert(art(style));
    // Every pattern has at least one set and one clear pixel.
    EXPECT_GT(setBits(style), 0) << style.name;
    EXPECT_LT(setBits(style), 64) << style.name;
  }
  EXPECT_EQ(names.size(), 53u);
  EXPECT_EQ(pictures.size(), 53u);  // no pattern copied under two names
  EXPECT_EQ(styles[0].name, "Horizontal");
  EXPECT_EQ(styles[4].name, "Cross");
  EXPECT_EQ(styles[48].name, "SmallGrid");  // the default
  EXPECT_EQ(styles[52].name, "SolidDiamond");
}

TEST(HatchStyles, PercentPatternsCoverTheirShareOfPixels) {
  const std::pair<int32_t, int32_t> percents[] = {{6, 5},   {7, 10},  {8, 20},  {9, 25},  {10, 30}, {11, 40},
                                                  {12, 50}, {13, 60}, {14, 70}, {15, 75}, {16, 80}, {17, 90}};
  for (const auto& [index, percent] : percents) {
    const HatchStyle& style = hatchStyles()[static_cast<size_t>(index)];
    // Names put two digits before Percent: 5 gives "05Percent" and 90 gives "90Percent".
    EXPECT_EQ(style.name, std::to_string(percent < 10 ? 0 : percent / 10) + std::to_string(percent % 10) + "Percent");
    // Counts must be within one of the share of 64 pixels: 5 percent is 3.2, so 3 or 4 set bits
    // pass.
    EXPECT_NEAR(setBits(style), percent * 64 / 100.0, 1.0) << style.name;
  }
}

TEST(HatchStyles, PicturesShowWhatTheyAreNamedFor) {
  EXPECT_EQ(art(hatchStyles()[0]), "########\n........\n........\n........\n........\n........\n........\n........\n");
  EXPECT_EQ(art(hatchStyles()[2]),  // ForwardDiagonal runs from top left to bottom right
            "#.......\n.#......\n..#.....\n...#....\n....#...\n.....#..\n......#.\n.......#\n");
  // SmallGrid sets every fourth row and every fourth column.
  EXPECT_EQ(art(hatchStyles()[48]), "########\n#...#...\n#...#...\n#...#...\n########\n#...#...\n#...#...\n#...#...\n");
}

TEST(HatchStyles, TileTakesForegroundForSetBitsAndRefusesUnknownStyles) {
  const Argb red{0xFFFF0000u}, clear{0x00FFFFFFu};
  const ArgbImage tile = hatchTile(1, red, clear);  // Vertical
  ASSERT_EQ(tile.width, 8);
  ASSERT_EQ(tile.height, 8);
  // Vertical sets column 0 in every row, so x = 0 takes the foreground and x = 1 the background.
  EXPECT_EQ(tile.at(0, 5), red);
  EXPECT_EQ(tile.at(1, 5), clear);
  // Indices outside 0 to 52 give an empty image instead of a tile.
  EXPECT_TRUE(hatchTile(53, red, clear).empty());
  EXPECT_TRUE(hatchTile(-1, red, clear).empty());
}

}  // namespace
}  // namespace zefrin
