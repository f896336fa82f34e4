// A small raster whose pixels carry alpha (0xAARRGGBB): brush tiles, texture
// images and the colours of a path gradient. Rows top to bottom, no padding.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/argb_colour.h"

namespace zefrin {

struct ArgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height values

  ArgbImage() = default;
  ArgbImage(int32_t w, int32_t h, Argb fill = {})
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill.value) {}

  bool empty() const { return width <= 0 || height <= 0; }
  Argb at(int32_t x, int32_t y) const {
    return Argb{pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]};
  }
  uint32_t* row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  bool operator==(const ArgbImage&) const = default;
};

}  // namespace zefrin
