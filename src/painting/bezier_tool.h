// The Bezier curve in four phases: drag the base line (toolPhase 1), then
// press and drag to place the second control point (3), then the first (4);
// the last release draws the curve for good. Until then everything is a
// preview on the screen copy.
#pragma once

#include <array>

#include "painting/drawing_tool.h"

namespace zefrin {

class BezierTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
};

// The cubic Bezier of four points with the current pen, as a chain of short
// segments (the end pixel left out, like any line).
void drawBezier(Picture& picture, const std::array<PointI, 4>& points);

}  // namespace zefrin
