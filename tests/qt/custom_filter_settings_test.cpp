// Custom kernels kept through QSettings: a new store (a new program run)
// lists and loads what the last one stored, next to the recent files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files/recent_files.h"
#include "imaging/custom_filter_store.h"
#include "qt/qt_settings_store.h"

namespace zefrin {
namespace {

TEST(CustomFilterSettings, KernelsSurviveANewStoreBesideTheRecentFiles) {
  QTemporaryDir dir;
  const std::string ini = dir.filePath("settings.ini").toStdString();
  StoredKernel edges;
  edges.boxes[17] = -1;
  edges.boxes[23] = -1;
  edges.boxes[24] = 4;
  edges.boxes[25] = -255;
  edges.boxes[31] = 255;
  edges.weight = 0;
  {
    QtSettingsStore settings(ini);
    RecentFiles recent;
    recent.addFile("/pictures/a.png");
    ASSERT_TRUE(recent.save(settings));
    CustomFilterStore store(settings);
    ASSERT_TRUE(store.store(1, "Edges, \"strong\"", edges));
    ASSERT_TRUE(store.store(2, "Second", StoredKernel{}));
  }
  QtSettingsStore settings(ini);
  const CustomFilterStore store(settings);
  EXPECT_EQ(store.names(), (std::vector<StoredFilterName>{{1, "Edges, \"strong\""}, {2, "Second"}}));
  EXPECT_EQ(store.load(1), edges);
  RecentFiles recent;
  ASSERT_TRUE(recent.load(settings));
  EXPECT_EQ(recent.file(1), "/pictures/a.png");
}

}  // namespace
}  // namespace zefrin
