/*
 * Turns a variant number into the Shape dialog's choices without any widgets. shapePreset gives a
 * variant's bar visibility and starting parameters, and chooseShapeVariant writes them into the
 * first or second component of the settings. panelVariantAt turns a press into a cell of the 14 x
 * 4 panel and looks it up through panelVariant. variantOutline reuses chooseShapeVariant to build
 * settings for one variant alone and returns the contour's outline points.
 */
#include "shapes/shape_choices.h"

#include <algorithm>

#include "platform/numbers.h"
#include "shapes/border_contour.h"

namespace zefrin {

namespace {

// Visibility masks for bars 1..3: all three, the first two, the first only, none.
constexpr std::array<bool, 3> kAll{true, true, true};
constexpr std::array<bool, 3> kTwo{true, true, false};
constexpr std::array<bool, 3> kOne{true, false, false};
constexpr std::array<bool, 3> kNone{false, false, false};

// One row per panel row and one entry per column. A variant may fill several cells (1 fills four),
// and some, such as 13 and 27, have no cell.
constexpr std::array<std::array<int32_t, kPanelColumns>, kPanelRows> kPanel{{
    {0, 1, 1, 1, 1, 3, 3, 3, 3, 2, 4, 4, 4, 4},
    {4, 6, 7, 7, 9, 9, 5, 8, 8, 8, 8, 10, 10, 11},
    {20, 21, 21, 22, 23, 28, 29, 30, 31, 32, 33, 34, 35, 36},
    {37, 38, 39, 40, 41, 12, 12, 15, 16, 16, 18, 24, 24, 26},
}};

}  // namespace

// Every case that hides the third bar leaves p3 as nullopt, so that parameter keeps its value. Any
// number not listed, out-of-range ones included, falls to the default.
ShapePreset shapePreset(int32_t variant) {
  switch (variant) {
    case 1: return {kAll, 50, 50, 50};
    case 2:
    case 6:
    case 9:
    case 33: return {kTwo, 20, 30, std::nullopt};
    case 4:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 19:
    case 24:
    case 25:
    case 26:
    case 32: return {kAll, 0, 0, 50};
    case 5: return {kAll, 20, 30, 25};
    case 7: return {kTwo, 0, 50, std::nullopt};
    case 8:
    case 29:
    case 31:
    case 34:
    case 35:
    case 37:
    case 38: return {kAll, 20, 30, 0};
    case 10: return {kTwo, 20, 50, std::nullopt};
    case 11: return {kAll, 20, 25, 50};
    case 20: return {kOne, 20, 30, std::nullopt};
    case 21: return {kTwo, 50, 50, std::nullopt};
    case 22: return {kNone, 0, 0, std::nullopt};
    case 23: return {kTwo, 70, 50, std::nullopt};
    case 28: return {kTwo, 40, 50, std::nullopt};
    case 30: return {kAll, 0, 30, 0};
    case 36: return {kAll, 50, 0, 0};
    case 39: return {kAll, 20, 100, 100};
    case 41: return {kAll, 50, 70, 70};
    default: return {kAll, 0, 0, 0};  // 0, 3, 14, 18, 27, 40
  }
}

void chooseShapeVariant(GenerationSettings& settings, int32_t component, int32_t variant) {
  const ShapePreset preset = shapePreset(variant);
  // The pointers start at the first component's fields; any component other than 0 retargets them
  // to the second.
  int32_t* fields[3] = {&settings.firstShapeParameter1, &settings.firstShapeParameter2, &settings.firstShapeParameter3};
  if (component == 0) {
    settings.firstShape = variant;
  } else {
    settings.secondShape = variant;
    fields[0] = &settings.secondShapeParameter1;
    fields[1] = &settings.secondShapeParameter2;
    fields[2] = &settings.secondShapeParameter3;
  }
  *fields[0] = preset.p1;
  *fields[1] = preset.p2;
  // Example: variant 7 sets p1 = 0 and p2 = 50 and leaves the third parameter as it was.
  if (preset.p3) *fields[2] = *preset.p3;
}

int32_t panelVariant(int32_t column, int32_t row) {
  // Callers must keep column in 1..14 and row in 1..4; the indices are not checked.
  return kPanel[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

std::optional<int32_t> panelVariantAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Example: width 280 gives cells 20 wide, so x = 39 is column 2. Width 270 rounds to 19, so
  // presses at x >= 266 land in column 15 and give nullopt.
  const int32_t cellWidth = roundHalfEven(width / static_cast<double>(kPanelColumns));
  const int32_t cellHeight = roundHalfEven(height / static_cast<double>(kPanelRows));
  // Needed because integer division truncates toward zero: x = -5 with 20-wide cells would
  // otherwise give column 1.
  if (x < 0 || y < 0 || cellWidth < 1 || cellHeight < 1) return std::nullopt;
  const int32_t column = x / cellWidth + 1;
  const int32_t row = y / cellHeight + 1;
  if (column > kPanelColumns || row > kPanelRows) return std::nullopt;
  return panelVariant(column, row);
}

std::string shapeValueLabel(int32_t p1, int32_t p2, int32_t p3) {
  return "Val1= " + std::to_string(p1) + "  Val2= " + std::to_string(p2) + "  Val3= " + std::to_string(p3);
}

std::vector<PointI> variantOutline(int32_t variant, int32_t columns, int32_t width, int32_t height, int32_t left,
                                   int32_t top) {
  GenerationSettings settings;
  // The second component is emptied: variant 0 with all parameters 0.
  settings.secondShape = 0;
  settings.secondShapeParameter1 = settings.secondShapeParameter2 = settings.secondShapeParameter3 = 0;
  chooseShapeVariant(settings, 0, variant);
  settings.columnCount = columns;
  // Fixed values, so that every cell is drawn with the same settings whatever the user's are.
  settings.distortion = 50;
  settings.perspective = 50;
  settings.columnsLeftToRight = 1;
  settings.turn = 1;
  ShapeContour contour;
  contour.buildProfiles(clampRunParameters(runParametersFrom(settings)));
  Route route;
  contour.outline(width, height, left, top, route);
  std::vector<PointI> points;
  points.reserve(route.size());
  // Only each route point's x and y are kept.
  for (const RoutePoint& p : route) points.push_back({p.x, p.y});
  return points;
}

}  // namespace zefrin
