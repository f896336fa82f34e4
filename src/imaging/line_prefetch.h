// Lines are stored bottom-up, so an operation that walks a picture from its
// top line down reads memory backwards row by row, and the processor's own
// look-ahead starts afresh at every line. Asking for the next line while
// this one is worked on hides that wait.
#pragma once

#include <cstdint>

namespace zefrin {

inline void askForLine(const uint8_t* line, int32_t bytes) {
  for (int32_t i = 0; i < bytes; i += 64) __builtin_prefetch(line + i, 0, 2);
}

}  // namespace zefrin
