// The five kinds of selection the main window's selection buttons choose.
// Recipes and --selectorshape store them as the numbers 1..5.
#pragma once

#include <cstdint>

namespace zefrin {

enum class SelectionKind : int16_t {
  Rectangular = 1,
  Shape = 2,  // an outline made by the generator in the dragged box
  Freehand = 3,
  Line = 4,    // a polygon of clicked vertices
  Colour = 5,  // the connected area of one colour around a click
};

// Freehand, Line and Color selection keep their outline as the stored outline.
constexpr bool isFreeForm(SelectionKind kind) { return kind >= SelectionKind::Freehand; }

constexpr int32_t selectionKindNumber(SelectionKind kind) { return static_cast<int32_t>(kind); }

}  // namespace zefrin
