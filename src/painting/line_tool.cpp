/*
 * Previews a segment from the press point on the screen copy while dragging, then draws it for
 * good on release. The phase held in ToolPhase tells move whether a shown preview must be wiped
 * first. It also tells release whether there was a drag at all.
 */
#include "painting/line_tool.h"

namespace zefrin {

void previewLine(ToolContext& context, PointI p, bool previewShown) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  if (previewShown) {
    picture.state().rasterMode = raster_mode::kCopyPen;
    // Refreshing in copy mode wipes the earlier preview before the new one is drawn.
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
  d.pressFollowed = true;
  context.points.start = p;
  context.points.previous = p;
  d.picture().state().persistent = false;
}

void LineTool::move(ToolContext& context, PointI p, bool) {
  ImageDocument& d = context.document;
  if (!d.pressFollowed) return;
  // The phase is read before it is set, so the first move of a drag has no preview to wipe.
  const bool shown = phase_.busy(d);
  phase_.set(d, LinePhase::Previewing);
  previewLine(context, p, shown);
}

void LineTool::release(ToolContext& context, MouseButton, PointI) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  if (phase_.get(d) == LinePhase::Previewing) {
    picture.state().rasterMode = raster_mode::kCopyPen;
    picture.refresh();
    picture.state().persistent = true;
    picture.state().penColour = context.colours.paintColour;
    // The segment ends at the last moved-to point, not the release point. A press with no move
    // draws nothing.
    drawSegment(picture, context.points.start, context.points.previous);
  }
  picture.state().persistent = true;
  d.pressFollowed = false;
  phase_.set(d, LinePhase::None);
}

}  // namespace zefrin
