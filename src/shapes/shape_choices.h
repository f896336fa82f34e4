// What the Shape dialog decides without widgets: the parameter presets a
// variant brings, which of its three bars stay visible, the 14 x 4 picture
// panel's cells and the text of the value labels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/generation_settings.h"
#include "raster/raster_image.h"

namespace zefrin {

struct ShapePreset {
  std::array<bool, 3> shown{true, true, true};  // bars 1..3 left visible
  int32_t p1 = 0;
  int32_t p2 = 0;
  std::optional<int32_t> p3;  // nullopt: the third parameter keeps its value
};

ShapePreset shapePreset(int32_t variant);

// Writes the variant (firstShape or secondShape) and its presets into the settings.
// component 0 is the first component, 1 the second.
void chooseShapeVariant(GenerationSettings& settings, int32_t component, int32_t variant);

inline constexpr int32_t kPanelColumns = 14;
inline constexpr int32_t kPanelRows = 4;

// The variant of panel cell (column, row), both 1-based.
int32_t panelVariant(int32_t column, int32_t row);

// The variant a press at (x, y) in a panel picture of width x height
// selects; nullopt outside the 56 cells.
std::optional<int32_t> panelVariantAt(int32_t x, int32_t y, int32_t width, int32_t height);

// "Val1= 20  Val2= 30  Val3= 0"
std::string shapeValueLabel(int32_t p1, int32_t p2, int32_t p3);

// The closed outline of one variant alone (the other component empty, its
// own presets as parameters), placed in a width x height rectangle at
// (left, top), for drawing the panel's cells.
std::vector<PointI> variantOutline(int32_t variant, int32_t columns, int32_t width, int32_t height, int32_t left,
                                   int32_t top);

}  // namespace zefrin
