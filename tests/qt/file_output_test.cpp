#include "qt/file_output.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <vector>

namespace zefrin {
namespace {

QByteArray readAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

TEST(WriteFileAtomically, ReplacesTheFileWhole) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("lines.json").toStdString();
  const std::string text = "{\"lines\": []}";
  EXPECT_EQ(writeFileAtomically(path, std::span<const char>(text.data(), text.size())), "");
  EXPECT_EQ(readAll(path), QByteArray::fromStdString(text));
}

// A full disk, made with a file-size limit that binds root too: the write is
// refused and the old file stays as it was.
TEST(WriteFileAtomically, AShortWriteLeavesTheOldFile) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("lines.svg").toStdString();
  const std::string old = "old contents";
  ASSERT_EQ(writeFileAtomically(path, std::span<const char>(old.data(), old.size())), "");
  const std::string big(8000, 'x');  // fits the write buffer: the write itself reports success
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string error = writeFileAtomically(path, std::span<const char>(big.data(), big.size()));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_TRUE(error.starts_with("unwritable file " + path)) << error;
  EXPECT_EQ(readAll(path), QByteArray::fromStdString(old));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
}

// Saving replaces a regular file or makes a new one, nothing else: a link is
// followed (and stays a link), and whatever is not a regular file -- a pipe,
// a folder, a device, or a loop of links -- is refused and left as it was.
TEST(WriteFileAtomically, ReplacesOnlyRegularFiles) {
  QTemporaryDir dir;
  auto at = [&dir](const char* name) { return dir.filePath(name).toStdString(); };
  const std::string text = "new";
  const std::span<const char> bytes(text.data(), text.size());
  ASSERT_EQ(writeFileAtomically(at("old.json"), bytes), "");
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("old.json", at("file-link").c_str()), 0);
  ASSERT_EQ(::symlink(at("pipe").c_str(), at("pipe-link").c_str()), 0);
  ASSERT_EQ(::symlink("loop-b", at("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", at("loop-b").c_str()), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  // A device node of our own (root only), so no real device is put at risk.
  const bool device = ::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

  struct Case {
    const char* name;
    std::string refusal;  // empty: written
  };
  std::vector<Case> cases = {
      {"new.json", ""},
      {"old.json", ""},
      {"file-link", ""},
      {"pipe", "it is a pipe, not a regular file; nothing was written"},
      {"pipe-link", "the link leads to " + at("pipe") + ", a pipe, not a regular file; nothing was written"},
      {"loop-a", "its symbolic links lead round in a loop; nothing was written"},
      {"folder", "it is a folder, not a regular file; nothing was written"},
  };
  if (device) cases.push_back({"null", "it is a device, not a regular file; nothing was written"});
  for (const Case& c : cases) {
    struct stat before {};
    ASSERT_TRUE(::lstat(at(c.name).c_str(), &before) == 0 || std::string(c.name) == "new.json");
    const std::string error = writeFileAtomically(at(c.name), bytes);
    struct stat after {};
    if (c.refusal.empty()) {
      EXPECT_EQ(error, "") << c.name;
      EXPECT_EQ(readAll(at(c.name)), "new") << c.name;
    } else {
      EXPECT_EQ(error, "unwritable file " + at(c.name) + ": " + c.refusal) << c.name;
      ASSERT_EQ(::lstat(at(c.name).c_str(), &after), 0) << c.name;
      EXPECT_EQ(after.st_mode, before.st_mode) << c.name << " changed its kind";
    }
  }
  struct stat link {};
  ASSERT_EQ(::lstat(at("file-link").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
}

}  // namespace
}  // namespace zefrin
