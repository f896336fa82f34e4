// The line: dragged as a preview on the screen copy, drawn for good on
// release from the press point to the last point the mouse moved to.
#pragma once

#include <cstdint>

#include "document/tool_phase.h"
#include "painting/drawing_tool.h"

namespace zefrin {

// None, or Previewing from the first move of a drag to the release.
enum class LinePhase : uint8_t { None, Previewing };

class LineTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
  bool isBusy(const ImageDocument& document) const override { return phase_.busy(document); }
  LinePhase phase(const ImageDocument& document) const { return phase_.get(document); }

 private:
  ToolPhase<LinePhase> phase_;
};

// The drag preview the line, polyline and Bezier tools share: wipes the
// previous preview (when one is shown) and draws start -> p on the screen
// only.
void previewLine(ToolContext& context, PointI p, bool previewShown);

}  // namespace zefrin
