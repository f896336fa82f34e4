// A clock that moves on by a fixed step every time it is read, so pauses of
// any length end after a bounded number of readings instead of waiting for
// real, and work that reports at intervals reports at every chance.
#pragma once

#include <cstdint>

#include "platform/seams/clock.h"

namespace zefrin::testing {

class SteppingClock final : public Clock {
 public:
  explicit SteppingClock(int64_t stepMilliseconds = 1000) : step_(stepMilliseconds) {}
  int64_t milliseconds() override { return ms_ += step_; }
  double secondsSinceMidnight() override { return static_cast<double>(ms_ += step_) / 1000.0; }

 private:
  int64_t step_;
  int64_t ms_ = 0;
};

}  // namespace zefrin::testing
