// The selection frame: what it shows, and the outline it is rebuilt from.
// The frame is drawn by the view over the picture, never into it; the
// window's timer moves its dashes a few times a second.
#pragma once

#include <cstdint>
#include <vector>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/application_state.h"
#include "selection/selection_phase.h"

namespace zefrin {

// What the frame of a selection shows, in picture pixels: the outline as a
// polyline through pixel centres, and the centres of the 7 x 7 squares that
// mark points a press can grab (the vertices of a finished or edited "Line"
// polygon, the loose end of a freehand or colour outline).
struct SelectionFrameDrawing {
  std::vector<PointI> outline;
  std::vector<PointI> handles;
  bool operator==(const SelectionFrameDrawing&) const = default;
};

// The frame of the document's selection for the kind and the selection
// tool's phase; empty when no frame is shown (phase None or no outline).
SelectionFrameDrawing selectionFrameDrawing(const ImageDocument& document, SelectionKind kind, SelectionPhase phase);

// Boxes (picture pixels, right and bottom outside) that together hold every
// pixel the frame's lines pass through, and one box for each handle's
// centre (the view adds the room its squares take on the screen).
// Neighbouring short segments share a box, a long one gets its own, so
// repainting a moving frame costs about its length and never the inside of
// a large selection.
std::vector<RectI> frameCoveringBoxes(const SelectionFrameDrawing& drawing);

// The selection rectangle as a closed outline of five points, from the
// start corner round to it again.
std::vector<PointI> rectangleOutline(const ImageDocument& document);

// Before the frame of the current selection is shown: the frame is removed
// first and the outline rebuilt from the selection rectangle for the kind (a
// closed rectangle for Rectangular, the shaped outline of at most 50 columns
// for the others). SelectionTool::showFrame then shows it.
void rebuildFrameOutline(ImageDocument& document, ApplicationState& state, SelectionKind kind);

}  // namespace zefrin
