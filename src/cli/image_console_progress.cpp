/*
 * Feeds one ConsoleLine labelled "zefrin-image". beginStep stores the step label, start stores the
 * maximum, and advance appends a percentage. Text is shown only when line_.due() allows it, and
 * finish closes the line with the elapsed time.
 */
#include "cli/image_console_progress.h"

namespace zefrin {

ImageConsoleProgress::ImageConsoleProgress(std::FILE* out, bool terminal) : line_(out, terminal, "zefrin-image", 50) {}

void ImageConsoleProgress::beginStep(const std::string& name, int32_t number, int32_t count) {
  step_ = name + " (" + std::to_string(number) + " of " + std::to_string(count) + ")";
  if (line_.due()) line_.show(step_);
}

void ImageConsoleProgress::start(int32_t maximum) { maximum_ = maximum; }

void ImageConsoleProgress::advance(int32_t position) {
  if (maximum_ <= 0 || !line_.due()) return;
  // The product is widened to 64 bits so that position times 100 cannot overflow; position 50 of
  // maximum 200 shows "... 25%".
  line_.show(step_ + " " + std::to_string(int64_t{position} * 100 / maximum_) + "%");
}

void ImageConsoleProgress::complete(int32_t) {}

void ImageConsoleProgress::finish() {
  char text[64];
  std::snprintf(text, sizeof text, "done in %.1f s", line_.elapsedSeconds());
  line_.finish(text);
}

}  // namespace zefrin
