// Reducing the colours of a processing rectangle with error diffusion. Both
// operations read `from` (the image buffer) and decide pixels into `to` (the
// work buffer), which must hold the same picture on entry; the result ends
// in both. The scan runs column by column, left to right, each column from
// the bottom line up, so error flows right and upwards.
#pragma once

#include "imaging/palette.h"
#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"
#include "imaging/selection_mask.h"

namespace zefrin {

// Grey scale first, then for each selected pixel with grey g: white when
// g > 128 (error 127 - g), else black (error g when g > 16, else 0). The
// right neighbour gets error * 7 / 16 while x < R - 1; above, the pixels
// (x - 1, x, x + 1) get error * 3, 5 and 1 / 16 while y > T, except those in
// column 0 or in column R or further right. Divisions truncate, every
// addition is limited to 0..255. Progress: 3 * R - 3 * L.
void blackAndWhite(PixelBuffer& from, PixelBuffer& to, const SelectionMask& mask, const ProcessingContext& context);

// Every pixel of the rectangle (no region test) becomes its closest palette
// entry. When the error's channels add up to more than 3 in magnitude, the
// right neighbour gets error * 7 / 16 and the pixel above error * 4 / 16 per
// channel, limited to 0..255, as long as they lie in the rectangle. False,
// with nothing changed, for an empty palette. Progress: 3 * R - 3 * L.
bool applyPalette(PixelBuffer& from, PixelBuffer& to, const Palette& palette, const ProcessingRect& rect,
                  const ProcessingContext& context);

}  // namespace zefrin
