#include "painting/polyline_tool.h"

#include "painting/line_tool.h"

namespace zefrin {

void PolylineTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  if (d.toolPhase == 0) d.beginUndoStep();
  useSolidPen(picture, context.colours.paintWidth, context.colours.paintColour);
  d.tracking = 1;
  if (d.toolPhase == 2) {
    picture.state().persistent = true;
    drawSegment(picture, context.points.start, p);
  }
  context.points.start = context.points.previous = p;
  picture.state().persistent = false;
}

void PolylineTool::move(ToolContext& context, PointI p, bool) {
  if (context.document.tracking == 1) previewLine(context, p);
}

void PolylineTool::release(ToolContext& context, MouseButton button, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  picture.refresh();
  picture.state().persistent = true;
  picture.state().rasterMode = raster_mode::kCopyPen;
  picture.state().penColour = context.colours.paintColour;
  d.tracking = 0;
  if (button == MouseButton::Left) {
    drawSegment(picture, context.points.start, p);
    context.points.start = context.points.previous = p;
    d.toolPhase = 2;
  } else {
    d.toolPhase = 0;
  }
}

}  // namespace zefrin
