#include "ui/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zefrin {

namespace {

class Depth {
 public:
  explicit Depth(int32_t& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int32_t& depth_;
};

}  // namespace

void QtEventPump::processPendingEvents() {
  if (beforePump_) beforePump_();
  const Depth inside(depth_);
  QCoreApplication::processEvents(input_ == Input::Held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void QtEventPump::waitForEvents(int32_t maxMilliseconds) {
  if (maxMilliseconds <= 0) {
    processPendingEvents();
    return;
  }
  if (beforePump_) beforePump_();
  const Depth inside(depth_);
  // A short event loop of its own: events run as they come, the thread sleeps in between.
  QEventLoop loop;
  QTimer::singleShot(maxMilliseconds, &loop, &QEventLoop::quit);
  loop.exec(input_ == Input::Held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

}  // namespace zefrin
