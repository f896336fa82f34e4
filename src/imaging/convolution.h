// Kernel convolution over a processing rectangle. For each pixel (x, y) of
// the rectangle at least half a kernel from its edges and inside the
// selection, each channel of the destination becomes
//   sum of S(x + a, y - b) * K(a, b)  over a, b in -half..half,
// divided by the weight (truncating toward zero; a weight of 0 divides by 1)
// and limited to 0..255. Other pixels of the destination keep what they
// held. Source and destination are different buffers of one size.
// Progress: maximum 3 * (R - half) - 3 * (L + half), then complete.
#pragma once

#include "imaging/filter_kernel.h"
#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"
#include "imaging/selection_mask.h"

namespace zefrin {

void convolve(const PixelBuffer& source, PixelBuffer& destination, const FilterKernel& kernel,
              const SelectionMask& mask, const ProcessingContext& context);

}  // namespace zefrin
