// The pen and the eraser: a freehand stroke, joined from point to point, in
// the paint colour and width or the eraser colour and width. A click without
// movement draws nothing (but may still be undone).
#pragma once

#include "painting/drawing_tool.h"

namespace zefrin {

class PenTool final : public DrawingTool {
 public:
  explicit PenTool(bool eraser) : eraser_(eraser) {}
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;

 private:
  bool eraser_;
};

}  // namespace zefrin
