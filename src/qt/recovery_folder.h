// The recovery folder: where a running program keeps copies of its pictures
// with unsaved changes, so that a crash or a killed session loses nothing.
//
// Under the root ($XDG_STATE_HOME/zefrin/recovery) each running program has
// a session folder of its own, held by a lock file while it runs. A clean
// exit removes the folder; a folder whose lock is free (its program died)
// is what the next start offers to restore. A picture is two files, written
// in this order: picture-N.png (the checked save, with its recipe) and
// picture-N.info (its name, its file and when it was copied); a picture
// counts only once both are complete.
#pragma once

#include <QLockFile>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raster/raster_image.h"

namespace zefrin {

// What the copy of one picture remembers besides its pixels.
struct RecoveryInfo {
  std::string name;          // the window's name ("Image 3", "spider.png")
  std::string originalPath;  // the file it stands for; empty for a new picture
  int64_t savedAt = 0;       // seconds since 1970 when the copy was written
};

struct RecoveredPicture {
  std::string imagePath;  // the PNG copy
  RecoveryInfo info;
};

// The pictures one program left behind.
struct AbandonedSession {
  std::string folder;
  std::vector<RecoveredPicture> pictures;
};

class RecoveryFolder {
 public:
  // $XDG_STATE_HOME/zefrin/recovery, or ~/.local/state/zefrin/recovery.
  static std::string defaultRoot();

  explicit RecoveryFolder(std::string root);
  ~RecoveryFolder();  // lets go of the lock; the copies stay unless closeCleanly() ran
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  const std::string& root() const { return root_; }
  // Makes this program's session folder and takes its lock. Empty on
  // success, else why not (the folder cannot be written).
  std::string open();
  bool isOpen() const { return lock_ != nullptr; }
  const std::string& sessionFolder() const { return session_; }

  // Sessions of programs that ended without a clean exit, oldest copies
  // first; each one found is locked by us until removed or released.
  std::vector<AbandonedSession> abandonedSessions();
  void removeSession(const AbandonedSession& session);

  // Writes picture `id` of this session (any thread: it touches only its
  // own two files). Empty on success, else why not.
  static std::string writePicture(const std::string& sessionFolder, int32_t id, const RasterImage& image,
                                  const std::string& recipe, const RecoveryInfo& info);
  void removePicture(int32_t id);
  // A clean exit: the session folder goes, with every copy in it.
  void closeCleanly();

 private:
  std::string root_;
  std::string session_;
  std::unique_ptr<QLockFile> lock_;
  std::vector<std::unique_ptr<QLockFile>> foreignLocks_;  // abandoned sessions we hold meanwhile
};

}  // namespace zefrin
