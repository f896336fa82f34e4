// A picture with alpha as a PNG "data:" address, so an SVG file can carry
// texture tiles and computed gradients inside itself.
#pragma once

#include <string>

#include "raster/argb_image.h"

namespace zefrin {

// "data:image/png;base64,..."; empty for an empty image.
std::string pngDataUri(const ArgbImage& image);

}  // namespace zefrin
