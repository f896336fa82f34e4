// The error diffusion scans a rectangle column by column, so it works on the
// rectangle turned on its side: one byte per pixel, column after column,
// each column from the bottom line up, columns `columnStride` bytes apart.
// These move bytes between that layout and the pixel buffers.
#pragma once

#include <cstdint>

#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"

namespace zefrin {

// The blue byte of every pixel of rect into the plane.
void bluesIntoColumns(const PixelBuffer& from, const ProcessingRect& rect, int32_t columnStride, uint8_t* plane);

// Every pixel of rect in both buffers becomes grey at its plane value (all
// three channels).
void columnsIntoBoth(const uint8_t* plane, int32_t columnStride, const ProcessingRect& rect, PixelBuffer& first,
                     PixelBuffer& second);

}  // namespace zefrin
