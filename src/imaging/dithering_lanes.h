// The black-and-white error diffusion sixteen columns at a time, for
// processors with AVX2. The columns run in step, each one pixel behind its
// left neighbour, so that every pixel has received the shares of the pixels
// to its left and below (in the order of the plain column-by-column scan)
// when it is decided. One step decides sixteen pixels in 16-bit lanes.
#pragma once

#include <cstdint>

namespace zefrin {

// Whether decideSixteenColumns can run here.
bool sixteenColumnLanesAvailable();

// Decides columns x..x+15 of the rectangle whose right column is `right`.
// `firstColumn` points at column x of the plane (bytes from the bottom line
// up, `height` of them, columns `columnStride` apart; at least height + 31
// bytes apart). Values become 0 or 255; the shares the last column hands to
// its right neighbour are added to column x + 16 when x + 15 < right.
void decideSixteenColumns(uint8_t* firstColumn, int32_t columnStride, int32_t height, int32_t x, int32_t right);

}  // namespace zefrin
