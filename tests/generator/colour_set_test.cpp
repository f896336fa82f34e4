/*
 * Checks ColourSet: its fixed tables, random sets, insertion and removal, and applyGradient.
 * applyGradient paints a run of 1-based positions from one colour to another in one of six styles,
 * numbered 0 to 5, and may grow the set. Random draws come from ScriptedRandom where exact values
 * matter and from a seeded MersenneRandom where only sizes do. Out-of-range lookups read as 0,
 * which several tests use to find where a set ends.
 */
#include "generator/colour_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/seams/random_source.h"

namespace zefrin {
namespace {

// Hands out the scripted draws in turn, then repeats the last one.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
  float uniform() override {
    // Past the end of the script the index stays on the last draw. next_ keeps counting, so
    // drawn() reports every call.
    const float value = draws_[next_ < draws_.size() ? next_ : draws_.size() - 1];
    ++next_;
    return value;
  }
  void reseedFromClock() override {}
  size_t drawn() const { return next_; }

 private:
  std::vector<float> draws_;
  size_t next_ = 0;
};

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);

// Indices past the end of the set come back as 0.
std::vector<Colour> firstColours(const ColourSet& set, int32_t count) {
  std::vector<Colour> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(set.colour(i));
  return out;
}

TEST(ColourSet, FixedTablesAndLookup) {
  ColourSet set;
  EXPECT_EQ(set.size(), 8);  // starts as the 8-colour set
  struct Case {
    void (ColourSet::*load)();
    int32_t size;
    Colour first, last;
  };
  const Case cases[] = {
      {&ColourSet::makeSixteen, 16, 0x0000FF, 0x2222FF},
      {&ColourSet::makeThirtyFive, 35, 0x0000FF, 0x3300E6},
      {&ColourSet::makeEight, 8, 0x0000FF, 0xC08080},
  };
  for (const auto& c : cases) {
    (set.*c.load)();
    EXPECT_EQ(set.size(), c.size);
    EXPECT_EQ(set.colour(0), c.first) << c.size;
    EXPECT_EQ(set.colour(c.size - 1), c.last) << c.size;
    // One past the last index reads as 0 rather than failing.
    EXPECT_EQ(set.colour(c.size), 0) << c.size;
  }
  EXPECT_EQ(set.colour(-1), 0);
  set.makeSingle(0x123456);
  EXPECT_EQ(firstColours(set, 2), (std::vector<Colour>{0x123456, 0}));
}

TEST(ColourSet, RandomColoursDrawRedGreenBlueAndRoundHalvesToEven) {
  ColourSet set;
  ScriptedRandom random({0.5f, 0.25f, 0.0f, 0.99f});
  // Asking for 1 gives 2 colours, each from three draws taken in red, green, blue order. The
  // second colour runs past the script and gets 0.99 three times, so it is grey.
  set.makeRandom(1, random);
  ASSERT_EQ(set.size(), 2);
  EXPECT_EQ(random.drawn(), 6u);
  EXPECT_EQ(set.colour(0), rgb(128, 64, 0));     // 127.5 -> 128, 63.75 -> 64
  EXPECT_EQ(set.colour(1), rgb(252, 252, 252));  // 252.45 -> 252
}

TEST(ColourSet, RandomSetSizeIsOneMoreThanAskedWithinLimits) {
  struct Case {
    int32_t n;
    int32_t size;
  };
  const Case cases[] = {
      {63, 64},     {0, 1},
      {-1, 1},      {-100, 1},                                    // never empty
      {5000, 5001}, {std::numeric_limits<int32_t>::max(), 5001},  // capped
  };
  ColourSet set;
  MersenneRandom random(7);
  for (const auto& c : cases) {
    // The set is refilled on each call, so earlier cases never add to the size checked here.
    set.makeRandom(c.n, random);
    EXPECT_EQ(set.size(), c.size) << c.n;
  }
}

