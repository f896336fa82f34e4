// Progress of one image operation: start(maximum) when it begins, advance()
// at most every kReportIntervalMs (never per row, so a progress bar costs
// nothing measurable), complete(elapsed milliseconds) at the end. The event
// pump, when the context has one, runs at the same moments.
#pragma once

#include <cstdint>

#include "imaging/processing_context.h"

namespace zefrin {

inline constexpr int64_t kReportIntervalMs = 30;

class ProgressMeter {
 public:
  // Starts the operation; a maximum below 0 (a rectangle too small for the
  // filter) is reported as 0.
  ProgressMeter(const ProcessingContext& context, int32_t maximum);

  // done of total units of work are finished: reports maximum * done / total
  // when the last report is kReportIntervalMs old.
  void report(int64_t done, int64_t total);
  // Reports complete with the milliseconds since the start.
  void finish();

 private:
  const ProcessingContext& context_;
  int32_t maximum_;
  int64_t started_;
  int64_t lastReport_;
};

}  // namespace zefrin
