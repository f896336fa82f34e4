// The progress line zefrin-image writes on stderr: the operation being run
// and how far it is. On a terminal it is rewritten in place at most every
// 100 ms; otherwise nothing is written until the job has taken a second, then
// a line at most every second, so scripts see nothing for quick jobs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/console_line.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

class ImageConsoleProgress final : public ProgressListener {
 public:
  ImageConsoleProgress(std::FILE* out, bool terminal);

  // The operation about to run, its number and the number of operations.
  void beginStep(const std::string& name, int32_t number, int32_t count);
  void start(int32_t maximum) override;
  void advance(int32_t position) override;
  void complete(int32_t milliseconds) override;
  // Ends the progress line, when one was shown, with the total time.
  void finish();

 private:
  ConsoleLine line_;
  std::string step_;
  int32_t maximum_ = 0;
};

}  // namespace zefrin
