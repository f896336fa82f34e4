// What every image operation is handed besides its pixels: where it reports
// progress and timing, the clock it times itself with, an optional event
// pump, how many threads it may use for rows that do not depend on one
// another, and the memory budget for what it makes.
#pragma once

#include <cstdint>

#include "platform/memory_budget.h"
#include "platform/seams/clock.h"
#include "platform/seams/event_pump.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

struct ProcessingContext {
  ProgressListener& progress;
  Clock& clock;
  // Called together with a progress report, never more often than every
  // ~30 ms; nullptr lets nothing run in between. With a pump the user can
  // reach the menus while an operation runs: the caller must keep other
  // commands away from the document until it returns.
  EventPump* pump = nullptr;
  // Threads for work whose rows are independent: 0 = one per core, 1 = the
  // calling thread only. Results are identical for every count.
  int32_t threads = 0;
  // The largest picture or buffer an operation may make.
  MemoryBudget budget{};
};

// The area an operation works on, in picture coordinates (y from the top),
// with inclusive right and bottom edges: columns left..right, lines
// top..bottom. Empty when right < left or bottom < top.
struct ProcessingRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = -1;
  int32_t bottom = -1;
  bool empty() const { return right < left || bottom < top; }
  bool operator==(const ProcessingRect&) const = default;
};

}  // namespace zefrin
