/*
 * Stamps the brush at the press point and at every move while the press is followed. The press
 * opens one undo step for the stroke, and the release ends the tool work. Nothing is drawn when
 * the context holds no brush.
 */
#include "painting/brush_tool.h"

#include "painting/brush.h"

namespace zefrin {

void BrushTool::press(ToolContext& context, MouseButton, PointI p) {
  context.document.beginUndoStep();  // each stroke is one step
  context.document.pressFollowed = true;
  // The stamps go to the persistent picture, not only the screen copy.
  context.document.picture().state().persistent = true;
  if (context.brush) stampBrush(context.document.picture(), *context.brush, p.x, p.y);
}

void BrushTool::move(ToolContext& context, PointI p, bool) {
  if (context.document.pressFollowed && context.brush) {
    stampBrush(context.document.picture(), *context.brush, p.x, p.y);
  }
}

void BrushTool::release(ToolContext& context, MouseButton, PointI) {
  context.document.pressFollowed = false;
  context.document.endToolWork();
}

}  // namespace zefrin
