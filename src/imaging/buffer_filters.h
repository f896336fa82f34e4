// The buffer filters by type, as the Image menu runs them on an image buffer
// with a work buffer of the same size beside it. The result ends in image;
// pixels outside the processing rectangle are never changed.
//
//   convolutions (Blur .. Sharpen More, Custom): filtered from image into the
//     work buffer, then copied back;
//   Unsharp: 2 x pixel - its Blur, limited to 0..255, over the whole rectangle;
//   Emboss2: its kernel, then 127 + the result (limited to 255) over the whole
//     rectangle; the rectangle's one-pixel border, which the kernel leaves
//     alone, becomes 127 + its own value;
//   rank filters: from image into the work buffer, which must hold the same
//     picture on entry, then copied back;
//   None: nothing.
#pragma once

#include "imaging/filter_kernel.h"
#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"
#include "imaging/selection_mask.h"

namespace zefrin {

// custom: the kernel of FilterType::Custom (ignored for other types).
void runBufferFilter(FilterType type, const FilterKernel* custom, PixelBuffer& image, PixelBuffer& work,
                     const SelectionMask& mask, const ProcessingContext& context);

// Copies the rectangle's pixels from one buffer into another of the same size.
void copyRect(const PixelBuffer& from, PixelBuffer& to, const ProcessingRect& rect);

}  // namespace zefrin
