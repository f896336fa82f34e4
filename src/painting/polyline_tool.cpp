/*
 * Drives the chain through phase_, whose value is read and set per document. A press opens an undo
 * step only when no chain exists; in ChainOpen it first draws persistently from the chain's end to
 * the press point. Moves preview the dragged segment non-persistently. A left release draws the
 * segment for good and keeps the chain open, and any other button closes it.
 */
#include "painting/polyline_tool.h"

#include "painting/line_tool.h"

namespace zefrin {

void PolylineTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  const PolylinePhase phase = phase_.get(d);
  if (phase == PolylinePhase::None) d.beginUndoStep();
  useSolidPen(picture, context.colours.paintWidth, context.colours.paintColour);
  d.pressFollowed = true;
  if (phase == PolylinePhase::ChainOpen) {
    picture.state().persistent = true;
    drawSegment(picture, context.points.start, p);
  }
  context.points.start = context.points.previous = p;
  picture.state().persistent = false;
}

void PolylineTool::move(ToolContext& context, PointI p, bool) {
  ImageDocument& d = context.document;
  if (!d.pressFollowed) return;
  const bool shown = phase_.busy(d);
  // The first move with no phase set switches to FirstSegment before previewing, so later moves
  // pass shown as true.
  if (!shown) phase_.set(d, PolylinePhase::FirstSegment);
  previewLine(context, p, shown);
}

void PolylineTool::release(ToolContext& context, MouseButton button, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  // refresh comes before drawing, so the last preview is wiped first.
  picture.refresh();
  picture.state().persistent = true;
  picture.state().rasterMode = raster_mode::kCopyPen;
  picture.state().penColour = context.colours.paintColour;
  d.pressFollowed = false;
  if (button == MouseButton::Left) {
    drawSegment(picture, context.points.start, p);
    context.points.start = context.points.previous = p;
    phase_.set(d, PolylinePhase::ChainOpen);
  } else {
    phase_.set(d, PolylinePhase::None);
  }
}

}  // namespace zefrin
