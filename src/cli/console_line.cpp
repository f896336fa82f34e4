/*
 * Times and writes one progress line. due() decides whether enough time has passed to show a new
 * text, and show() writes it. On a terminal the line is rewritten in place after a carriage return
 * and padded to width; otherwise each text is a new line.
 */
#include "cli/console_line.h"

#include <utility>

namespace zefrin {

namespace {
constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kTerminalUpdateEvery = std::chrono::milliseconds(100);
constexpr auto kLogUpdateEvery = std::chrono::seconds(1);
}  // namespace

ConsoleLine::ConsoleLine(std::FILE* out, bool terminal, std::string program, int width)
    : out_(out),
      terminal_(terminal),
      program_(std::move(program)),
      width_(width),
      start_(Clock::now()),
      lastShown_(start_) {}

bool ConsoleLine::due() {
  const auto now = Clock::now();
  // Off a terminal, nothing is due during the first second. After the first show, a new text is
  // due only once the update interval since the last one has passed.
  if (!terminal_ && now - start_ < kQuietTime) return false;
  if (shown_ && now - lastShown_ < (terminal_ ? kTerminalUpdateEvery : kLogUpdateEvery)) return false;
  lastShown_ = now;
  return true;
}

void ConsoleLine::show(const std::string& text) {
  if (terminal_) {
    std::fprintf(out_, "\r%s: %-*s", program_.c_str(), width_, text.c_str());
  } else {
    std::fprintf(out_, "%s: %s\n", program_.c_str(), text.c_str());
  }
  std::fflush(out_);
  shown_ = true;
}

double ConsoleLine::elapsedSeconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

void ConsoleLine::finish(const std::string& text) {
  if (!shown_) return;
  show(text);
  // The terminal form leaves its line open, so it is ended here.
  if (terminal_) std::fputc('\n', out_);
}

}  // namespace zefrin
