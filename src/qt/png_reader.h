// Reading the common kinds of PNG (8-bit RGB or RGBA, not interlaced, no
// transparent colour) row by row straight into a picture's pixels, with no
// decoded copy of the whole picture in between; a file whose data comes in
// independent segments (our own) on two cores (png_segment_reader.h). Every
// other kind, and every file this reader cannot read to its end, is left to
// the general decoder, which words the messages for damaged files and opens
// what it can of them.
#pragma once

#include <optional>

#include "platform/memory_budget.h"
#include "raster/raster_image.h"

namespace zefrin {

// The picture from the PNG file open on `descriptor` (read from its start,
// the descriptor's position is left alone), or nothing when the file is not
// one of the kinds read here, declares a size the budget refuses, or cannot
// be read whole. Transparent pixels are laid over white. Throws
// std::bad_alloc when the picture's memory cannot be had.
std::optional<RasterImage> readPngDirectly(int descriptor, const MemoryBudget& budget);

}  // namespace zefrin
