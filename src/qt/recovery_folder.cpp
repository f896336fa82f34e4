/*
 * Keeps crash-recovery copies of pictures on disk under a root folder, one session folder per
 * running program. open creates this program's folder and holds its lock. abandonedSessions scans
 * the other session folders and takes the lock of each one whose program has ended. It gathers the
 * picture pairs found there and keeps those locks in foreignLocks_ until removeSession.
 * writePicture is static and works from a folder path alone; removePicture and closeCleanly act on
 * this program's own session. Removal always deletes the copies first, then releases the lock, and
 * only then deletes the folder.
 */
#include "qt/recovery_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>

#include "files/codec_choice.h"
#include "qt/image_files.h"

namespace zefrin {

namespace {

const QString kSessionPrefix = QStringLiteral("session-");
const QString kLockName = QStringLiteral("lock");

// A session folder goes in three moves: the copies, then the lock (whose
// owner removes its file), then the folder. Meanwhile the lock keeps any
// other program from taking the folder for abandoned.
void removeAllButTheLock(const QString& folder) {
  QDir dir(folder);
  // Hidden entries are included, so dot-files go too. Subfolders are removed with everything in
  // them.
  for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (entry.fileName() == kLockName) continue;
    if (entry.isDir()) {
      QDir(entry.filePath()).removeRecursively();
    } else {
      QFile::remove(entry.filePath());
    }
  }
}

QString qt(const std::string& text) { return QString::fromStdString(text); }

QString picturePath(const QString& folder, int32_t id, const char* extension) {
  // For example, id 7 with "png" gives folder/picture-7.png.
  return folder + QStringLiteral("/picture-%1.%2").arg(id).arg(QLatin1String(extension));
}

// One value a line, "key=value", the value percent-encoded so that any
// name (a line break in a file name, say) reads back as it was.
QByteArray infoText(const RecoveryInfo& info) {
  QByteArray text;
  // Percent-encoding turns '\n' and '=' inside a value into %0A and %3D. This keeps each entry on
  // one line, split at its first '='.
  text += "name=" + QUrl::toPercentEncoding(qt(info.name)) + "\n";
  text += "path=" + QUrl::toPercentEncoding(qt(info.originalPath)) + "\n";
  text += "saved=" + QByteArray::number(static_cast<qlonglong>(info.savedAt)) + "\n";
  return text;
}

// Lines without '=' and unknown keys are skipped. A missing path stays empty and a missing saved
// time stays 0. With no name at all the file does not count.
std::optional<RecoveryInfo> readInfo(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  RecoveryInfo info;
  bool named = false;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) continue;
    const QByteArray key = line.left(equals);
    const QString value = QUrl::fromPercentEncoding(line.mid(equals + 1));
    if (key == "name") {
      info.name = value.toStdString();
      named = true;
    } else if (key == "path") {
      info.originalPath = value.toStdString();
    } else if (key == "saved") {
      info.savedAt = value.toLongLong();
    }
  }
  if (!named) return std::nullopt;
  return info;
}

// A lock another program may hold: free only when that program has ended
// (judged by its process, never by the lock's age: a program may run for days).
std::unique_ptr<QLockFile> sessionLock(const QString& folder) {
  auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + kLockName);
  // 0 turns off judging a lock stale by age. A lock whose process has ended can still be taken.
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

std::string RecoveryFolder::defaultRoot() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is ignored, as well as an empty one.
  if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return (state + QStringLiteral("/zefrin/recovery")).toStdString();
}

RecoveryFolder::RecoveryFolder(std::string root) : root_(std::move(root)) {}

RecoveryFolder::~RecoveryFolder() = default;

