// The animated selection frame. It is drawn with persistent drawing off, so
// a refresh wipes it and the picture itself never changes; the window's
// timer flips the phase every 200 ms.
#pragma once

#include <cstdint>
#include <vector>

#include "document/image_document.h"
#include "generator/application_state.h"

namespace zefrin {

// One step of the animation: the light phase draws a light grey dotted
// outline over what is shown, the dark phase first wipes the previous frame
// and draws it black and dashed ("Line" selections stay solid). Vertex
// handles mark the points of a "Line" polygon and the loose end of a
// freehand or colour outline. Only the frame's surroundings are marked for
// repainting.
void drawSelectionFrame(ImageDocument& document, int32_t kind, bool lightPhase);

// The selection rectangle as a closed outline of five points, from the
// start corner round to it again.
std::vector<PointI> rectangleOutline(const ImageDocument& document);

// Shows the frame of the current selection: the frame is removed first, the
// outline rebuilt from the selection rectangle for the kind (a closed
// rectangle for Rectangular, the shaped outline of at most 50 columns for the
// others), and the document set to show it (tool phase 2). The caller starts
// the animation.
void showSelectionFrame(ImageDocument& document, ApplicationState& state, int32_t kind);

}  // namespace zefrin
