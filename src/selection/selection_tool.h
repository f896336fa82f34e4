// Making, moving and editing an image window's selection with the mouse,
// for all five selection kinds. The window feeds it presses, moves and
// releases in picture pixels (fractions at any zoom; rounded here) and
// repaints what the picture reports; the tool's phase tells it whether a
// frame should be animated.
#pragma once

#include <cstdint>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "document/mouse_button.h"
#include "document/tool_phase.h"
#include "generator/application_state.h"
#include "selection/selection_phase.h"

namespace zefrin {

class SelectionTool {
 public:
  SelectionTool(ImageDocument& document, ApplicationState& state) : document_(document), state_(state) {}

  void press(MouseButton button, double x, double y, SelectionKind kind);
  void move(double x, double y, SelectionKind kind);
  // True when the gesture made no area (a click without a drag): the whole
  // picture is selected again, with no frame.
  bool release(MouseButton button, double x, double y, SelectionKind kind);
  // Shows the frame of the current selection (see rebuildFrameOutline); the
  // caller starts the animation.
  void showFrame(SelectionKind kind);

  SelectionPhase phase() const { return phase_.get(document_); }
  // A selection is being made or changed, or its frame is shown.
  bool isBusy() const { return phase_.busy(document_); }

 private:
  bool hits(PointI p, SelectionKind kind);
  void finishColourSelection(std::vector<PointI> boundary);
  void usePenOfTheSettings();
  void setPhase(SelectionPhase phase) { phase_.set(document_, phase); }

  ImageDocument& document_;
  ApplicationState& state_;
  ToolPhase<SelectionPhase> phase_;
  PointI anchor_{};
  size_t draggedVertex_ = 0;
};

// Derives the selection rectangle and the stored outline from the
// selection outline: two points span the rectangle, more give the bounding
// box of their polygon (winding rule).
void outlineToSelection(ImageDocument& document, ApplicationState& state);

}  // namespace zefrin
