// Moving a picture between two pixel buffers: an exact copy between buffers
// of one size, and bilinear resampling between buffers of any sizes.
#pragma once

#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"

namespace zefrin {

// Copies the pixel bytes of equally sized buffers; padding is left alone.
// Does nothing when the sizes differ or either buffer is empty.
void copyPixels(const PixelBuffer& source, PixelBuffer& destination);

// Fills destination with source resampled bilinearly. The steps are
// xScale = (Sw - 1) / Dw (single precision, the destination size as divisor,
// so the last source column is never reached exactly), sx = xScale * c,
// xi = floor(sx), fx = sx - xi, likewise for rows in their bottom-up order;
// per channel left = round((1 - fy) * S(xi, yi) + fy * S(xi, yi + 1)), right
// the same one column on, result = round((1 - fx) * left + fx * right), all
// rounding halves to even, clamped to 0..255. A neighbour beyond the last
// column or row (one-pixel-wide or -high sources) reads the last one; its
// weight is zero anyway. Does nothing when either buffer is empty.
void resampleBilinear(const PixelBuffer& source, PixelBuffer& destination);
// The same, rows spread over the context's threads, with progress (maximum:
// the destination's height) and the time taken.
void resampleBilinear(const PixelBuffer& source, PixelBuffer& destination, const ProcessingContext& context);

}  // namespace zefrin
