// What an image window shows at a view scale other than 1: each screen
// pixel X shows the picture pixels from floor(X / scale) up to
// floor((X + 1) / scale) (at least one). Enlarged, that is one picture
// pixel repeated as a block; reduced, the average of the pixels it covers,
// so thin lines stay visible as fainter lines instead of breaking up.
// Only the requested part of the screen is computed.
#pragma once

#include <cstddef>

#include "raster/raster_image.h"

namespace zefrin {

// Fills `out` (rows of area.width() pixels, `stride` pixels apart) with the
// screen pixels of `area`, a rectangle of the scaled picture's screen
// pixels; screen pixels beyond the picture repeat its last row or column.
void renderScaledPart(const RasterImage& picture, double scale, const RectI& area, Pixel* out, size_t stride);

// The first picture column (row) screen pixel `screen` shows.
int32_t pictureIndexAt(int32_t screen, double scale);

// The screen size of a picture side of `length` pixels.
int32_t screenLength(int32_t length, double scale);

}  // namespace zefrin
