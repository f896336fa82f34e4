// Six filters that work on the picture itself rather than on a pixel buffer,
// within the selection rectangle (left, top, width, height) as the document
// holds it, which may reach beyond the picture. Every value is computed from
// the picture as it was before the filter, per channel; a position outside
// the picture reads as 255. A result is limited to 0..255 and written only
// to pixels inside the picture that the region contains. Rounding halves to
// even. With P(j, i) the pixel (left + j, top + i):
//
//   Sharpen1        i = 1..h-2, j = 1..w-2   round(3 P - (sum of the 8 neighbours) / 4)
//   SharpenEdges    i = 0..h-1, j = 0..w-1   2 P(j, i) - P(j + 1, i)
//   SharpenEdges1   i = 1..h-1, j = 1..w-1   round(P + 0.5 (P - P(j - 1, i - 1)))
//   Emboss          i = 1..h-1, j = 1..w-1   |P - P(j - 1, i - 1) + 128|
//   Emboss1         i = 0..h-2, j = 0..w-2   |P - P(j + 1, i + 1) + 128|
//   Contour         i = 1..h-2, j = 1..w-2   the four diagonal neighbours - 4 P
//
// Progress: the maximum is the selection's height, positions are rows.
#pragma once

#include <cstdint>

#include "imaging/processing_context.h"
#include "raster/raster_image.h"
#include "raster/region.h"

namespace zefrin {

enum class DirectFilter { Sharpen1, SharpenEdges, SharpenEdges1, Emboss, Emboss1, Contour };

// region nullptr: every pixel of the rectangle. Returns the part of the
// picture that may have changed.
RectI applyDirectFilter(RasterImage& picture, DirectFilter filter, int32_t left, int32_t top, int32_t width,
                        int32_t height, const Region* region, const ProcessingContext& context);

}  // namespace zefrin
