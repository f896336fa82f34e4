// Making, moving and editing an image window's selection with the mouse,
// for all five selection kinds. The window feeds it presses, moves and
// releases in picture pixels (fractions at any zoom; rounded here) and
// repaints what the picture reports; the document's toolPhase tells it
// whether a frame should be animated:
//   0 none, 1 being drawn, 2 finished (frame shown, can be moved),
//   5 "Line" polygon waiting for its next vertex, 6 while a new vertex is
//   dragged, 7 while an existing vertex is dragged.
#pragma once

#include <cstdint>

#include "document/image_document.h"
#include "document/mouse_button.h"
#include "generator/application_state.h"

namespace zefrin {

class SelectionTool {
 public:
  SelectionTool(ImageDocument& document, ApplicationState& state) : document_(document), state_(state) {}

  void press(MouseButton button, double x, double y, int32_t kind);
  void move(double x, double y, int32_t kind);
  // True when the gesture made no area (a click without a drag): the whole
  // picture is selected again, with no frame.
  bool release(MouseButton button, double x, double y, int32_t kind);

 private:
  bool hits(PointI p, int32_t kind);
  void finishColourSelection(std::vector<PointI> boundary);
  void usePenOfTheSettings();

  ImageDocument& document_;
  ApplicationState& state_;
  PointI anchor_{};
  size_t draggedVertex_ = 0;
};

// Derives the selection rectangle and the stored outline from the
// selection outline: two points span the rectangle, more give the bounding
// box of their polygon (winding rule).
void outlineToSelection(ImageDocument& document, ApplicationState& state);

}  // namespace zefrin
