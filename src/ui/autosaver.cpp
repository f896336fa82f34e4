#include "ui/autosaver.h"

#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/image_window.h"

namespace zefrin {

Autosaver::Autosaver(Links links, Clock& clock, const std::string& recoveryRoot, QObject* parent)
    : QObject(parent), links_(std::move(links)), clock_(clock), folder_(recoveryRoot) {
  lastRound_ = clock_.milliseconds();
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
  timer_.start();
}

Autosaver::~Autosaver() { waitForWrites(); }

void Autosaver::setIntervalSeconds(int32_t seconds) {
  intervalSeconds_ = std::max(0, seconds);
  lastRound_ = clock_.milliseconds();
}

void Autosaver::tick() {
  collectResults();
  if (intervalSeconds_ <= 0) return;
  const int64_t now = clock_.milliseconds();
  if (now - lastRound_ < int64_t{intervalSeconds_} * 1000) return;
  lastRound_ = now;
  saveRound();
}

void Autosaver::saveRound() {
  if (closed_) return;
  for (ImageWindow* window : links_.imageWindows()) {
    auto [entry, added] = copies_.try_emplace(window);
    Copy& copy = entry->second;
    if (added) copy.id = nextId_++;
    if (copy.writing.isRunning()) continue;  // the last round's copy is still being written
    ImageDocument& document = window->document();
    if (!document.isDirty()) {
      // Saved (or undone back to the saved picture): the copy is not needed.
      if (copy.written) folder_.removePicture(copy.id);
      copy.written = false;
      continue;
    }
    if (copy.written && copy.changeCount == document.changeCount()) continue;
    // The session folder is made with the first copy it holds.
    if (!folder_.isOpen()) {
      if (const std::string problem = folder_.open(); !problem.empty()) {
        reportOnce("Autosave could not write its copies: " + problem);
        return;
      }
    }
    // The one piece of work on this thread: the pixels, into a buffer kept
    // from the last round (no new memory for a picture of the same size).
    try {
      if (!copy.pixels) copy.pixels = std::make_shared<RasterImage>();
      *copy.pixels = window->realImage();
    } catch (const std::bad_alloc&) {
      // The copy is tried again next round; the old one (if any) stays.
      copy.pixels.reset();
      reportOnce("Autosave could not copy a picture: there is not enough memory for it.");
      continue;
    }
    copy.changeCount = document.changeCount();
    copy.written = true;
    copy.resultSeen = false;
    RecoveryInfo info{document.title(), window->filePath(), QDateTime::currentSecsSinceEpoch()};
    copy.writing = QtConcurrent::run([write = writeCopy_, session = folder_.sessionFolder(), id = copy.id,
                                      pixels = copy.pixels, recipe = document.recipe, info = std::move(info)] {
      // Whatever goes wrong on the worker comes back as the round's result.
      try {
        return write(session, id, *pixels, recipe, info);
      } catch (const std::bad_alloc&) {
        return std::string("there is not enough memory to write it");
      } catch (const std::exception& error) {
        return std::string(error.what());
      }
    });
  }
}

void Autosaver::collectResults() {
  for (auto& [window, copy] : copies_) {
    if (copy.resultSeen || !copy.writing.isFinished()) continue;
    copy.resultSeen = true;
    if (const std::string problem = copy.writing.result(); !problem.empty()) {
      copy.written = false;
      reportOnce("Autosave could not write a copy: " + problem);
    }
  }
}

void Autosaver::waitForWrites() {
  for (auto& [window, copy] : copies_) copy.writing.waitForFinished();
  collectResults();
}

void Autosaver::pictureClosed(ImageWindow& window) {
  const auto found = copies_.find(&window);
  if (found == copies_.end()) return;
  found->second.writing.waitForFinished();
  if (found->second.written) folder_.removePicture(found->second.id);
  copies_.erase(found);
}

void Autosaver::closeCleanly() {
  closed_ = true;  // nothing more is written, whatever the timer says
  timer_.stop();
  waitForWrites();
  copies_.clear();
  folder_.closeCleanly();
}

void Autosaver::reportOnce(const std::string& text) {
  if (reported_) return;
  reported_ = true;
  if (links_.report) links_.report(text);
}

}  // namespace zefrin
