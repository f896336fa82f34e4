#include "platform/memory_budget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zefrin {
namespace {

using ::testing::HasSubstr;

TEST(MemoryBudget, RefusalsNameTheSizeAndTheLimit) {
  const MemoryBudget budget{1000};
  EXPECT_TRUE(budget.allows(40, 25));
  EXPECT_EQ(budget.refusal(40, 25, "The picture"), "");
  EXPECT_EQ(budget.refusal(40, 26, "The picture"),
            "The picture would be too large (40 x 26 pixels, 1040 pixels): the memory budget allows 1000 pixels a "
            "picture.");
  // The way to raise the budget follows a refusal by it, but not one by the
  // side limit, which nothing raises.
  const MemoryBudget raisable{1000, "Preferences raise it."};
  EXPECT_THAT(raisable.refusal(40, 26, "The picture"),
              ::testing::EndsWith("1000 pixels a picture. Preferences raise it."));
  EXPECT_THAT(raisable.refusal(32769, 1, "The picture"), ::testing::Not(HasSubstr("Preferences")));
  // The side limit holds whatever the budget, and products never wrap.
  const MemoryBudget largest{MemoryBudget::kLargestMaxPixels};
  EXPECT_TRUE(largest.allows(32768, 32768));
  EXPECT_THAT(largest.refusal(32769, 1, "The result"), HasSubstr("at most 32768 pixels wide and high"));
  EXPECT_FALSE(largest.allows(int64_t{1} << 40, int64_t{1} << 40));
  EXPECT_THAT(budget.refusal(0, 5, "The selection"), HasSubstr("no pixels (0 x 5 pixels)"));
}

TEST(MemoryBudget, TheDefaultIsTheSmallerOf16384SquaredAndAShareOfTheMemory) {
  constexpr int64_t kGiB = int64_t{1} << 30;
  EXPECT_EQ(MemoryBudget::forAvailableMemory(64 * kGiB).maxPixels, int64_t{16384} * 16384);
  // Half of 4 GiB at 16 bytes a pixel.
  EXPECT_EQ(MemoryBudget::forAvailableMemory(4 * kGiB).maxPixels, 4 * kGiB / 2 / 16);
  // A machine that says it has nothing still opens ordinary pictures.
  EXPECT_EQ(MemoryBudget::forAvailableMemory(0).maxPixels, 1024 * 1024);
  EXPECT_EQ(MemoryBudget::forAvailableMemory(-5).maxPixels, 1024 * 1024);
}

}  // namespace
}  // namespace zefrin
