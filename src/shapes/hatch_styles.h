// The 53 hatch styles of the complex fills: 8 x 8 one-bit pictures, drawn
// in the foreground colour where a bit is set and the background elsewhere.
// Each is named by what it shows; the names are also the texts of the
// Pattern dialog's hatch list, in the order the settings number them
// (0 "Horizontal" ... 48 "SmallGrid", the default, ... 52 "SolidDiamond").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "raster/argb_image.h"

namespace zefrin {

struct HatchStyle {
  std::string_view name;
  // Row 0 is the top; bit 7 of a row is its leftmost pixel.
  std::array<uint8_t, 8> rows;

  bool isSet(int32_t x, int32_t y) const { return ((rows[y & 7] >> (7 - (x & 7))) & 1) != 0; }
};

inline constexpr int32_t kHatchStyleCount = 53;

const std::array<HatchStyle, kHatchStyleCount>& hatchStyles();

// The style's 8 x 8 tile in the two colours; styles outside 0..52 give an
// empty image.
ArgbImage hatchTile(int32_t style, Argb foreground, Argb background);

}  // namespace zefrin
