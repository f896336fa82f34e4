// The painting tools of one image window: picks the tool for the pressed
// toolbar button, rounds mouse positions (picture pixels, fractions at any
// view zoom) half to even and hands the events on.
#pragma once

#include <memory>

#include "painting/drawing_tool.h"

namespace zefrin {

class PaintTools {
 public:
  PaintTools();
  ~PaintTools();

  StrokePoints& points() { return points_; }

  void press(PaintToolKind kind, ToolContext& context, MouseButton button, double x, double y);
  void move(PaintToolKind kind, ToolContext& context, double x, double y, bool leftHeld);
  void release(PaintToolKind kind, ToolContext& context, MouseButton button, double x, double y);

 private:
  DrawingTool* toolFor(PaintToolKind kind);

  StrokePoints points_;
  std::unique_ptr<DrawingTool> pen_, eraser_, line_, polyline_, bezier_, spray_, brush_, fill_, eyedropper_, lasso_;
};

// Back to no tool in progress: a half-made polyline or Bezier is abandoned,
// its preview wiped, and drawing is persistent again.
void resetPaintTools(ImageDocument& document);

}  // namespace zefrin
