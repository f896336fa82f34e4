/*
 * Reads the picture's colour at a point into the paint colour and the tool outcome, and formats a
 * colour as status-bar text.
 */
#include "painting/eyedropper_tool.h"

namespace zefrin {

bool pickColour(ToolContext& context, PointI p) {
  const Colour c = context.document.picture().getPixel(p.x, p.y);
  // A point outside the picture changes neither the paint colour nor the outcome.
  if (c == kInvalidColour) return false;
  context.colours.paintColour = c;
  context.outcome.pickedColour = c;
  return true;
}

// Red sits in the low byte, then green, then blue: 0x030201 gives "  R= 1  G= 2  B= 3".
std::string pickedColourText(Colour c) {
  return "  R= " + std::to_string(c & 255) + "  G= " + std::to_string((c >> 8) & 255) +
         "  B= " + std::to_string((c >> 16) & 255);
}

void EyedropperTool::press(ToolContext& context, MouseButton, PointI p) { pickColour(context, p); }

void EyedropperTool::move(ToolContext& context, PointI p, bool leftHeld) {
  if (leftHeld) pickColour(context, p);
}

}  // namespace zefrin
