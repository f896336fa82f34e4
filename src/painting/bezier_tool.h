// The Bezier curve in four phases: drag the base line, then press and drag
// to place the second control point, then the first;
// the last release draws the curve for good. Until then everything is a
// preview on the screen copy.
#pragma once

#include <array>
#include <cstdint>

#include "document/tool_phase.h"
#include "painting/drawing_tool.h"

namespace zefrin {

enum class BezierPhase : uint8_t { None, BaseLine, SecondControlPoint, FirstControlPoint };

class BezierTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
  bool isBusy(const ImageDocument& document) const override { return phase_.busy(document); }
  BezierPhase phase(const ImageDocument& document) const { return phase_.get(document); }

 private:
  ToolPhase<BezierPhase> phase_;
};

// The cubic Bezier of four points with the current pen, as a chain of short
// segments (the end pixel left out, like any line).
void drawBezier(Picture& picture, const std::array<PointI, 4>& points);

}  // namespace zefrin
