/*
 * Turns generation settings into a run's parameters and fits the pattern area to a selection.
 * runParametersFrom copies fields one for one without checks, and clampRunParameters then bounds
 * them. fitToSelection writes the pattern box from a selection and a pen width, and
 * fittedToSelection does the same on a copy.
 */
#include "settings/generation_settings.h"

#include <algorithm>

namespace zefrin {

// Every field takes its member initialiser.
void applyDefaults(GenerationSettings& settings) { settings = GenerationSettings{}; }

RunParameters runParametersFrom(const GenerationSettings& g) {
  RunParameters p;
  p.columnCount = g.columnCount;
  p.rowCount = g.rowCount;
  p.outlineCount = g.outlineCount;
  p.patternWidth = g.patternWidth;
  p.patternHeight = g.patternHeight;
  p.patternLeft = g.patternLeft;
  p.patternTop = g.patternTop;
  p.mode = g.mode;
  p.pattern = g.pattern;
  p.patternParameter1 = g.patternParameter1;
  p.patternParameter2 = g.patternParameter2;
  p.firstShape = g.firstShape;
  p.secondShape = g.secondShape;
  p.firstShapeParameter1 = g.firstShapeParameter1;
  p.firstShapeParameter2 = g.firstShapeParameter2;
  p.firstShapeParameter3 = g.firstShapeParameter3;
  p.secondShapeParameter1 = g.secondShapeParameter1;
  p.secondShapeParameter2 = g.secondShapeParameter2;
  p.secondShapeParameter3 = g.secondShapeParameter3;
  p.columnsLeftToRight = g.columnsLeftToRight;
  p.turn = g.turn;
  p.rotationDegrees = g.rotationDegrees;
  p.perspective = g.perspective;
  p.distortion = g.distortion;
  p.innermostOutlinePercent = g.innermostOutlinePercent;
  p.equalOutlineSteps = g.equalOutlineSteps;
  p.leftSideColour = g.leftSideColour;
  p.rightSideColour = g.rightSideColour;
  p.topSideColour = g.topSideColour;
  p.bottomSideColour = g.bottomSideColour;
  p.drawLeftSide = g.drawLeftSide;
  p.drawRightSide = g.drawRightSide;
  p.drawTopSide = g.drawTopSide;
  p.drawBottomSide = g.drawBottomSide;
  p.outlinesUseColourSet = g.outlinesUseColourSet;
  p.coloursAlongLine = g.coloursAlongLine;
  p.colourPieceLength = g.colourPieceLength;
  p.multicolourVariant = g.multicolourVariant;
  return p;
}

RunParameters clampRunParameters(RunParameters p) {
  // Values clamp to the nearer end: 1 becomes 2, 20000 becomes kMaxContourColumns.
  p.columnCount = std::clamp(p.columnCount, 2, kMaxContourColumns);
  p.rowCount = std::clamp(p.rowCount, 0, kMaxContourColumns);
  if (p.outlineCount <= 0) p.outlineCount = 1;
  if (p.columnsLeftToRight < 0 || p.columnsLeftToRight > 1) p.columnsLeftToRight = 0;
  if (p.turn < 1 || p.turn > 4) p.turn = 1;
  // An unknown mode would reach neither the connections nor the outlines.
  if (p.mode < GenerationMode::Automatic || p.mode > GenerationMode::Complex) {
    p.mode = GenerationMode::Automatic;
  }
  // Out-of-range values reset to the middle, not the nearer end: 120 becomes 50.
  if (p.distortion < 0 || p.distortion > 100) p.distortion = 50;
  if (p.perspective < 0 || p.perspective > 100) p.perspective = 50;
  return p;
}

void fitToSelection(GenerationSettings& settings, const SelectionArea& selection, int32_t penWidth, bool ignoreWidth) {
  // Integer half: a 5-pixel pen moves each edge in by 2.
  const int64_t halfWidth = ignoreWidth ? 0 : penWidth / 2;
  // Depends on the settings' line width, not on penWidth: a 1-pixel line removes one more pixel
  // from the width and height.
  const int64_t thinPen = settings.lineWidth == 1 ? 1 : 0;
  // 64-bit while computing, so absurd pen widths cannot wrap around.
  auto fit = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 2, INT32_MAX)); };
  auto offset = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  // Selection width 100, pen 5, lineWidth 2 gives 100 - 0 - 4 = 96 and left 10 gives 12; a result
  // below 2 becomes 2.
  settings.patternWidth = fit(int64_t{selection.width} - thinPen - 2 * halfWidth);
  settings.patternHeight = fit(int64_t{selection.height} - thinPen - 2 * halfWidth);
  settings.patternLeft = offset(int64_t{selection.left} + halfWidth);
  settings.patternTop = offset(int64_t{selection.top} + halfWidth);
}

GenerationSettings fittedToSelection(GenerationSettings settings, const SelectionArea& selection, int32_t penWidth,
                                     bool ignoreWidth) {
  fitToSelection(settings, selection, penWidth, ignoreWidth);
  return settings;
}

int32_t complexBorderPenWidth(const GenerationSettings& settings) {
  // The typed width counts only once confirmed; before that the line width is used.
  return settings.borderWidthConfirmed == 1 ? settings.typedBorderWidth : settings.lineWidth;
}

}  // namespace zefrin
