#include "painting/brush_tool.h"

#include "painting/brush.h"

namespace zefrin {

void BrushTool::press(ToolContext& context, MouseButton, PointI p) {
  context.document.beginUndoStep();  // each stroke is one step
  context.document.tracking = 1;
  context.document.picture().state().persistent = true;
  if (context.brush) stampBrush(context.document.picture(), *context.brush, p.x, p.y);
}

void BrushTool::move(ToolContext& context, PointI p, bool) {
  if (context.document.tracking == 1 && context.brush) {
    stampBrush(context.document.picture(), *context.brush, p.x, p.y);
  }
}

void BrushTool::release(ToolContext& context, MouseButton, PointI) {
  context.document.tracking = 0;
  context.document.toolPhase = 0;
}

}  // namespace zefrin
