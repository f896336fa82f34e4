/*
 * Checks the Generator through startGeneration and buildLine. startGeneration lays out a run from
 * a copy of the settings, then buildLine(i) fills the generator's line buffer for line i, counting
 * from 1, and build copies that buffer out. The fixture places a 400 x 300 pattern area at (10,
 * 20) and records pumped events and progress through the test services. The cases cover the
 * default layout, multi-outline, random, rotated and manual runs, the line limit, and settings
 * chosen to strain the builder.
 */
#include "generator/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "generator/start_generation.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() : generator(services.services()) {
    settings.patternWidth = 400;
    settings.patternHeight = 300;
    settings.patternLeft = 10;
    settings.patternTop = 20;
  }

  // Settings are read on each call, so a test can change them and start again to get a fresh run.
  void start(std::string_view manualText = "", std::string_view border = "") {
    startGeneration(generator, settings, manualText, border);
  }

  std::vector<LinePoint> build(int32_t i) {
    generator.buildLine(i);
    // Copies the points out of the generator's buffer so they outlive the next build.
    return {generator.line().begin(), generator.line().end()};
  }

  void useRectangle() {
    settings.firstShape = 0;
    settings.secondShape = 0;
    settings.firstShapeParameter1 = settings.firstShapeParameter2 = settings.firstShapeParameter3 = 0;
  }

  testing::TestServices services;
  Generator generator;
  GenerationSettings settings;
};

TEST_F(GeneratorTest, HorizontalRunsFromTheLeftSideToTheRightSide) {
  start();
  ASSERT_EQ(generator.lineCount(), 12);  // one class-8 connection per side slot
  const ContourRails& rails = generator.contourRails();
  for (int32_t i = 1; i <= 12; ++i) {
    auto line = build(i);
    ASSERT_GE(line.size(), 2u);
    // Every line starts on rail 1 and ends on rail 41, the left and right sides.
    EXPECT_EQ(line.front().x, rails[1].xu);
    EXPECT_EQ(line.back().x, rails[41].xu);
    EXPECT_EQ(generator.lastPointIndex(), static_cast<int16_t>(line.size() - 1));
  }
  EXPECT_EQ(services.pump.calls, 12);  // events may run once per line built
  EXPECT_EQ(generator.pointX(0), build(12).front().x);
  generator.buildLine(13);  // beyond the count: nothing changes
  EXPECT_EQ(generator.lastPointIndex(), static_cast<int16_t>(build(12).size() - 1));
}

TEST_F(GeneratorTest, LayoutProgressReachesTheListener) {
  start();
  ASSERT_FALSE(services.progress.events.empty());
  EXPECT_EQ(services.progress.events.front().kind, testing::RecordingProgress::Event::Kind::Init);
  // The initial value is the line count, 12.
  EXPECT_EQ(services.progress.events.front().value, 12);
  EXPECT_EQ(services.progress.events.back().kind, testing::RecordingProgress::Event::Kind::Complete);
}

TEST_F(GeneratorTest, PrepareRunClampsItsCopyOnly) {
  settings.columnCount = 1;
  settings.turn = 0;
  start();
  // Only the generator's copy changes: 1 column becomes 2, and turn 0 becomes 1.
  EXPECT_EQ(generator.params().columnCount, 2);
  EXPECT_EQ(generator.params().turn, 1);
  EXPECT_EQ(settings.columnCount, 1);
}

