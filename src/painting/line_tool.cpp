#include "painting/line_tool.h"

namespace zefrin {

void previewLine(ToolContext& context, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  if (d.toolPhase == 0) {
    d.toolPhase = 1;  // nothing to wipe yet
  } else {
    picture.state().rasterMode = raster_mode::kCopyPen;
    picture.refresh();
  }
  picture.state().persistent = false;
  picture.state().penColour = context.colours.paintColour;
  drawSegment(picture, context.points.start, p);
  context.points.previous = p;
}

void LineTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  d.beginUndoStep();
  useSolidPen(d.picture(), context.colours.paintWidth, context.colours.paintColour);
  d.tracking = 1;
  context.points.start = p;
  context.points.previous = p;
  d.picture().state().persistent = false;
}

void LineTool::move(ToolContext& context, PointI p, bool) {
  if (context.document.tracking == 1) previewLine(context, p);
}

void LineTool::release(ToolContext& context, MouseButton, PointI) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  if (d.toolPhase == 1) {
    picture.state().rasterMode = raster_mode::kCopyPen;
    picture.refresh();
    picture.state().persistent = true;
    picture.state().penColour = context.colours.paintColour;
    drawSegment(picture, context.points.start, context.points.previous);
  }
  picture.state().persistent = true;
  d.tracking = 0;
  d.toolPhase = 0;
}

}  // namespace zefrin
