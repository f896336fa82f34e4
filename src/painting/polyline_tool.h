// The polyline: each left drag adds a segment to an open chain (toolPhase
// 2), each further press first joins the chain's end to the press point, and
// a release with any other button ends the chain without drawing the
// segment dragged with it.
#pragma once

#include "painting/drawing_tool.h"

namespace zefrin {

class PolylineTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
};

}  // namespace zefrin
