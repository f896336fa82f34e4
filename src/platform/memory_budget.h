// How large a picture Zefrin may make: a limit on the pixels of any one
// picture, pixel buffer or decoded file, checked before the memory is asked
// for, so a hostile size (a tiny file that claims to be huge, a typed
// 30000 x 30000) ends in a message instead of an exhausted machine.
//
// The engine is handed a budget and never chooses one: the programs take the
// default for the machine they run on (qt/available_memory.h) or
// what the user asked for (--max-pixels).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zefrin {

struct MemoryBudget {
  // No picture is wider or higher than this, whatever the budget: the file
  // formats and the 32-bit coordinates of the drawing code stop here.
  static constexpr int32_t kMaxSide = 32768;
  static constexpr int64_t kDefaultMaxPixels = int64_t{16384} * 16384;
  static constexpr int64_t kLargestMaxPixels = int64_t{kMaxSide} * kMaxSide;
  // What one pixel of a picture costs while it is worked on: the picture,
  // its screen copy, the two 24-bit buffers of an operation and its result.
  static constexpr int64_t kWorkingBytesPerPixel = 16;

  MemoryBudget() = default;
  explicit MemoryBudget(int64_t pixels, std::string raise = {}) : maxPixels(pixels), howToRaise(std::move(raise)) {}

  int64_t maxPixels = kDefaultMaxPixels;
  // How the user raises the budget, said after a refusal by it
  // ("--max-pixels raises it."); empty: nothing is said.
  std::string howToRaise;

  bool allows(int64_t width, int64_t height) const {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= maxPixels;
  }

  // Empty when a picture of width x height fits; otherwise the sentence that
  // says why not, naming the size and the limit (and howToRaise, when the
  // budget is what refuses it). `what` starts it ("The picture", "The
  // selection").
  std::string refusal(int64_t width, int64_t height, std::string_view what) const;

  // The default for a machine with this many bytes of memory available: the
  // smaller of kDefaultMaxPixels and what half of it holds at
  // kWorkingBytesPerPixel (but never under a million pixels).
  static MemoryBudget forAvailableMemory(int64_t availableBytes);
};

}  // namespace zefrin
