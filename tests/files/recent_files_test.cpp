/*
 * Tests RecentFiles, a newest-first list of file names with a capacity, used to caption numbered
 * menu entries and kept in a settings store. Entries are read with 1-based indices. Adding a name
 * puts it first, removes a duplicate that differs only in case, and trims the list to the
 * capacity. save writes MaxCount, Count and File1..FileN under kRecentFilesKey, and load reads
 * them back, keeping what it can from damaged values and returning false when the stored list was
 * not whole.
 */
#include "files/recent_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/map_settings_store.h"

namespace zefrin {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::MapSettingsStore;

// Collects the list newest first, reading indices 1 to fileCount().
std::vector<std::string> entries(const RecentFiles& list) {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= list.fileCount(); ++i) out.push_back(list.file(i));
  return out;
}

// Adds the names in the order given, so the last one ends up at index 1.
RecentFiles listOf(const std::vector<std::string>& oldestFirst) {
  RecentFiles list;
  for (const std::string& name : oldestFirst) list.addFile(name);
  return list;
}

TEST(RecentFiles, StartsEmptyWithRoomForFour) {
  RecentFiles list;
  EXPECT_EQ(list.maxFileCount(), 4);
  EXPECT_EQ(list.fileCount(), 0);
  // An index with no entry gives an empty name and an empty caption rather than failing.
  EXPECT_EQ(list.file(1), "");
  EXPECT_FALSE(list.hasFile(1));
  EXPECT_EQ(list.menuCaption(1), "");
}

TEST(RecentFiles, NewestFirstAndTheOldestDropsWhenFull) {
  RecentFiles list = listOf({"a", "b", "c", "d"});
  EXPECT_THAT(entries(list), ElementsAre("d", "c", "b", "a"));
  // A fifth name added to the full list drops "a", the oldest.
  list.addFile("e");
  EXPECT_EQ(list.fileCount(), 4);
  EXPECT_THAT(entries(list), ElementsAre("e", "d", "c", "b"));
  EXPECT_TRUE(list.hasFile(4));
  EXPECT_FALSE(list.hasFile(5));
  // Valid indices run from 1 to fileCount(), so both 0 and 5 are out of range.
  EXPECT_FALSE(list.hasFile(0));
}

TEST(RecentFiles, AKnownNameMovesToTheTopIgnoringCase) {
  struct Case {
    std::string added;
    std::vector<std::string> expected;
  };
  // The match ignores case, and the newly added spelling replaces the stored one.
  const std::vector<Case> cases = {
      {"C:\\Pics\\b.png", {"C:\\Pics\\b.png", "c", "a"}},  // second moves up
      {"C:\\PICS\\B.PNG", {"C:\\PICS\\B.PNG", "c", "a"}},  // same file, new spelling
      {"c", {"c", "C:\\pics\\b.png", "a"}},                // already first
      {"a", {"a", "c", "C:\\pics\\b.png"}},                // last moves up
  };
  for (const Case& c : cases) {
    RecentFiles list = listOf({"a", "C:\\pics\\b.png", "c"});
    list.addFile(c.added);
    EXPECT_THAT(entries(list), ElementsAreArray(c.expected)) << c.added;
  }
}

TEST(RecentFiles, EmptyNamesAndZeroCapacityKeepNothing) {
  RecentFiles list = listOf({"a"});
  // An empty name is ignored rather than stored.
  list.addFile("");
  EXPECT_THAT(entries(list), ElementsAre("a"));
  list.setMaxFileCount(0);
  // With a capacity of zero nothing is kept, not even a new name.
  list.addFile("b");
  EXPECT_EQ(list.fileCount(), 0);
}

TEST(RecentFiles, ChangingTheCapacityKeepsWhatFits) {
  RecentFiles list = listOf({"a", "b", "c"});
  // Shrinking keeps the newest entries; growing again later does not bring back the dropped "a".
  list.setMaxFileCount(2);
  EXPECT_THAT(entries(list), ElementsAre("c", "b"));
  list.setMaxFileCount(6);
  list.addFile("d");
  EXPECT_THAT(entries(list), ElementsAre("d", "c", "b"));
  // The capacity is clamped to the range 0 to kMaxRecentFiles.
  list.setMaxFileCount(1000);
  EXPECT_EQ(list.maxFileCount(), kMaxRecentFiles);
  list.setMaxFileCount(-3);
  EXPECT_EQ(list.maxFileCount(), 0);
}

