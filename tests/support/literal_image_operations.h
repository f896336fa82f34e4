// The image operations written out literally, step for step as their rules
// read: column by column, every pixel asking the region, sums in plain
// integers, whole-buffer copies. Slow, and there so the fast versions can be
// checked against them byte for byte.
#pragma once

#include <cstdint>

#include "imaging/filter_kernel.h"
#include "imaging/palette.h"
#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"
#include "raster/region.h"

namespace zefrin::testing {

// S into D; region nullptr means every pixel.
void literalConvolve(const PixelBuffer& s, PixelBuffer& d, const FilterKernel& kernel, const ProcessingRect& rect,
                     const Region* region);
// type 9 mean, 10 minimum, 11 maximum.
void literalRank(const PixelBuffer& s, PixelBuffer& d, int32_t type, const ProcessingRect& rect, const Region* region);
// The buffer filters by type on image and work buffer.
void literalProcessImage(FilterType type, const FilterKernel* custom, PixelBuffer& image, PixelBuffer& work,
                         const ProcessingRect& rect, const Region* region);
void literalAddImages(const PixelBuffer& from, const ProcessingRect& fromRect, int32_t fromMultiplier,
                      int32_t fromOffset, PixelBuffer& to, const ProcessingRect& toRect, int32_t toMultiplier,
                      int32_t toOffset);

enum class LiteralColourOperation { Grey, Negative, Fade220, Strip };
void literalColourOperation(PixelBuffer& target, LiteralColourOperation operation, const ProcessingRect& rect,
                            const Region* region, int32_t red = 0, int32_t green = 100, int32_t blue = 100);

void literalBlackAndWhite(PixelBuffer& from, PixelBuffer& to, const ProcessingRect& rect, const Region* region);
// With the diffusion bound by the rectangle's edges.
void literalApplyPalette(PixelBuffer& from, PixelBuffer& to, const Palette& palette, const ProcessingRect& rect);

// A copy of a buffer (buffers themselves do not copy).
void copyBuffer(const PixelBuffer& from, PixelBuffer& to);
bool sameBytes(const PixelBuffer& a, const PixelBuffer& b);

}  // namespace zefrin::testing
