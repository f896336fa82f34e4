// Reading an 8-bit RGB PNG whose data stream is made of segments that each
// start the compressor afresh and end on a byte boundary (as Zefrin's own
// writer makes them, a segment every megabyte or so of rows): the segments
// are inflated side by side on two cores with libdeflate, and their rows
// are put into the picture in order. A stream that does not split so, rows
// filtered other than plainly or by the row above, or any fault at all, and
// the reader gives up; the caller then reads the file the usual way.
#pragma once

#include <optional>

#include "platform/memory_budget.h"
#include "raster/raster_image.h"

namespace zefrin {

// The picture from the PNG file open on `descriptor` (the descriptor's
// position is left alone), or nothing when the file is not of this kind,
// declares a size the budget refuses, or anything in it does not fit.
// Throws std::bad_alloc when the picture's memory cannot be had.
std::optional<RasterImage> readSegmentedPng(int descriptor, const MemoryBudget& budget);

}  // namespace zefrin
