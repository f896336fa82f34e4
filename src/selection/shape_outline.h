// The outline a shaped selection shows: for the "Shape" kind (or while no
// free-form outline is stored) the generator's own shape drawn as a single
// outline in the given box; for the free-form kinds the stored outline scaled
// into the selection.
#pragma once

#include <cstdint>
#include <vector>

#include "document/selection_kind.h"
#include "generator/application_state.h"
#include "raster/raster_image.h"

namespace zefrin {

// The box is width x height at (left, top); width and height may be
// negative for a box dragged up or to the left. columnLimit caps the contour
// columns of the generated shape (at least 20 are used). The settings are
// left as they were.
std::vector<PointI> buildShapeOutline(ApplicationState& state, SelectionKind kind, int32_t width, int32_t height,
                                      int32_t left, int32_t top, int32_t columnLimit);

}  // namespace zefrin
