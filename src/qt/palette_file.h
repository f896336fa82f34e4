// Reading a palette file (".pal") from disk: only a regular file of at most
// kMaxPaletteFileBytes is read; its text goes to readPaletteText. Every
// failure comes back as a one-line reason; the palette is then empty.
#pragma once

#include <string>

#include "imaging/palette.h"

namespace zefrin {

PaletteReading readPaletteFile(const std::string& path);

}  // namespace zefrin