TEST(RecentFiles, MenuCaptionShortensLongPathsAtASeparator) {
  struct Case {
    std::string path;
    std::string caption;
  };
  // Captions start with "&n)  " and show the whole path when it has at most 32 characters;
  // otherwise "..." replaces everything before a separator. In the third case 37 characters follow
  // the first separator and 26 follow the second, so the kept tail starts at the second.
  const std::vector<Case> cases = {
      {"C:\\short.bmp", "&1)  C:\\short.bmp"},
      // exactly 32 characters: whole
      {"C:\\aaaaaaaaaa\\bbbbbbbbbb\\ccc.jpg", "&1)  C:\\aaaaaaaaaa\\bbbbbbbbbb\\ccc.jpg"},
      {"C:\\aaaaaaaaaa\\bbbbbbbbbb\\cccccccccc.jpg", "&1)  ...\\bbbbbbbbbb\\cccccccccc.jpg"},
      {"/home/aaaaaaaaaa/bbbbbbbbbb/cccccccccc.jpg", "&1)  .../bbbbbbbbbb/cccccccccc.jpg"},
      // mixed separators
      {"C:\\aaaaaaaaaa/bbbbbbbbbb\\cccccccccc.jpg", "&1)  .../bbbbbbbbbb\\cccccccccc.jpg"},
      // long, but no separator has more than 32 characters after it
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\bbbbbb.png", "&1)  aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\bbbbbb.png"},
      {"no-separator-at-all-in-this-long-name.png", "&1)  no-separator-at-all-in-this-long-name.png"},
      // the file name alone is too long: from the leftmost separator
      {"C:\\x\\a-file-name-that-is-longer-than-thirty-two.png",
       "&1)  ...\\x\\a-file-name-that-is-longer-than-thirty-two.png"},
      // characters, not bytes: 10 two-byte letters still fit
      {"C:\\aaaaaaaaaa\\\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\\ccc.jpg",
       "&1)  "
       "C:\\aaaaaaaaaa\\\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\\ccc.jpg"},
  };
  // Each path goes into a fresh list, so it is always entry 1.
  for (const Case& c : cases) {
    RecentFiles list;
    list.addFile(c.path);
    EXPECT_EQ(list.menuCaption(1), c.caption) << c.path;
  }
}

TEST(RecentFiles, MenuCaptionNumbersEachEntry) {
  RecentFiles list = listOf({"x", "y"});
  EXPECT_EQ(list.menuCaption(2), "&2)  x");
  // Index 3 is past the two entries, so the caption is empty.
  EXPECT_EQ(list.menuCaption(3), "");
}

TEST(RecentFiles, SaveAndLoadRoundTrip) {
  // The comma inside a name must survive the round trip through the store.
  RecentFiles saved = listOf({"C:\\one.png", "/home/u/two, with comma.jpg", "three"});
  saved.setMaxFileCount(5);
  MapSettingsStore store;
  ASSERT_TRUE(saved.save(store));
  EXPECT_EQ(store.readNumber(kRecentFilesKey, "MaxCount"), 5);
  EXPECT_EQ(store.readNumber(kRecentFilesKey, "Count"), 3);
  // File1 holds the newest entry, "three", matching index 1 of the list.
  EXPECT_EQ(store.readText(kRecentFilesKey, "File1"), "three");

  RecentFiles loaded;
  ASSERT_TRUE(loaded.load(store));
  EXPECT_EQ(loaded.maxFileCount(), 5);
  EXPECT_EQ(entries(loaded), entries(saved));
}

TEST(RecentFiles, LoadWithoutASavedListIsNotAnError) {
  MapSettingsStore store;
  // A value under some other key is not a saved list: load succeeds and keeps the current entries
  // and capacity.
  store.set("Software\\Other", "MaxCount", 7);
  RecentFiles list = listOf({"kept"});
  EXPECT_TRUE(list.load(store));
  EXPECT_EQ(list.maxFileCount(), 4);
  EXPECT_THAT(entries(list), ElementsAre("kept"));
}

