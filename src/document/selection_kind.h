// The five kinds of selection the main window's selection buttons choose.
#pragma once

#include <cstdint>

namespace zefrin::selection_kind {

inline constexpr int32_t kRectangular = 1;
inline constexpr int32_t kShape = 2;  // an outline made by the generator in the dragged box
inline constexpr int32_t kFreehand = 3;
inline constexpr int32_t kLine = 4;    // a polygon of clicked vertices
inline constexpr int32_t kColour = 5;  // the connected area of one colour around a click

// Freehand, Line and Color selection keep their outline as the stored outline.
constexpr bool isFreeForm(int32_t kind) { return kind >= kFreehand; }

}  // namespace zefrin::selection_kind
