/*
 * Wraps a context's listener: construction starts it and notes the clock, report sends throttled
 * advances and pumps events, finish sends the elapsed time.
 */
#include "imaging/progress_meter.h"

#include <algorithm>

namespace zefrin {

ProgressMeter::ProgressMeter(const ProcessingContext& context, int32_t maximum)
    : context_(context), maximum_(std::max(maximum, 0)) {
  started_ = context_.clock.milliseconds();
  lastReport_ = started_;
  context_.progress.start(maximum_);
}

void ProgressMeter::report(int64_t done, int64_t total) {
  const int64_t now = context_.clock.milliseconds();
  if (now - lastReport_ < kReportIntervalMs || total <= 0) return;
  lastReport_ = now;
  // Clamping done to 0..total keeps the value within 0..maximum; 120 of 480 with maximum 480
  // reports 120.
  context_.progress.advance(static_cast<int32_t>(int64_t{maximum_} * std::clamp<int64_t>(done, 0, total) / total));
  if (context_.pump) context_.pump->processPendingEvents();
}

void ProgressMeter::finish() {
  const int64_t elapsed = context_.clock.milliseconds() - started_;
  context_.progress.complete(static_cast<int32_t>(std::clamp<int64_t>(elapsed, 0, INT32_MAX)));
}

}  // namespace zefrin
