// The progress line zefrin-render writes on stderr: the layout's percentage,
// then the line being drawn. On a terminal it appears at once and is
// rewritten in place; otherwise it appears only once the run has taken more
// than a second, as a new line at most every second, so short runs and
// scripts see nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

#include "cli/console_line.h"
#include "generator/generator.h"
#include "generator/run_loop.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

class ConsoleProgress final : public ProgressListener, public LineObserver {
 public:
  // next, when given, also sees every drawn line.
  ConsoleProgress(std::FILE* out, bool terminal, LineObserver* next = nullptr);

  // Where the run's line count is read from.
  void setGenerator(const Generator* generator) { generator_ = generator; }

  void start(int32_t maximum) override;
  void advance(int32_t position) override;
  void complete(int32_t milliseconds) override;
  void lineDrawn(std::span<const LinePoint> points, int32_t penWidth) override;

  // Ends the progress line (when one was shown) with a summary.
  void finish();
  bool shown() const { return line_.shown(); }

 private:
  ConsoleLine line_;
  LineObserver* next_;
  const Generator* generator_ = nullptr;
  int32_t layoutMax_ = 0;
  int64_t lines_ = 0;
};

}  // namespace zefrin
