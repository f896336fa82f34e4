/*
 * Checks CustomFilterStore, which saves numbered, named kernels of 49 box values and a weight into
 * a settings store and reads them back. An in-memory MapSettingsStore stands under it, so tests
 * can read the raw entries or plant damaged ones. Under kKey sit a count and one name per number.
 * A subkey per number holds Weight and a hexadecimal Values text. Storing a number rewrites that
 * entry, and count() and names() read the count and the listed names.
 */
#include "imaging/custom_filter_store.h"

#include <gtest/gtest.h>

#include "support/map_settings_store.h"

namespace zefrin {
namespace {

using testing::MapSettingsStore;

StoredKernel kernelWith(std::initializer_list<std::pair<int32_t, int32_t>> boxes, int32_t weight) {
  StoredKernel kernel;
  // Each pair is a box index and its value; boxes not listed keep the StoredKernel default.
  for (auto [box, value] : boxes) kernel.boxes[static_cast<size_t>(box)] = value;
  kernel.weight = weight;
  return kernel;
}

constexpr const char* kKey = "Software\\Tessaly\\Pixwright";

TEST(CustomFilterStore, StoresNamesWeightAndSignedValuesUnderTheKey) {
  MapSettingsStore settings;
  CustomFilterStore store(settings);
  EXPECT_EQ(store.count(), 0);
  EXPECT_TRUE(store.names().empty());
  // The kernel covers both ends, -255 and 255, a small negative value and a negative weight, so
  // the sign handling of the text format is exercised.
  const StoredKernel kernel = kernelWith({{0, -255}, {24, 8}, {48, 255}, {10, -1}}, -3);
  ASSERT_TRUE(store.store(1, "Edges", kernel));
  EXPECT_EQ(settings.readNumber(kKey, "CustomFilters"), 1);
  EXPECT_EQ(settings.readText(kKey, "Filter1"), "Edges");
  EXPECT_EQ(settings.readNumber("Software\\Tessaly\\Pixwright\\Filter1", "Weight"), -3);
  const std::string values = *settings.readText("Software\\Tessaly\\Pixwright\\Filter1", "Values");
  // Each box takes four hex digits, a sign byte (00 or 01) then the magnitude, and a closing 00
  // follows: 49 * 4 + 2 = 198. So -255 becomes 01FF and 8 becomes 0008.
  ASSERT_EQ(values.size(), 198u);
  EXPECT_EQ(values.substr(0, 4), "01FF");      // box 0: negative, 255
  EXPECT_EQ(values.substr(40, 4), "0101");     // box 10: negative, 1
  EXPECT_EQ(values.substr(96, 4), "0008");     // box 24
  EXPECT_EQ(values.substr(192, 6), "00FF00");  // box 48, then the closing 0
  EXPECT_EQ(store.load(1), kernel);
  EXPECT_EQ(store.names(), (std::vector<StoredFilterName>{{1, "Edges"}}));
}

TEST(CustomFilterStore, ANewKernelAfterTwoIsNumberThree) {
  MapSettingsStore settings;
  CustomFilterStore store(settings);
  store.store(1, "One", kernelWith({{23, 1}}, 1));
  store.store(2, "Two", kernelWith({{25, 1}}, 1));
  // count() + 1 after two stored entries gives 3, the number a new kernel takes.
  store.store(store.count() + 1, "Three", kernelWith({{17, 2}}, 2));
  EXPECT_EQ(settings.readNumber(kKey, "CustomFilters"), 3);
  EXPECT_EQ(settings.readText(kKey, "Filter3"), "Three");
}

TEST(CustomFilterStore, StoringOverAnEarlierKernelKeepsTheLaterOnesListed) {
  MapSettingsStore settings;
  CustomFilterStore store(settings);
  for (int32_t n = 1; n <= 3; ++n) {
    std::string name = "K";
    name += std::to_string(n);
    store.store(n, name, kernelWith({{23, n}}, n));
  }
  const StoredKernel replacement = kernelWith({{24, 15}, {17, -1}}, 14);
  // Rewriting number 1 must not shorten the count to 1, or numbers 2 and 3 would drop out of the
  // list.
  store.store(1, "K1 again", replacement);
  EXPECT_EQ(store.count(), 3);
  EXPECT_EQ(store.names(), (std::vector<StoredFilterName>{{1, "K1 again"}, {2, "K2"}, {3, "K3"}}));
  EXPECT_EQ(store.load(1), replacement);
  EXPECT_EQ(store.load(3), kernelWith({{23, 3}}, 3));
}

TEST(CustomFilterStore, EntriesBeyondAByteAreLimitedNotWrapped) {
  MapSettingsStore settings;
  CustomFilterStore store(settings);
  store.store(1, "big", kernelWith({{23, 300}, {25, -999}}, 1));
  // Values are clamped to the magnitude a sign and one byte can hold: 300 becomes 255 and -999
  // becomes -255.
  EXPECT_EQ(store.load(1), kernelWith({{23, 255}, {25, -255}}, 1));
}

TEST(CustomFilterStore, MissingOrDamagedEntriesLoadNothing) {
  MapSettingsStore settings;
  CustomFilterStore store(settings);
  EXPECT_EQ(store.load(4), std::nullopt);
  settings.set("Software\\Tessaly\\Pixwright\\Filter2", "Weight", int32_t{1});
  // A Values text of the wrong length is refused; the next text has the right length of 198 but is
  // not hexadecimal, and is refused too.
  settings.set("Software\\Tessaly\\Pixwright\\Filter2", "Values", std::string("00zz"));
  EXPECT_EQ(store.load(2), std::nullopt);
  settings.set("Software\\Tessaly\\Pixwright\\Filter2", "Values", std::string(198, 'G'));
  EXPECT_EQ(store.load(2), std::nullopt);
  // A negative stored count reads as no entries.
  settings.set(kKey, "CustomFilters", int32_t{-7});
  EXPECT_EQ(store.count(), 0);
  // A name missing from a counted entry keeps the numbering.
  settings.set(kKey, "CustomFilters", int32_t{2});
  settings.set(kKey, "Filter2", std::string("second"));
  EXPECT_EQ(store.names(), (std::vector<StoredFilterName>{{1, ""}, {2, "second"}}));
}

TEST(CustomFilterStore, AFullStoreReportsTheFailedWrite) {
  MapSettingsStore settings;
  // The map refuses writes after two. Storing writes four values here (count, name, weight,
  // values), so store reports false.
  settings.writesLeft = 2;
  CustomFilterStore store(settings);
  EXPECT_FALSE(store.store(1, "x", kernelWith({{23, 1}}, 1)));
}

}  // namespace
}  // namespace zefrin
