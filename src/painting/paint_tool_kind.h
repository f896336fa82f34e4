// Which painting tool the pressed paint-toolbar button chose, and the
// colours and widths the tools paint with (the main window owns them).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colour.h"

namespace zefrin {

enum class PaintToolKind { None, Pen, Eraser, Line, Polyline, Bezier, Spray, Brush, Fill, Eyedropper, Lasso };

// The tool named by a paint-toolbar button key ("pen", "lastik", ...);
// None for any other key.
PaintToolKind paintToolFromKey(std::string_view key);

struct PaintColours {
  int32_t paintWidth = 1;
  int32_t eraserWidth = 1;
  Colour paintColour = 0xFFFFC0;
  Colour eraserColour = 0xC0FFC0;
};

}  // namespace zefrin
