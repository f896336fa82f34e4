// Progress of an image operation, passed on at most about every 30 ms (and
// always at the end), so a long operation over many lines does not flood
// the interface with one event per line.
#pragma once

#include <cstdint>

#include "platform/seams/clock.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

class ThrottledProgress {
 public:
  static constexpr int64_t kIntervalMs = 30;

  // Reports start(maximum) at once.
  ThrottledProgress(ProgressListener& listener, Clock& clock, int32_t maximum)
      : listener_(listener), clock_(clock), started_(clock.milliseconds()), lastReport_(started_) {
    listener_.start(maximum);
  }

  void advance(int32_t position) {
    last_ = position;
    const int64_t now = clock_.milliseconds();
    if (now - lastReport_ < kIntervalMs) return;
    lastReport_ = now;
    reported_ = position;
    listener_.advance(position);
  }

  // The last position (when it was held back), then the time taken.
  void finish() {
    if (last_ >= 0 && last_ != reported_) listener_.advance(last_);
    listener_.complete(static_cast<int32_t>(clock_.milliseconds() - started_));
  }

 private:
  ProgressListener& listener_;
  Clock& clock_;
  int64_t started_;
  int64_t lastReport_;
  int32_t last_ = -1;
  int32_t reported_ = -1;
};

}  // namespace zefrin