TEST_F(GeneratorTest, OneOutlineFillsThePatternArea) {
  useRectangle();
  settings.mode = GenerationMode::MultiOutline;
  settings.outlineCount = 1;
  start();
  ASSERT_EQ(generator.lineCount(), 1);
  auto line = build(1);
  // A single outline has two points per column plus a closing point that repeats the first.
  ASSERT_EQ(line.size(), static_cast<size_t>(2 * settings.columnCount + 1));
  auto [minX, maxX] = std::minmax_element(line.begin(), line.end(), [](auto& a, auto& b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(line.begin(), line.end(), [](auto& a, auto& b) { return a.y < b.y; });
  // The outline touches all four edges of the area: x runs from 10 to 410 and y from 20 to 320.
  EXPECT_EQ(minX->x, 10);
  EXPECT_EQ(maxX->x, 410);
  EXPECT_EQ(minY->y, 20);
  EXPECT_EQ(maxY->y, 320);
  EXPECT_EQ(line.front().x, line.back().x);
  EXPECT_EQ(line.front().y, line.back().y);
}

TEST_F(GeneratorTest, OutlinesNestAndTakeTheSetsColoursInTurn) {
  useRectangle();
  settings.mode = GenerationMode::MultiOutline;
  settings.outlineCount = 12;
  start();
  const ColourSet& colours = generator.colours();
  // Starts above any possible width, so the first outline passes the check.
  int32_t previousWidth = 1 << 30;
  for (int32_t i = 1; i <= 12; ++i) {
    auto line = build(i);
    auto [minX, maxX] = std::minmax_element(line.begin(), line.end(), [](auto& a, auto& b) { return a.x < b.x; });
    // Each outline is strictly narrower than the one before, so the outlines nest inward.
    EXPECT_LT(maxX->x - minX->x, previousWidth);
    previousWidth = maxX->x - minX->x;
    // Outline i takes colour (i - 1) modulo the set size, so colours start over once the set is
    // used up.
    EXPECT_EQ(line.front().colour, colours.colour((i - 1) % colours.size())) << i;
  }
}

TEST_F(GeneratorTest, TooManyOutlinesStopAtTheRunLimit) {
  settings.mode = GenerationMode::MultiOutline;
  settings.outlineCount = 40000;
  start();
  // The run is cut at kMaxLines instead of laying out 40000 outlines, and runWasCut reports the
  // cut.
  EXPECT_EQ(generator.lineCount(), Generator::kMaxLines);
  EXPECT_TRUE(generator.runWasCut());
  EXPECT_FALSE(build(Generator::kMaxLines).empty());
}

TEST_F(GeneratorTest, RandomDrawsEveryConnectionOnceInShuffledOrder) {
  settings.pattern = 0;
  // Pattern 0 with parameter 200 gives 200 connections.
  settings.patternParameter1 = 200;
  start();
  const int32_t count = generator.lineCount();
  ASSERT_EQ(count, 200);
  using Ends = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  std::vector<Ends> drawn, stored;
  Route route;
  for (int32_t i = 1; i <= count; ++i) {
    auto line = build(i);
    drawn.emplace_back(line.front().x, line.front().y, line.back().x, line.back().y);
    generator.lineStore().route(i, generator.contourRails(), route);
    stored.emplace_back(route.front().x, route.front().y, route.back().x, route.back().y);
  }
  // Drawing order differs from storage order, yet the sorted endpoints match, so each stored
  // connection is drawn exactly once.
  EXPECT_NE(drawn, stored);
  std::sort(drawn.begin(), drawn.end());
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(drawn, stored);
}

TEST_F(GeneratorTest, RotationTurnsEveryPointAboutTheAreaCentre) {
  start();
  std::vector<std::vector<LinePoint>> straight;
  for (int32_t i = 1; i <= 12; ++i) straight.push_back(build(i));
  settings.rotationDegrees = 270;
  start();
  // The centre of the 400 x 300 area placed at (10, 20).
  const int32_t cx = 10 + 200, cy = 20 + 150;
  for (int32_t i = 1; i <= 12; ++i) {
    auto turned = build(i);
    ASSERT_EQ(turned.size(), straight[i - 1].size());
    for (size_t p = 0; p < turned.size(); ++p) {
      const LinePoint& s = straight[i - 1][p];
      // A 270-degree turn maps (x, y) to (cx - (y - cy), cy + (x - cx)); for example, (410, 170)
      // goes to (210, 370).
      EXPECT_EQ(turned[p].x, cx - (s.y - cy));
      EXPECT_EQ(turned[p].y, cy + (s.x - cx));
      EXPECT_EQ(turned[p].colour, s.colour);
    }
  }
}

TEST_F(GeneratorTest, ManualConnectionTextBecomesLinesWithTheirWidths) {
  settings.mode = GenerationMode::Manual;
  // Class 1 from column 5 to left slot 3, colours from the set, width 2; then
  // class 8 between slots 1 and 1 in colour 255, width 7.
  start(
      "01050300000000-1002"
      "0801010000000255007");
  ASSERT_EQ(generator.lineCount(), 2);
  bool sawWidth2 = false, sawWidth7 = false;
  for (int32_t i = 1; i <= 2; ++i) {
    build(i);
    // penWidth follows the line just built, so each record's width shows up on its own line.
    sawWidth2 |= generator.penWidth() == 2;
    sawWidth7 |= generator.penWidth() == 7;
  }
  EXPECT_TRUE(sawWidth2);
  EXPECT_TRUE(sawWidth7);
}

TEST_F(GeneratorTest, HostileSettingsNeverCrash) {
  struct Case {
    int32_t columnCount, rowCount, colourPieceLength, coloursAlongLine, multicolourVariant, pattern;
    GenerationMode mode;
  };
  // Extreme column counts, zero and negative piece lengths, and variant and pattern numbers out of
  // range.
  const Case cases[] = {
      {100000, 12, 50, 0, 0, 2, GenerationMode::Automatic}, {41, 12, 0, 1, 0, 2, GenerationMode::Automatic},
      {41, 12, -7, 1, 1, 15, GenerationMode::Automatic},    {41, 12, 3, 1, 9, 20, GenerationMode::Automatic},
      {-5, -5, 50, 0, 0, 0, GenerationMode::Automatic},     {41, 12, 50, 0, 0, 99, GenerationMode::Automatic},
      {3000, 12, 1, 1, 0, 2, GenerationMode::MultiOutline}, {41, 12, 50, 1, 3, 2, GenerationMode::MultiOutline},
  };
  for (const Case& c : cases) {
    settings.columnCount = c.columnCount;
    settings.rowCount = c.rowCount;
    settings.colourPieceLength = c.colourPieceLength;
    settings.coloursAlongLine = c.coloursAlongLine;
    settings.multicolourVariant = c.multicolourVariant;
    settings.pattern = c.pattern;
    settings.patternParameter1 = 30;
    settings.mode = c.mode;
    settings.outlineCount = 3;
    start();
    for (int32_t i = 1; i <= generator.lineCount(); ++i) {
      auto line = build(i);
      // Whatever the settings, a built line never exceeds the builder's capacity.
      EXPECT_LE(line.size(), static_cast<size_t>(LineBuilder::kLineCapacity));
    }
  }
}

}  // namespace
}  // namespace zefrin
