// The colour selection: the outline of the connected area of one colour
// around a clicked pixel, traced along the pixels' corners.
//
// Candidate starting edges are found by walking up from the seed; each is
// traced clockwise around its area until the trace meets a grid point it has
// visited before. The first traced outline whose polygon contains the seed
// is the selection: an island of another colour straight above the seed is
// traced first and rejected, then the area's outer edge is found.
#pragma once

#include <optional>
#include <vector>

#include "raster/raster_image.h"

namespace zefrin {

// The traced boundary, first point repeated at the end when the trace came
// back to it; nullopt when the seed lies outside the picture or no traced
// boundary contains it.
std::optional<std::vector<PointI>> traceColourArea(const RasterImage& image, PointI seed);

// The most steps one trace takes. A trace ends at the first grid point it
// has visited before, so it cannot take more steps than the picture has
// grid points; the bound is never below 20,001.
int64_t colourTraceStepLimit(int32_t width, int32_t height);

}  // namespace zefrin
