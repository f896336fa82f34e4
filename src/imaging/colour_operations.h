// Operations that change each pixel of the selection by itself, in place in
// one buffer, over the processing rectangle and the selection region. Each
// reports progress with the maximum 3 * R - 3 * L, then complete.
#pragma once

#include <cstdint>

#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"
#include "imaging/selection_mask.h"
#include "platform/seams/random_source.h"

namespace zefrin {

// All three channels become round((222 red + 707 green + 71 blue) / 1000).
void greyScale(PixelBuffer& target, const SelectionMask& mask, const ProcessingContext& context);
// 255 - value.
void negative(PixelBuffer& target, const SelectionMask& mask, const ProcessingContext& context);
// amount * value / 255 (truncated); the Darken command passes 220.
void fade(PixelBuffer& target, int32_t amount, const SelectionMask& mask, const ProcessingContext& context);
// Lightness times 1 + amount / 100, at most 1; hue and saturation kept. The
// Lighten command passes 20.
void lighten(PixelBuffer& target, int32_t amount, const SelectionMask& mask, const ProcessingContext& context);
// Hue replaced by hue, lightness kept; pixels of hue 0 (greys among them)
// get saturation 0.5.
void colouriseHue(PixelBuffer& target, float hue, const SelectionMask& mask, const ProcessingContext& context);
// range = percent * 128 / 100, half = range / 2 (truncated). Each pixel
// changes (with random: only when 100 * a draw exceeds percent): blue, green
// and red in turn become round(draw * range + value - half), limited to
// 0..255. Pixels are visited column by column, bottom to top.
void addNoise(PixelBuffer& target, int32_t percent, bool random, RandomSource& source, const SelectionMask& mask,
              const ProcessingContext& context);
// Each channel times its percentage / 100 (truncated), at most 255.
void stripChannels(PixelBuffer& target, int32_t redPercent, int32_t greenPercent, int32_t bluePercent,
                   const SelectionMask& mask, const ProcessingContext& context);

}  // namespace zefrin
