// The grey of every colour there is, both ways it is computed, against the
// rule worked in double precision.
#include "imaging/grey_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/numbers.h"

namespace zefrin {
namespace {

// Every colour once, blue fastest; lines of odd lengths, so the wide path's
// tails are walked too.
void expectEveryColourGreyed(void (*grey)(uint8_t*, int32_t)) {
  constexpr int32_t kColours = 1 << 24;
  std::vector<uint8_t> bytes(3 * static_cast<size_t>(kColours));
  for (int32_t c = 0; c < kColours; ++c) {
    bytes[3 * static_cast<size_t>(c)] = static_cast<uint8_t>(c);
    bytes[3 * static_cast<size_t>(c) + 1] = static_cast<uint8_t>(c >> 8);
    bytes[3 * static_cast<size_t>(c) + 2] = static_cast<uint8_t>(c >> 16);
  }
  for (int32_t start = 0, length = 1; start < kColours; start += length, length = length % 61 + 1)
    grey(bytes.data() + 3 * static_cast<size_t>(start), std::min(length, kColours - start));
  int32_t wrong = 0, firstWrong = -1;
  for (int32_t c = 0; c < kColours; ++c) {
    const double blue = c & 0xFF, green = (c >> 8) & 0xFF, red = (c >> 16) & 0xFF;
    const int32_t expected = roundHalfEven((222.0 * red + 707.0 * green + 71.0 * blue) / 1000.0);
    const uint8_t* p = bytes.data() + 3 * static_cast<size_t>(c);
    if (p[0] != expected || p[1] != expected || p[2] != expected) {
      if (wrong++ == 0) firstWrong = c;
    }
  }
  EXPECT_EQ(wrong, 0) << "first wrong colour 0x" << std::hex << firstWrong;
}

TEST(GreyLine, EveryColourTheFastWay) { expectEveryColourGreyed(greyLine); }
TEST(GreyLine, EveryColourThePlainWay) { expectEveryColourGreyed(greyLinePlain); }

}  // namespace
}  // namespace zefrin
