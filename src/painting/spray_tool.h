// The spray: nine dots around the mouse point at every press and move, in
// the paint colour and width, scattered over up to three eraser widths. It
// takes no undo snapshot.
#pragma once

#include "painting/drawing_tool.h"

namespace zefrin {

class SprayTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
};

void sprayDots(Picture& picture, const PaintColours& colours, RandomSource& random, PointI p);

}  // namespace zefrin
