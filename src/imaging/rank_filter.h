// The 3 x 3 rank filters. For each pixel at least one pixel inside the
// processing rectangle's edges and inside the selection, each channel of the
// destination becomes the mean (sum / 9, truncated), the minimum or the
// maximum of the nine source pixels around it. Other pixels keep what the
// destination held. Progress: maximum 3 * (R - 1) - 3 * (L + 1).
#pragma once

#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"
#include "imaging/selection_mask.h"

namespace zefrin {

enum class RankKind { Mean, Minimum, Maximum };

void rankFilter(const PixelBuffer& source, PixelBuffer& destination, RankKind kind, const SelectionMask& mask,
                const ProcessingContext& context);

}  // namespace zefrin
