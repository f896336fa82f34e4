// A picture whose every pixel differs from its neighbours, so lost columns,
// swapped channels and rows out of order show after a round trip.
#pragma once

#include <cstdint>

#include "raster/raster_image.h"

namespace zefrin::testing {

inline RasterImage patternedPicture(int32_t width, int32_t height) {
  RasterImage image(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      image.set(x, y,
                0xFF000000u | (static_cast<uint32_t>(x * 7 & 0xFF) << 16) |
                    (static_cast<uint32_t>(y * 13 & 0xFF) << 8) | static_cast<uint32_t>((x + 3 * y) & 0xFF));
    }
  }
  return image;
}

}  // namespace zefrin::testing
