// What a complex fill paints with: the five brush types as plain values that
// a path painter turns into its graphics library's brushes, and that the SVG
// writer turns into SVG paint.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "raster/argb_image.h"
#include "shapes/paint_path.h"

namespace zefrin {

namespace brush_type {
inline constexpr int32_t kSolid = 0;
inline constexpr int32_t kHatch = 1;
inline constexpr int32_t kTexture = 2;
inline constexpr int32_t kPathGradient = 3;
inline constexpr int32_t kLinearGradient = 4;
}  // namespace brush_type

namespace gradient_mode {
inline constexpr int32_t kHorizontal = 0;
inline constexpr int32_t kVertical = 1;
inline constexpr int32_t kForwardDiagonal = 2;   // top left to bottom right
inline constexpr int32_t kBackwardDiagonal = 3;  // top right to bottom left
}  // namespace gradient_mode

struct SolidPaint {
  Argb colour;
  bool operator==(const SolidPaint&) const = default;
};

// One of the hatch styles (shapes/hatch_styles.h), tiled from the picture's origin.
struct HatchPaint {
  int32_t style = 0;
  Argb foreground;
  Argb background;
  bool operator==(const HatchPaint&) const = default;
};

// A texture image, tiled from the picture's origin.
struct TexturePaint {
  ArgbImage image;
  std::string file;  // where it was read from
  bool operator==(const TexturePaint&) const = default;
};

// Colour that runs from centreColour inside the focus (the path shrunk about
// the centre by focusX, focusY) to surroundColour on the path. The colours
// are computed into image, whose top left pixel lies at origin; the paint
// covers only the inside of its path (a wide pen stroked with it shows only
// its inner half).
struct PathGradientPaint {
  PaintPath area;  // the path the colours run to; nothing is painted outside it
  ArgbImage image;
  PointI origin;
  double centreX = 0;
  double centreY = 0;
  Argb centreColour;
  Argb surroundColour;
  double focusX = 0;
  double focusY = 0;
  bool operator==(const PathGradientPaint&) const = default;
};

// Two colours across rect in the direction of mode (gradient_mode), start
// colour at rect's leading edge or corner; beyond the rectangle the gradient
// repeats mirrored (start, end, start, ...).
struct LinearGradientPaint {
  RectF rect;
  Argb start;
  Argb end;
  int32_t mode = gradient_mode::kVertical;
  bool gammaCorrected = false;
  bool operator==(const LinearGradientPaint&) const = default;
};

using Paint = std::variant<SolidPaint, HatchPaint, TexturePaint, PathGradientPaint, LinearGradientPaint>;

}  // namespace zefrin