TEST(RecentFiles, ARefusedWriteStopsTheSave) {
  RecentFiles list = listOf({"a", "b"});
  MapSettingsStore store;
  // Allows exactly the writes of MaxCount, Count and File1, so the write of File2 is refused.
  store.writesLeft = 3;  // MaxCount, Count, File1
  EXPECT_FALSE(list.save(store));
  // save stops at the refused write and returns false, and the values written before it stay in
  // the store.
  EXPECT_EQ(store.readText(kRecentFilesKey, "File1"), "b");
  EXPECT_FALSE(store.readText(kRecentFilesKey, "File2").has_value());
}

// A store written by someone else, cut short or garbled: the list takes what
// it can, never grows past kMaxRecentFiles, and reports that it was not whole.
TEST(RecentFiles, CorruptStoresLoadWhatCanBeRead) {
  using V = MapSettingsStore::Value;
  constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, V>> values;
    int32_t maxCount;
    std::vector<std::string> expected;
  };
  // A header with MaxCount or Count missing, not a number or out of range leaves "before" and
  // capacity 4. A huge MaxCount is clamped to kMaxRecentFiles, and no more than MaxCount entries
  // are read. A missing entry ends the reading, so File3 is never reached. An empty entry is
  // skipped and the next one is still read. A duplicate differing only in case keeps the first,
  // and an overly long entry is dropped.
  const std::vector<Case> cases = {
      {"MaxCount missing", {{"Count", V{1}}, {"File1", V{"a"}}}, 4, {"before"}},
      {"MaxCount not a number", {{"MaxCount", V{"four"}}, {"Count", V{1}}, {"File1", V{"a"}}}, 4, {"before"}},
      {"MaxCount zero", {{"MaxCount", V{0}}, {"Count", V{1}}, {"File1", V{"a"}}}, 4, {"before"}},
      {"MaxCount negative", {{"MaxCount", V{-5}}, {"Count", V{1}}, {"File1", V{"a"}}}, 4, {"before"}},
      {"Count missing", {{"MaxCount", V{4}}, {"File1", V{"a"}}}, 4, {"before"}},
      {"Count negative", {{"MaxCount", V{4}}, {"Count", V{-1}}, {"File1", V{"a"}}}, 4, {"before"}},
      {"Count not a number", {{"MaxCount", V{4}}, {"Count", V{"x"}}}, 4, {"before"}},
      {"MaxCount huge",
       {{"MaxCount", V{kHuge}}, {"Count", V{2}}, {"File1", V{"a"}}, {"File2", V{"b"}}},
       kMaxRecentFiles,
       {"a", "b"}},
      {"Count above MaxCount",
       {{"MaxCount", V{2}}, {"Count", V{3}}, {"File1", V{"a"}}, {"File2", V{"b"}}, {"File3", V{"c"}}},
       2,
       {"a", "b"}},
      {"Count huge", {{"MaxCount", V{4}}, {"Count", V{kHuge}}, {"File1", V{"a"}}}, 4, {"a"}},
      {"entry missing", {{"MaxCount", V{4}}, {"Count", V{3}}, {"File1", V{"a"}}, {"File3", V{"c"}}}, 4, {"a"}},
      {"entry empty or not a text",
       {{"MaxCount", V{4}}, {"Count", V{4}}, {"File1", V{""}}, {"File2", V{"b"}}, {"File3", V{7}}},
       4,
       {"b"}},
      {"duplicate entry",
       {{"MaxCount", V{4}}, {"Count", V{2}}, {"File1", V{"a.png"}}, {"File2", V{"A.PNG"}}},
       4,
       {"a.png"}},
      {"entry far too long",
       {{"MaxCount", V{4}}, {"Count", V{2}}, {"File1", V{std::string(100000, 'x')}}, {"File2", V{"b"}}},
       4,
       {"b"}},
  };
  // Each case starts from a list holding only "before", so an unchanged result shows that load
  // left the list alone.
  for (const Case& c : cases) {
    MapSettingsStore store;
    for (const auto& [name, value] : c.values) store.set(kRecentFilesKey, name, value);
    RecentFiles list = listOf({"before"});
    // Every case must return false, even those that still load some entries.
    EXPECT_FALSE(list.load(store)) << c.what;
    EXPECT_EQ(list.maxFileCount(), c.maxCount) << c.what;
    EXPECT_EQ(entries(list), c.expected) << c.what;
    // Adding a name after a failed load still puts it first, so the list remains usable.
    list.addFile("later");  // still a working list
    EXPECT_EQ(list.file(1), "later") << c.what;
  }
}

}  // namespace
}  // namespace zefrin
