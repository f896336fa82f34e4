// The line: dragged as a preview on the screen copy, drawn for good on
// release from the press point to the last point the mouse moved to.
#pragma once

#include "painting/drawing_tool.h"

namespace zefrin {

class LineTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
};

// The drag preview the line, polyline and Bezier tools share: wipes the
// previous preview (when there is one) and draws start -> p on the screen
// only; the first move of a drag turns toolPhase from 0 to 1.
void previewLine(ToolContext& context, PointI p);

}  // namespace zefrin
