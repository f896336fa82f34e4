// The painting tools of one image window: picks the tool for the pressed
// toolbar button, rounds mouse positions (picture pixels, fractions at any
// view zoom) half to even and hands the events on.
#pragma once

#include <memory>

#include "painting/bezier_tool.h"
#include "painting/drawing_tool.h"
#include "painting/line_tool.h"
#include "painting/polyline_tool.h"

namespace zefrin {

class PaintTools {
 public:
  PaintTools();
  ~PaintTools();

  StrokePoints& points() { return points_; }
  // The line of a zoomed view (ZoomedEditor), which lives only for one event.
  ToolPhase<LinePhase>& zoomedLine() { return zoomedLine_; }
  // Some tool has unfinished work on the picture: a preview, an open
  // polyline, a Bezier curve waiting for its control points.
  bool isBusy(const ImageDocument& document) const;
  const LineTool& line() const { return *line_; }
  const PolylineTool& polyline() const { return *polyline_; }
  const BezierTool& bezier() const { return *bezier_; }

  void press(PaintToolKind kind, ToolContext& context, MouseButton button, double x, double y);
  void move(PaintToolKind kind, ToolContext& context, double x, double y, bool leftHeld);
  void release(PaintToolKind kind, ToolContext& context, MouseButton button, double x, double y);

 private:
  DrawingTool* toolFor(PaintToolKind kind);

  StrokePoints points_;
  ToolPhase<LinePhase> zoomedLine_;
  std::unique_ptr<LineTool> line_;
  std::unique_ptr<PolylineTool> polyline_;
  std::unique_ptr<BezierTool> bezier_;
  std::unique_ptr<DrawingTool> pen_, eraser_, spray_, brush_, fill_, eyedropper_, lasso_;
};

// Back to no tool in progress: a half-made polyline or Bezier is abandoned,
// its preview wiped, and drawing is persistent again.
void resetPaintTools(ImageDocument& document);

}  // namespace zefrin
