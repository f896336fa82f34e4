/*
 * Maps a toolbar key to its tool kind by a linear search of a ten-entry table. Keys must match
 * exactly, so case matters, and an unknown or empty key gives None.
 */
#include "painting/paint_tool_kind.h"

#include <array>
#include <utility>

namespace zefrin {

PaintToolKind paintToolFromKey(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, PaintToolKind>, 10> kKeys{{
      {"pen", PaintToolKind::Pen},
      {"lastik", PaintToolKind::Eraser},
      {"line1", PaintToolKind::Line},
      {"line2", PaintToolKind::Polyline},
      {"bezye", PaintToolKind::Bezier},
      {"spray", PaintToolKind::Spray},
      {"brush", PaintToolKind::Brush},
      {"fill", PaintToolKind::Fill},
      {"pipetka", PaintToolKind::Eyedropper},
      {"lasso", PaintToolKind::Lasso},
  }};
  for (const auto& [name, kind] : kKeys) {
    if (name == key) return kind;
  }
  return PaintToolKind::None;
}

}  // namespace zefrin
