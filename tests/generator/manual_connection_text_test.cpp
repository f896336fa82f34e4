/*
 * Checks how manual connection text is read. Each record is 19 characters: class, first end and
 * second end in 2 characters each, colour in 10 and width in 3. readManualConnectionText returns
 * either all records or an error. addManualConnections passes each record to a sink, with each end
 * held to N or M according to the class.
 */
#include "generator/manual_connection_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/recording_connection_sink.h"

namespace zefrin {
namespace {

using testing::Added;
using testing::RecordingSink;

// The defaults, N 41 and M 12, bound the ends. The sink's recorded calls are returned in order.
std::vector<Added> added(std::string_view text, int32_t N = 41, int32_t M = 12) {
  RecordingSink sink;
  addManualConnections(sink, text, N, M);
  return sink.calls;
}

TEST(ManualConnectionText, ReadsFieldsWithSignsAndPaddingZeros) {
  // The manual window pads -1 to "00000000-1"; a leading sign reads too.
  EXPECT_EQ(added("01050300000000-1002"), (std::vector<Added>{{1, 5, 3, 0, -1, 2}}));
  // The sign may also open the field: "-000000001" reads as -1.
  EXPECT_EQ(added("010503-000000001002"), (std::vector<Added>{{1, 5, 3, 0, -1, 2}}));
  // Two records joined as 38 characters give two calls, in text order.
  EXPECT_EQ(added("0704090016777215030"
                  "0801020000000000001"),
            (std::vector<Added>{{7, 4, 9, 0, 16777215, 30}, {8, 1, 2, 0, 0, 1}}));
}

TEST(ManualConnectionText, HoldsEachEndToItsSide) {
  // Class 5 holds both ends to N, giving 50 and 60 to 41 and 41. Class 8 holds both to M, giving
  // 20 and 13 to 12 and 12. Class 3 holds the first to N and the second to M.
  EXPECT_EQ(added("0550600000000255001"), (std::vector<Added>{{5, 41, 41, 0, 255, 1}}));
  EXPECT_EQ(added("0820130000000255001"), (std::vector<Added>{{8, 12, 12, 0, 255, 1}}));
  EXPECT_EQ(added("0350300000000255001"), (std::vector<Added>{{3, 41, 12, 0, 255, 1}}));
  // A class outside 1..8 goes to the store as it is; the store keeps nothing of it.
  EXPECT_EQ(added("0999990000000255001"), (std::vector<Added>{{9, 99, 99, 0, 255, 1}}));
}

TEST(ManualConnectionText, RefusesATextThatIsNotWholeRecords) {
  EXPECT_TRUE(readManualConnectionText("").records.empty());
  EXPECT_TRUE(readManualConnectionText("").error.empty());
  const std::string one = "0105030000000255002";
  const std::string wideWidth =
      "0105030000000255"
      "1000";  // 4 characters in a 3-character field
  // The lengths are 28, 20, 39 and 2, none a multiple of 19. The message must name the length and
  // the 999 width limit.
  for (const std::string& text : {one + "080202000", wideWidth, wideWidth + one, std::string("01")}) {
    const ManualTextReading reading = readManualConnectionText(text);
    EXPECT_TRUE(reading.records.empty()) << text;
    EXPECT_NE(reading.error.find(std::to_string(text.size()) + " characters"), std::string::npos) << reading.error;
    EXPECT_NE(reading.error.find("above 999"), std::string::npos) << reading.error;
    // Nothing reaches the store: no record of a shifted text is what was drawn.
    EXPECT_TRUE(added(text).empty()) << text;
  }
}

TEST(ManualConnectionText, RefusesFieldsThatAreNotNumbers) {
  struct Case {
    std::string text;
    std::string names;  // what the message points at
  };
  const std::string good = "0105030000000255002";
  const std::vector<Case> cases = {
      {good + "010203"
              "000000000-"
              "001",
       "record 2: the colour field \"000000000-\""},
      {good + "010203"
              "0000000255"
              "   ",
       "record 2: the width field \"   \""},
      {"0x0203"
       "0000000255"
       "001",
       "record 1: the class field"},
      {"01 203"
       "0000000255"
       "001",
       "record 1: the first end field"},
      {"0102-3"
       "0000000255"
       "001",
       "record 1: the second end field"},
      {"010203"
       "00001-0255"
       "001",
       "record 1: the colour field"},
  };
  for (const Case& c : cases) {
    const ManualTextReading reading = readManualConnectionText(c.text);
    EXPECT_TRUE(reading.records.empty()) << c.text;
    EXPECT_NE(reading.error.find(c.names), std::string::npos) << reading.error;
    EXPECT_TRUE(added(c.text).empty()) << c.text;
  }
}

}  // namespace
}  // namespace zefrin
