/*
 * Tests QtSettingsStore against an INI file in a temporary folder. It covers values written by one
 * store and read by the next, numbers that ignore the locale, reading hand-edited or binary files,
 * RecentFiles load and save through the store, and the default per-user file location. Each
 * writing store ends with its block before a second store opens the same file.
 */
#include "qt/qt_settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <limits>
#include <string>

#include "files/recent_files.h"

namespace zefrin {
namespace {

using ::testing::HasSubstr;

class QtSettings : public ::testing::Test {
 protected:
  std::string ini() const { return dir_.filePath("settings.ini").toStdString(); }
  // Writes raw bytes so a test can start from a file the store never wrote.
  void putIni(const QByteArray& bytes) {
    QFile f(QString::fromStdString(ini()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray iniText() const {
    QFile f(QString::fromStdString(ini()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

TEST_F(QtSettings, ValuesSurviveANewStore) {
  // Holds UTF-8, a backslash, a comma, quotes, a semicolon, brackets and an equals sign, all
  // characters an INI line could misread.
  const std::string path = "C:\\Pictures\\caf\xC3\xA9, \"best\"; [1]=2.png";
  {
    QtSettingsStore store(ini());
    EXPECT_FALSE(store.keyExists(kRecentFilesKey));
    // The lowest int32 value checks that the sign and the full range survive the text form.
    ASSERT_TRUE(store.writeNumber(kRecentFilesKey, "MaxCount", std::numeric_limits<int32_t>::min()));
    ASSERT_TRUE(store.writeNumber(kRecentFilesKey, "Count", 1234567));
    ASSERT_TRUE(store.writeText(kRecentFilesKey, "File1", path));
    ASSERT_TRUE(store.writeText(kRecentFilesKey, "File2", ""));
  }
  QtSettingsStore store(ini());
  EXPECT_TRUE(store.keyExists(kRecentFilesKey));
  EXPECT_TRUE(store.keyExists("Software/Kelvarn/zefrin"));  // either slash names the same group
  EXPECT_FALSE(store.keyExists("Software\\Kelvarn\\other"));
  EXPECT_EQ(store.readNumber(kRecentFilesKey, "MaxCount"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store.readNumber(kRecentFilesKey, "Count"), 1234567);
  EXPECT_EQ(store.readText(kRecentFilesKey, "File1"), path);
  EXPECT_EQ(store.readText(kRecentFilesKey, "File2"), "");
  // A number reads back as its text, but text that is not a number reads as nothing.
  EXPECT_EQ(store.readText(kRecentFilesKey, "Count"), "1234567");
  EXPECT_FALSE(store.readNumber(kRecentFilesKey, "File1").has_value());
  EXPECT_FALSE(store.readText(kRecentFilesKey, "File3").has_value());
}

TEST_F(QtSettings, NumbersIgnoreTheUserLocale) {
  const QLocale before;
  // German formatting groups digits with dots, which would write 1234567 as 1.234.567.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  {
    QtSettingsStore store(ini());
    ASSERT_TRUE(store.writeNumber("k", "n", 1234567));
    EXPECT_EQ(store.readNumber("k", "n"), 1234567);
  }
  // The default locale is restored before the file is read back.
  QLocale::setDefault(before);
  EXPECT_THAT(iniText().toStdString(), HasSubstr("n=1234567"));
}

TEST_F(QtSettings, GarbageValuesReadAsNothing) {
  putIni(
      "[Software]\n"
      "Kelvarn\\zefrin\\MaxCount=four\n"
      "Kelvarn\\zefrin\\Count=99999999999\n"
      "Kelvarn\\zefrin\\A=1.5\n"
      "Kelvarn\\zefrin\\B=\" 12 \"\n"
      "Kelvarn\\zefrin\\C=-0x10\n"
      "Kelvarn\\zefrin\\File1=a, b, c\n"
      "Kelvarn\\zefrin\\File2=\x01\xFF\xFE garbage \\\n");
  QtSettingsStore store(ini());
  EXPECT_TRUE(store.keyExists(kRecentFilesKey));
  // Each is rejected: a word, a value past the int32 range, a fraction, a hex form, and an absent
  // name.
  for (const char* name : {"MaxCount", "Count", "A", "C", "Missing"}) {
    EXPECT_FALSE(store.readNumber(kRecentFilesKey, name).has_value()) << name;
  }
  // The quoted value with spaces around 12 is accepted.
  EXPECT_EQ(store.readNumber(kRecentFilesKey, "B"), 12);
  // Unquoted commas make the INI parser read a list.
  EXPECT_FALSE(store.readText(kRecentFilesKey, "File1").has_value());  // a list, not a text
  (void)store.readText(kRecentFilesKey, "File2");                      // whatever it is, no crash
  RecentFiles list;
  // No valid count loads, so load fails; the maximum falls back to 4 and the list stays empty.
  EXPECT_FALSE(list.load(store));
  EXPECT_EQ(list.maxFileCount(), 4);
  EXPECT_EQ(list.fileCount(), 0);
}

TEST_F(QtSettings, ABinaryGarbageFileStillStartsAndCanBeRewritten) {
  QByteArray junk;
  // 4096 bytes from a fixed formula give a repeatable non-text file.
  for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 7919) % 251));
  putIni(junk);
  {
    QtSettingsStore store(ini());
    RecentFiles list;
    (void)list.load(store);
    // Whatever the load made of the junk, the list stays within its maximum and can still be
    // saved.
    EXPECT_LE(list.fileCount(), list.maxFileCount());
    list.addFile("/home/u/new.png");
    EXPECT_TRUE(list.save(store));
  }
  QtSettingsStore store(ini());
  RecentFiles reloaded;
  EXPECT_TRUE(reloaded.load(store));
  EXPECT_EQ(reloaded.file(1), "/home/u/new.png");
}

TEST_F(QtSettings, RecentFilesRoundTrip) {
  RecentFiles saved;
  for (const char* name : {"/a.png", "C:\\b.jpg", "/home/u/c d, e.bmp"}) saved.addFile(name);
  {
    QtSettingsStore store(ini());
    ASSERT_TRUE(saved.save(store));
  }
  QtSettingsStore store(ini());
  RecentFiles loaded;
  ASSERT_TRUE(loaded.load(store));
  ASSERT_EQ(loaded.fileCount(), 3);
  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(loaded.file(i), saved.file(i));
}

TEST_F(QtSettings, ThePerUserFileBelongsToKelvarnZefrin) {
  const QByteArray home = dir_.path().toLocal8Bit();
  // The default store puts its file under the config home, so pointing XDG_CONFIG_HOME at the
  // temporary folder keeps the test away from real settings.
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", home.constData(), 1), 0);
  {
    QtSettingsStore store;
    ASSERT_TRUE(store.writeNumber(kRecentFilesKey, "MaxCount", 4));
  }
  EXPECT_TRUE(QFile::exists(dir_.filePath("Kelvarn/zefrin.ini")));
}

}  // namespace
}  // namespace zefrin
