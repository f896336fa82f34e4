// The polyline: each left drag adds a segment to an open chain, each
// further press first joins the chain's end to the press point, and
// a release with any other button ends the chain without drawing the
// segment dragged with it.
#pragma once

#include <cstdint>

#include "document/tool_phase.h"
#include "painting/drawing_tool.h"

namespace zefrin {

// FirstSegment while the first segment is dragged, ChainOpen from its
// release until a release with another button ends the chain.
enum class PolylinePhase : uint8_t { None, FirstSegment, ChainOpen };

class PolylineTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;
  bool isBusy(const ImageDocument& document) const override { return phase_.busy(document); }
  PolylinePhase phase(const ImageDocument& document) const { return phase_.get(document); }

 private:
  ToolPhase<PolylinePhase> phase_;
};

}  // namespace zefrin