TEST(ColourSet, InsertShiftsLaterColoursAndAppendsBeyondTheEnd) {
  ColourSet set;
  set.makeSingle(1);
  set.addOrRemove(2, 1, true);   // at the end
  set.addOrRemove(3, 0, true);   // at the front
  set.addOrRemove(4, 1, true);   // in the middle
  set.addOrRemove(5, 99, true);  // beyond the end: appended
  set.addOrRemove(6, -1, true);  // before the start: ignored
  // Traced: {1}, then {1, 2}, then {3, 1, 2}, then {3, 4, 1, 2}, then {3, 4, 1, 2, 5}, with 6
  // dropped.
  EXPECT_EQ(set.colours(), (std::vector<Colour>{3, 4, 1, 2, 5}));
}

TEST(ColourSet, RemoveShiftsLaterColoursAndKeepsTheLastOne) {
  ColourSet set;
  set.makeEight();
  set.addOrRemove(0, 1, false);
  EXPECT_EQ(set.size(), 7);
  // Removing index 1 shifts the eight-colour set's third colour down into its place.
  EXPECT_EQ(set.colour(1), 0x00FF00);
  // 7 is already one past the last index, so it is ignored like the others.
  for (int32_t outside : {-1, 7, 100}) set.addOrRemove(0, outside, false);
  EXPECT_EQ(set.size(), 7);
  for (int i = 0; i < 10; ++i) set.addOrRemove(0, 0, false);
  // Removal stops at a single colour, which is the eight-colour set's last.
  EXPECT_EQ(set.colours(), (std::vector<Colour>{0xC08080}));
}

struct GradientCase {
  const char* name;
  Colour from, to;
  int32_t style, first, last;
  std::vector<Colour> expected;  // from the lower position upwards
};

TEST(ColourGradient, StylesOverShortRanges) {
  // Style 4 is linear. From red to blue over 5 positions it steps by 63.75, so the second colour
  // has red 255 - 63.75 = 191.25, rounded to 191, and blue 63.75, rounded to 64. Styles 0, 1 and 2
  // go there and back and peak mid-range.
  const GradientCase cases[] = {
      {"gradient red to blue", kRed, kBlue, 4, 1, 5, {kRed, rgb(191, 0, 64), rgb(128, 0, 128), rgb(64, 0, 191), kBlue}},
      {"positions given high to low",
       kRed,
       kBlue,
       4,
       5,
       1,
       {kRed, rgb(191, 0, 64), rgb(128, 0, 128), rgb(64, 0, 191), kBlue}},
      {"triangle, middle written twice", kRed, kBlue, 1, 1, 3, {kRed, kBlue, kRed}},
      {"triangle over an even count", kBlack, kWhite, 1, 1, 4, {kBlack, kWhite, kWhite, kBlack}},
      {"triangle over five", kBlack, kWhite, 1, 1, 5, {kBlack, rgb(128, 128, 128), kWhite, rgb(128, 128, 128), kBlack}},
      {"sinusoid there and back", kRed, kBlue, 0, 1, 3, {kRed, kBlue, kRed}},
      // Logarithmic curve: (3.718282^(1/4) - 1) * 255 / e = 36.46.
      {"exponent", kBlack, kWhite, 5, 1, 5, {kBlack, rgb(36, 36, 36), rgb(87, 87, 87), rgb(157, 157, 157), kWhite}},
      {"dexponent there and back", kBlack, kWhite, 2, 1, 5, {kBlack, rgb(87, 87, 87), kWhite, rgb(87, 87, 87), kBlack}},
      // Hue runs 0 -> 4 as a plain number, so red to blue passes green.
      {"HLS red to blue", kRed, kBlue, 3, 1, 3, {kRed, kGreen, kBlue}},
  };
  for (const auto& c : cases) {
    ColourSet set;
    set.makeSingle(kBlack);
    set.applyGradient(c.from, c.to, c.style, c.first, c.last);
    // Positions are 1-based and may be given in either order; lo is the 0-based index of the lower
    // one.
    const int32_t lo = std::min(c.first, c.last) - 1;
    for (size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_EQ(set.colour(lo + static_cast<int32_t>(k)), c.expected[k]) << c.name << " at " << k;
    }
  }
}

