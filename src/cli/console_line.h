// One progress line on stderr, as both command-line programs write it. On a
// terminal it appears at once and is rewritten in place at most every 100
// ms; otherwise it appears only once the work has taken more than a second,
// as a new line at most every second, so short runs and scripts see nothing.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace zefrin {

class ConsoleLine {
 public:
  // program prefixes every line; width pads a rewritten line so a shorter
  // text covers a longer one.
  ConsoleLine(std::FILE* out, bool terminal, std::string program, int width);

  // Whether a new text should be shown now (and, if so, counts it shown).
  bool due();
  void show(const std::string& text);
  bool shown() const { return shown_; }
  double elapsedSeconds() const;
  // Shows the last text and ends the line, when anything was shown.
  void finish(const std::string& text);

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* out_;
  bool terminal_;
  std::string program_;
  int width_;
  Clock::time_point start_;
  Clock::time_point lastShown_;
  bool shown_ = false;
};

}  // namespace zefrin
