// The brush tool: stamps the generated brush at the press point and at
// every point the mouse moves to while pressed. It takes no undo snapshot.
#pragma once

#include "painting/drawing_tool.h"

namespace zefrin {

class BrushTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
};

}  // namespace zefrin
