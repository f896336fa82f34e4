/*
 * Tests the parsers behind the numeric entry boxes. Each check returns either the value it read or
 * the message string to show, held in a variant. The helpers that compute sizes from a percentage
 * or a proportion are tested alongside them.
 */
#include "imaging/processing_entries.h"

#include <gtest/gtest.h>

namespace zefrin {
namespace {

TEST(ProcessingEntries, WholeNumberTakesOnlyANumberAndNothingAroundIt) {
  // Both "2.5" giving 2 and "3,5" giving 4 fit rounding halves to even, with a dot or a comma as
  // the decimal mark. Trailing letters, a second mark, a lone sign or dot, and values beyond int32
  // all yield nothing.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"200", 200},
      {" -7 ", -7},
      {"+3", 3},
      {"2.5", 2},
      {"3,5", 4},
      {"0", 0},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"99999999999", std::nullopt},
      {".", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(wholeNumber(text), expected) << text;
}

TEST(ProcessingEntries, NewSizeRefusesWhatCannotMakeAPicture) {
  EXPECT_EQ(std::get<NewSize>(checkNewSize("640", " 480")), (NewSize{640, 480}));
  // The limits 1 and 30000 are themselves accepted.
  EXPECT_EQ(std::get<NewSize>(checkNewSize("1", "30000")), (NewSize{1, 30000}));
  const std::string tooSmall = "The width and the height must be at least 1 pixel.";
  const std::string tooLarge = "The width and the height can be at most 30000 pixels.";
  const std::tuple<const char*, const char*, std::string> refused[] = {
      {"abc", "10", kSizeNotNumberMessage},
      {"10", "", kSizeNotNumberMessage},
      {"0", "10", tooSmall},
      {"10", "-5", tooSmall},
      {"30001", "1", tooLarge},
  };
  for (const auto& [w, h, message] : refused) {
    const auto result = checkNewSize(w, h);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << w << " x " << h;
    EXPECT_EQ(std::get<std::string>(result), message);
  }
}

TEST(ProcessingEntries, PercentagesAndProportions) {
  // 150.5 and 100.5 round to even.
  EXPECT_EQ(sizeForPercent(301, 201, 50), (NewSize{150, 100}));
  // The side comes out as the first argument times the third, divided by the second and truncated:
  // 200 * 300 / 400 = 150. A zero divisor gives 0.
  EXPECT_EQ(proportionalSide(200, 400, 300), 150);
  EXPECT_EQ(proportionalSide(7, 3, 2), 4);  // 14 / 3 truncated
  EXPECT_EQ(proportionalSide(5, 0, 2), 0);
  EXPECT_EQ(std::get<int32_t>(checkResizePercent("50")), 50);
  EXPECT_EQ(std::get<std::string>(checkResizePercent("0")), "The percentage must be greater than 0.");
  EXPECT_EQ(std::get<std::string>(checkResizePercent("x")), kPercentNotNumberMessage);
  // The noise percentage must lie from 1 to 100; anything outside that range, or anything that is
  // not a number, gets the same message.
  EXPECT_EQ(std::get<int32_t>(checkNoisePercent("20")), 20);
  for (const char* bad : {"0", "-20", "101", "twenty", ""}) {
    EXPECT_EQ(std::get<std::string>(checkNoisePercent(bad)), "Please enter a percentage from 1 to 100.") << bad;
  }
}

}  // namespace
}  // namespace zefrin