// The curved styles start exactly at the first colour and reach the second:
// at the end of the range, or in its middle for the there-and-back style.
TEST(ColourGradient, CurvedStylesHitTheirEndColoursExactly) {
  const Colour pairs[][2] = {
      {rgb(200, 100, 30), rgb(20, 40, 220)}, {rgb(1, 254, 128), rgb(255, 255, 0)}, {rgb(90, 90, 90), rgb(7, 200, 61)}};
  for (const auto& pair : pairs) {
    for (int32_t style : {2, 3, 5}) {
      ColourSet set;
      set.applyGradient(pair[0], pair[1], style, 2, 8);  // positions 2..8, indices 1..7
      SCOPED_TRACE(::testing::Message() << "style " << style << " from " << pair[0]);
      EXPECT_EQ(set.colour(0), 0x0000FF);  // before the range: untouched
      EXPECT_EQ(set.colour(1), pair[0]);
      // Style 2 goes there and back: the second colour lands on index 4, the middle of 1..7, and
      // the first colour returns at 7.
      if (style == 2) {
        EXPECT_EQ(set.colour(4), pair[1]);
        EXPECT_EQ(set.colour(7), pair[0]);
      } else {
        EXPECT_EQ(set.colour(7), pair[1]);
      }
    }
  }
}

TEST(ColourGradient, GrowsTheSetUpToTheGradientLimit) {
  ColourSet set;
  set.applyGradient(kRed, kBlue, 4, 3, 10);
  // Positions 3..10 end past the eight colours, so the set grows to 10; indices 0 and 1 keep their
  // original colours.
  EXPECT_EQ(set.size(), 10);
  EXPECT_EQ(firstColours(set, 3), (std::vector<Colour>{0x0000FF, 0xFF0000, kRed}));
  EXPECT_EQ(set.colour(9), kBlue);

  // A range past the limit is cut there, and the end colour still lands on the last kept index.
  set.applyGradient(kRed, kBlue, 4, 1, 9000);
  EXPECT_EQ(set.size(), ColourSet::kGradientLimit + 1);
  EXPECT_EQ(set.colour(ColourSet::kGradientLimit), kBlue);
}

TEST(ColourGradient, StartBeyondTheEndBeginsRightAfterTheLastColour) {
  ColourSet set;  // 8 colours
  // The start moves down to index 8, just after the last colour, while the end stays at position
  // 30.
  set.applyGradient(kRed, kBlue, 4, 20, 30);
  EXPECT_EQ(set.size(), 30);
  EXPECT_EQ(set.colour(7), 0xC08080);
  EXPECT_EQ(set.colour(8), kRed);
  EXPECT_EQ(set.colour(29), kBlue);
}

TEST(ColourGradient, IgnoresEmptyRangesAndUnknownStyles) {
  struct Case {
    int32_t style, first, last;
  };
  const Case cases[] = {
      {4, 0, 5},       {4, 5, 0},  {4, -3, 2},  // start below 1
      {4, 3, 3},                                // a single position
      {4, 9, 9},                                // a single position just past the end
      {6, 1, 5},       {-1, 1, 5},              // no such style
      {4, 6000, 7000},                          // wholly above the limit on a full set
  };
  for (const auto& c : cases) {
    ColourSet set;
    // Only the last case first grows the set with a gradient over 1..5001, so that the range tried
    // afterwards lies wholly beyond the limit.
    if (c.first == 6000) set.applyGradient(kBlack, kBlack, 4, 1, 5001);
    const std::vector<Colour> before = set.colours();
    set.applyGradient(kRed, kBlue, c.style, c.first, c.last);
    // Every case must leave the set exactly as it was, size included.
    EXPECT_EQ(set.colours(), before) << c.style << " " << c.first << ".." << c.last;
  }
}

}  // namespace
}  // namespace zefrin
