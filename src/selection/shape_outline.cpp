/*
 * Builds the point outline a shaped selection shows for a box. When the stored outline's width is
 * not positive, or the kind is Shape, the generator runs once in MultiOutline mode over the box
 * and its first line is copied, with the settings put back afterwards; otherwise the stored
 * outline is scaled into the box.
 */
#include "selection/shape_outline.h"

#include <algorithm>

#include "document/selection_kind.h"
#include "generator/start_generation.h"
#include "generator/stored_outline.h"

namespace zefrin {

std::vector<PointI> buildShapeOutline(ApplicationState& state, SelectionKind kind, int32_t width, int32_t height,
                                      int32_t left, int32_t top, int32_t columnLimit) {
  std::vector<PointI> outline;
  if (state.storedOutlineSize.width <= 0 || kind == SelectionKind::Shape) {
    const GenerationSettings snapshot = state.settings;
    GenerationSettings& s = state.settings;
    // The limit is applied first and 20 wins last: limit 8 with 41 columns gives 20, limit 100
    // gives 41.
    s.columnCount = std::max(std::min(columnLimit, s.columnCount), 20);
    s.patternWidth = width;
    s.patternHeight = height;
    s.patternLeft = left;
    s.patternTop = top;
    s.mode = GenerationMode::MultiOutline;
    s.drawLeftSide = s.drawRightSide = s.drawTopSide = s.drawBottomSide = 1;
    s.outlinesUseColourSet = 0;
    startGeneration(state.generator, s, {}, {});
    state.generator.buildLine(1);
    for (const LinePoint& p : state.generator.line()) outline.push_back({p.x, p.y});
    // Restores every field changed above, so callers see their settings unchanged.
    state.settings = snapshot;
    return outline;
  }
  if (kind == SelectionKind::Rectangular) return outline;
  SelectionArea area;
  area.width = std::abs(width);
  area.height = std::abs(height);
  // Normalises a box dragged up or left: left 100 with width -30 becomes left 70, width 30.
  area.left = width < 0 ? left + width : left;
  area.top = height < 0 ? top + height : top;
  return scaleStoredOutline(state, area);
}

}  // namespace zefrin
