#include "qt/file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace zefrin {

namespace {

// The same limit the system puts on symbolic links in one path.
constexpr int kMaxLinkHops = 40;

std::string whatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SaveTarget resolveSaveTarget(const std::string& path) {
  SaveTarget target{path, {}};
  for (int hop = 0;; ++hop) {
    struct stat info {};
    if (::lstat(target.path.c_str(), &info) != 0) {
      // A new file; or a path the write itself will fail on and explain.
      return target;
    }
    if (S_ISREG(info.st_mode)) return target;
    if (!S_ISLNK(info.st_mode)) {
      target.refusal = (target.path == path ? "it is " : "the link leads to " + target.path + ", ") +
                       whatItIs(info.st_mode) + ", not a regular file; nothing was written";
      return target;
    }
    if (hop == kMaxLinkHops) {
      target.refusal = "its symbolic links lead round in a loop; nothing was written";
      return target;
    }
    std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0) {
      target.refusal = std::strerror(errno);
      return target;
    }
    link.resize(static_cast<size_t>(length));
    // A relative link is relative to the folder the link lies in.
    target.path = !link.empty() && link[0] == '/' ? link : folderOf(target.path) + link;
  }
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::string writeFileAtomically(const std::string& path, std::span<const char> bytes) {
  const SaveTarget target = resolveSaveTarget(path);
  if (!target.refusal.empty()) return "unwritable file " + path + ": " + target.refusal;
  ignoreFileSizeSignal();
  auto failure = [&path](const QSaveFile& file) {
    return "unwritable file " + path + ": " + file.errorString().toStdString();
  };
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(target.path)));
  file.setDirectWriteFallback(false);  // never write over the old file in place
  if (!file.open(QIODevice::WriteOnly)) return failure(file);
  const auto size = static_cast<qint64>(bytes.size());
  // A write cut short (a full disk) can go unreported until the buffer is
  // flushed, so the bytes that reached the file are counted before the old
  // file is replaced.
  if (file.write(bytes.data(), size) != size || !file.flush() || file.size() != size ||
      file.error() != QFileDevice::NoError) {
    const std::string error = file.error() != QFileDevice::NoError
                                  ? failure(file)
                                  : "unwritable file " + path + ": not all of it could be written";
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return failure(file);
  return {};
}

}  // namespace zefrin
