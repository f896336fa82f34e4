// Filling the selection with a picture: the picture is stretched over the
// selection rectangle and only the part inside the selection's shape (the
// rectangle itself, the generated shape, or the stored free-form outline
// scaled into it) changes.
#pragma once

#include <cstdint>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/application_state.h"
#include "raster/raster_image.h"
#include "raster/region.h"

namespace zefrin {

// Takes an undo snapshot first; the result is committed. Does nothing
// beyond the snapshot when the image or the selection is empty.
void stretchIntoSelection(ImageDocument& document, ApplicationState& state, SelectionKind selectionKind,
                          const RasterImage& image);
// The same within a given shape (a region of picture pixels).
void stretchIntoSelection(ImageDocument& document, const Region& shape, const RasterImage& image);

}  // namespace zefrin
