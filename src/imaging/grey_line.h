// The grey of a line of pixels stored blue, green, red: every channel
// becomes round((222 red + 707 green + 71 blue) / 1000), halves to even.
#pragma once

#include <cstdint>

namespace zefrin {

// The fastest way this processor has.
void greyLine(uint8_t* bytes, int32_t pixels);
// Without wide registers, in single precision; the fallback of greyLine.
void greyLinePlain(uint8_t* bytes, int32_t pixels);

}  // namespace zefrin
