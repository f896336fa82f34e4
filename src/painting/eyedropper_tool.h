// The eyedropper: the colour under the mouse becomes the paint colour, at
// the press and at every point the mouse moves to with the left button held
// (points outside the picture are passed over).
#pragma once

#include <string>

#include "painting/drawing_tool.h"

namespace zefrin {

class EyedropperTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext&, MouseButton, PointI) override {}
};

// Reads the colour at p into the paint colour and the outcome; false when p
// lies outside the picture.
bool pickColour(ToolContext& context, PointI p);
// The status-bar text for a picked colour: "  R= 1  G= 2  B= 3".
std::string pickedColourText(Colour colour);

}  // namespace zefrin
