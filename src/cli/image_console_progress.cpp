#include "cli/image_console_progress.h"

namespace zefrin {

namespace {
constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kTerminalUpdateEvery = std::chrono::milliseconds(100);
constexpr auto kLogUpdateEvery = std::chrono::seconds(1);
}  // namespace

ImageConsoleProgress::ImageConsoleProgress(std::FILE* out, bool terminal)
    : out_(out), terminal_(terminal), start_(Clock::now()), lastShown_(start_) {}

bool ImageConsoleProgress::due() {
  const auto now = Clock::now();
  if (!terminal_ && now - start_ < kQuietTime) return false;
  if (shown_ && now - lastShown_ < (terminal_ ? kTerminalUpdateEvery : kLogUpdateEvery)) return false;
  lastShown_ = now;
  return true;
}

void ImageConsoleProgress::show(const std::string& text) {
  if (terminal_) {
    std::fprintf(out_, "\rzefrin-image: %-50s", text.c_str());
  } else {
    std::fprintf(out_, "zefrin-image: %s\n", text.c_str());
  }
  std::fflush(out_);
  shown_ = true;
}

void ImageConsoleProgress::beginStep(const std::string& name, int32_t number, int32_t count) {
  step_ = name + " (" + std::to_string(number) + " of " + std::to_string(count) + ")";
  if (due()) show(step_);
}

void ImageConsoleProgress::start(int32_t maximum) { maximum_ = maximum; }

void ImageConsoleProgress::advance(int32_t position) {
  if (maximum_ <= 0 || !due()) return;
  show(step_ + " " + std::to_string(int64_t{position} * 100 / maximum_) + "%");
}

void ImageConsoleProgress::complete(int32_t) {}

void ImageConsoleProgress::finish() {
  if (!shown_) return;
  char text[64];
  std::snprintf(text, sizeof text, "done in %.1f s", std::chrono::duration<double>(Clock::now() - start_).count());
  show(text);
  if (terminal_) std::fputc('\n', out_);
}

}  // namespace zefrin
