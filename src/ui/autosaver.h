// Autosave: at an interval, a copy of every picture with unsaved changes
// goes into the recovery folder (qt/recovery_folder.h). The
// interface thread only copies the pixels; encoding and writing happen on a
// worker. A picture saved, or closed without saving, loses its copy; a
// clean exit removes them all.
#pragma once

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qt/recovery_folder.h"
#include "platform/seams/clock.h"

namespace zefrin {

class ImageWindow;

class Autosaver final : public QObject {
 public:
  static constexpr int32_t kDefaultIntervalSeconds = 60;

  // What the autosaver asks of the main window: its image windows, and a
  // status line for a recovery folder that cannot be written.
  struct Links {
    std::function<std::vector<ImageWindow*>()> imageWindows;
    std::function<void(const std::string&)> report;
  };
  Autosaver(Links links, Clock& clock, const std::string& recoveryRoot, QObject* parent);
  ~Autosaver() override;

  // Seconds between rounds; 0 turns autosave off.
  void setIntervalSeconds(int32_t seconds);
  int32_t intervalSeconds() const { return intervalSeconds_; }

  // One look at the clock (a one-second timer calls it): a round once the
  // interval has passed since the last one.
  void tick();
  // Copies every picture that changed since its last copy, now.
  void saveRound();
  // Waits until the copies being written are on disk.
  void waitForWrites();

  // The window is closing: its copy goes.
  void pictureClosed(ImageWindow& window);
  // A clean exit: every copy goes, with the session folder, and no more
  // are written.
  void closeCleanly();

  RecoveryFolder& folder() { return folder_; }

  // How a copy is written on the worker (RecoveryFolder::writePicture); a
  // test hands in one that fails. Returns the problem, empty when written.
  using CopyWriter = std::function<std::string(const std::string& session, int32_t id, const RasterImage& pixels,
                                               const std::string& recipe, const RecoveryInfo& info)>;
  void setCopyWriter(CopyWriter write) { writeCopy_ = std::move(write); }

 private:
  struct Copy {
    int32_t id = 0;
    bool written = false;                 // a copy is (or is being) on disk
    uint64_t changeCount = 0;             // the picture's change count it was taken at
    std::shared_ptr<RasterImage> pixels;  // reused from round to round
    QFuture<std::string> writing;
    bool resultSeen = true;
  };
  void collectResults();
  void reportOnce(const std::string& text);

  Links links_;
  CopyWriter writeCopy_ = &RecoveryFolder::writePicture;
  Clock& clock_;
  RecoveryFolder folder_;
  QTimer timer_;
  int32_t intervalSeconds_ = kDefaultIntervalSeconds;
  int64_t lastRound_ = 0;
  int32_t nextId_ = 1;
  std::map<const ImageWindow*, Copy> copies_;
  bool reported_ = false;
  bool closed_ = false;
};

}  // namespace zefrin
