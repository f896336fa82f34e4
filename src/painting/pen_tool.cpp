/*
 * Draws a freehand stroke. A press opens an undo step and sets the pen, each move joins the last
 * point to the new one, and release ends the stroke. pressFollowed gates moves, so only moves
 * after a press draw.
 */
#include "painting/pen_tool.h"

namespace zefrin {

void PenTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  d.beginUndoStep();
  d.pressFollowed = true;
  const PaintColours& c = context.colours;
  useSolidPen(d.picture(), eraser_ ? c.eraserWidth : c.paintWidth, eraser_ ? c.eraserColour : c.paintColour);
  d.picture().state().persistent = true;
  context.points.start = p;
}

void PenTool::move(ToolContext& context, PointI p, bool) {
  ImageDocument& d = context.document;
  if (!d.pressFollowed) return;
  context.points.current = p;
  drawSegment(d.picture(), context.points.start, p);
  // The segment's end becomes the next start, so consecutive segments share their end points.
  context.points.start = p;
}

void PenTool::release(ToolContext& context, MouseButton, PointI) {
  context.document.pressFollowed = false;
  context.document.endToolWork();
}

}  // namespace zefrin
