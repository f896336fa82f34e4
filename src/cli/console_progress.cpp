/*
 * Reports a zefrin-render run on one ConsoleLine. The layout phase shows a percentage of the
 * maximum given to start. The drawing phase counts lines as they are passed on to the next
 * observer, and finish shows the total with the elapsed time.
 */
#include "cli/console_progress.h"

namespace zefrin {

ConsoleProgress::ConsoleProgress(std::FILE* out, bool terminal, LineObserver* next)
    : line_(out, terminal, "zefrin-render", 40), next_(next) {}

void ConsoleProgress::start(int32_t maximum) { layoutMax_ = maximum; }

void ConsoleProgress::advance(int32_t position) {
  if (layoutMax_ <= 0 || !line_.due()) return;
  char text[64];
  // The position is widened to 64 bits before multiplying by 100, so a large position cannot
  // overflow: 150 of 600 gives 25%.
  std::snprintf(text, sizeof text, "laying out the lines %d%%", static_cast<int>(int64_t{position} * 100 / layoutMax_));
  line_.show(text);
}

void ConsoleProgress::complete(int32_t) {}

void ConsoleProgress::lineDrawn(std::span<const LinePoint> points, int32_t penWidth) {
  ++lines_;
  // The next observer sees every line, including those not reported.
  if (next_ != nullptr) next_->lineDrawn(points, penWidth);
  if ((lines_ & 31) != 1 || !line_.due()) return;
  char text[64];
  const int32_t total = generator_ != nullptr ? generator_->lineCount() : 0;
  if (total > 0) {
    std::snprintf(text, sizeof text, "drawing line %lld of %d", static_cast<long long>(lines_), total);
  } else {
    std::snprintf(text, sizeof text, "drawing line %lld", static_cast<long long>(lines_));
  }
  line_.show(text);
}

void ConsoleProgress::finish() {
  char text[64];
  std::snprintf(text, sizeof text, "%lld lines drawn in %.1f s", static_cast<long long>(lines_),
                line_.elapsedSeconds());
  line_.finish(text);
}

}  // namespace zefrin
