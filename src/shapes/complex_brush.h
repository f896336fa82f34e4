// The brush settings of the complex fills: two slots of the same
// attributes, one for the border (stroked after the lines) and one for the
// Complex mode's fill. The Pattern dialog edits them; the run's fill and
// border read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/argb_colour.h"
#include "shapes/paint.h"

namespace zefrin {

struct BrushSlot {
  Argb startColour{0xFFFF0000u};  // solid colour, hatch foreground, gradient centre or start
  int32_t startColourIndex = 7;   // the colour's position in the dialog's colour list
  Argb endColour{0xFFFFFFFFu};    // hatch background, gradient surround or end
  int32_t endColourIndex = 137;
  int32_t brushType = brush_type::kTexture;  // brush_type: solid .. linear gradient
  int32_t gradientMode = gradient_mode::kVertical;
  int32_t hatchStyle = 48;   // position in hatchStyles(), 48 "SmallGrid"
  std::string texture;       // full path of the texture image
  int32_t textureIndex = 0;  // its position in the dialog's texture list
  int32_t startAlpha = 255;
  int32_t endAlpha = 255;
  bool gammaCorrected = false;

  // The colours with the slot's alpha, as the brushes take them.
  Argb packedStart() const { return startColour.withAlpha(startAlpha); }
  Argb packedEnd() const { return endColour.withAlpha(endAlpha); }
  bool operator==(const BrushSlot&) const = default;
};

struct ComplexBrushes {
  BrushSlot border;           // slot 0
  BrushSlot fill;             // slot 1
  int16_t penWidth = 1;       // the border's pen width in pixels
  std::string textureFolder;  // folder of the texture images, ends with '/'
  bool operator==(const ComplexBrushes&) const = default;
};

// Texture positions the defaults select in the folder's list.
inline constexpr int32_t kDefaultBorderTexture = 4;
inline constexpr int32_t kDefaultFillTexture = 5;

// Loads every default. textureFolder is the folder of the texture images,
// textureFiles its image files in the order the dialog lists them (sorted by
// name). A folder with fewer files gets the last of them; an empty one none.
void applyComplexDefaults(ComplexBrushes& brushes, const std::string& textureFolder,
                          const std::vector<std::string>& textureFiles);

// The texture folder as kept in textureFolder: with a trailing '/'.
std::string withTrailingSlash(const std::string& folder);

}  // namespace zefrin
