// Lets events run at most about every 30 ms of a clock. Long loops (a flood
// fill, a rotation) offer a chance every few rows without reading any clock;
// the caller hands them a pacer, which pumps only when enough time has passed,
// so the work neither floods the event loop nor freezes the window.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/seams/clock.h"

namespace zefrin {

class EventPacer {
 public:
  static constexpr int64_t kIntervalMs = 30;

  EventPacer(Clock& clock, std::function<void()> letEventsRun)
      : clock_(clock), letEventsRun_(std::move(letEventsRun)), next_(clock.milliseconds() + kIntervalMs) {}

  void offer() {
    if (!letEventsRun_ || clock_.milliseconds() < next_) return;
    letEventsRun_();
    next_ = clock_.milliseconds() + kIntervalMs;
  }

  // The pacer as the callback long work takes; it must outlive the work.
  std::function<void()> callback() {
    return [this] { offer(); };
  }

 private:
  Clock& clock_;
  std::function<void()> letEventsRun_;
  int64_t next_;
};

}  // namespace zefrin