std::string RecoveryFolder::open() {
  // Already open: the current session is kept and reported as success.
  if (lock_) return {};
  const QString root = qt(root_);
  if (!QDir().mkpath(root)) return "the folder " + root_ + " cannot be made";
  // Named from the process id and the current milliseconds, for example
  // session-4242-<milliseconds>.
  const QString folder = root + QLatin1Char('/') + kSessionPrefix +
                         QStringLiteral("%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
  if (!QDir().mkpath(folder)) return "the folder " + folder.toStdString() + " cannot be made";
  auto lock = sessionLock(folder);
  // tryLock(0) does not wait. The empty folder just made is removed again.
  if (!lock->tryLock(0)) {
    QDir(folder).removeRecursively();
    return "the folder " + folder.toStdString() + " cannot be written";
  }
  lock_ = std::move(lock);
  session_ = folder.toStdString();
  return {};
}

std::vector<AbandonedSession> RecoveryFolder::abandonedSessions() {
  std::vector<AbandonedSession> sessions;
  const QDir root(qt(root_));
  const QStringList folders = root.entryList({kSessionPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& name : folders) {
    const QString folder = root.filePath(name);
    // This program's own session is never offered.
    if (folder.toStdString() == session_) continue;
    auto lock = sessionLock(folder);
    if (!lock->tryLock(0)) continue;  // its program still runs
    AbandonedSession session{folder.toStdString(), {}};
    const QStringList infos = QDir(folder).entryList({QStringLiteral("picture-*.info")}, QDir::Files);
    for (const QString& infoName : infos) {
      // chopped(5) removes ".info", so picture-3.info pairs with picture-3.png.
      const QString png = folder + QLatin1Char('/') + infoName.chopped(5) + QStringLiteral(".png");
      const std::optional<RecoveryInfo> info = readInfo(folder + QLatin1Char('/') + infoName);
      // An info file without its PNG is skipped, and a PNG alone is never looked at.
      if (info && QFileInfo::exists(png)) session.pictures.push_back({png.toStdString(), *info});
    }
    if (session.pictures.empty()) {
      // Nothing to offer (a program that ended before its first copy).
      lock->unlock();
      QDir(folder).removeRecursively();
      continue;
    }
    // Oldest first by savedAt. std::sort is not stable, so copies with equal times come in no set
    // order.
    std::sort(session.pictures.begin(), session.pictures.end(),
              [](const RecoveredPicture& a, const RecoveredPicture& b) { return a.info.savedAt < b.info.savedAt; });
    // Holding the lock keeps any other program from taking this session while it is offered.
    foreignLocks_.push_back(std::move(lock));
    sessions.push_back(std::move(session));
  }
  return sessions;
}

void RecoveryFolder::removeSession(const AbandonedSession& session) {
  const QString folder = qt(session.folder);
  if (!folder.startsWith(qt(root_) + QLatin1Char('/'))) return;  // never anything outside the root
  // The lock file stays until its QLockFile is destroyed by the erase below, which unlocks it and
  // removes the file.
  removeAllButTheLock(folder);
  const QString lockPath = folder + QLatin1Char('/') + kLockName;
  std::erase_if(foreignLocks_, [&](const std::unique_ptr<QLockFile>& lock) { return lock->fileName() == lockPath; });
  QDir(folder).removeRecursively();
}

std::string RecoveryFolder::writePicture(const std::string& sessionFolder, int32_t id, const RasterImage& image,
                                         const std::string& recipe, const RecoveryInfo& info) {
  const QString folder = qt(sessionFolder);
  // The name serves only to pick the PNG encoder by its extension.
  const std::optional<ImageCodec> png = codecForName(imageEncoders(), "copy.png");
  if (!png) return "no PNG encoder is available";
  SaveOptions options;
  options.recipe = recipe;
  // The PNG is written first and the info last. A crash in between leaves a PNG without info,
  // which abandonedSessions ignores.
  const ImageSaveResult saved = saveImageFile(image, picturePath(folder, id, "png").toStdString(), *png, options);
  if (!saved.ok) return saved.error;
  QSaveFile file(picturePath(folder, id, "info"));
  // QSaveFile makes the info file appear only at commit. Failing at open, write or commit returns
  // Qt's error text.
  if (!file.open(QIODevice::WriteOnly) || file.write(infoText(info)) < 0 || !file.commit()) {
    return file.errorString().toStdString();
  }
  return {};
}

void RecoveryFolder::removePicture(int32_t id) {
  // Before open there is no session, so there is nothing to remove.
  if (session_.empty()) return;
  const QString folder = qt(session_);
  QFile::remove(picturePath(folder, id, "info"));  // first: without it the copy no longer counts
  QFile::remove(picturePath(folder, id, "png"));
}

void RecoveryFolder::closeCleanly() {
  if (!lock_) return;
  removeAllButTheLock(qt(session_));
  // Releasing the lock removes its file, so the folder below can go completely.
  lock_.reset();
  QDir(qt(session_)).removeRecursively();
  session_.clear();
}

}  // namespace zefrin
