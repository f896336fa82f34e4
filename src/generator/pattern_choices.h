// What the Pattern dialog decides without its widgets: the parameter boxes a
// pattern shows and the defaults it puts into them, which controls are shown
// and enabled for a combination of choices, the "Set" buttons' arithmetic,
// and the texts of the brush rows' lists. zefrin-render uses the same
// defaults, so both draw the same picture for the same pattern.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/generation_settings.h"

namespace zefrin {

struct PatternParameter {
  bool shown = false;
  std::string_view label;  // the caption beside the box, spacing kept
  int32_t value = 0;       // the default it puts into the box
};

struct PatternParameters {
  PatternParameter first;
  PatternParameter second;
};

// The parameter boxes for a pattern (0..25); columnCount is the vertical density
// that the Hyperbola patterns derive their default from. Patterns without
// parameters hide both boxes and keep value 0.
PatternParameters patternParameters(int32_t pattern, int32_t columnCount);

// Puts the pattern's defaults into patternParameter1 and patternParameter2, each only when
// the pattern shows that box.
void applyPatternDefaults(GenerationSettings& settings, int32_t pattern, bool keepFirst = false, bool keepSecond = false);

// Which lists of a brush row are shown for a brush type (Solid .. LinearGradient).
struct BrushRowLists {
  bool startColour = false;
  bool endColour = false;
  bool gradient = false;
  bool hatch = false;
  bool texture = false;
  bool operator==(const BrushRowLists&) const = default;
};
BrushRowLists brushRowLists(int32_t brushType);

enum class PatternPanel { AutomaticManual, MultiOutline, Complex };

// The choices the enabling rules depend on.
struct PatternDialogChoices {
  bool fill = true;     // "Fill"
  bool border = false;  // "Border"
  GenerationMode mode = GenerationMode::Automatic;
  bool simpleBorder = false;     // "Simple mode" rather than "Complex mode"
  bool colourPanelUsing = true;  // "Color panel using"
  int32_t borderStyle = 0;       // the border row's style list
  int32_t fillStyle = 0;         // the fill row's style list
};

// What the dialog shows and enables for them.
struct PatternDialogLayout {
  bool borderEnabled = true;       // the "Border" checkbox
  bool borderWidthEnabled = true;  // the border "Draw Width"
  bool borderKindEnabled = true;   // "Simple mode" / "Complex mode"
  bool borderRowShown = false;     // the border brush row
  bool borderRowEnabled = false;
  BrushRowLists borderLists;    // its visible lists, when shown
  bool sidesShown = true;       // side swatches and "Including sides"
  bool swatchesEnabled = true;  // swatches, their labels, "Color of all sides."
  bool includingSidesEnabled = true;
  bool modesEnabled = true;      // the four mode buttons
  bool lineWidthEnabled = true;  // the lines' "Draw Width"
  PatternPanel panel = PatternPanel::AutomaticManual;
  bool panelEnabled = true;
  // Within the Automatic/Manual panel: pattern list, line style list, the
  // parameter boxes, the density-by-selection "Set" and their labels.
  bool patternControlsEnabled = true;
  BrushRowLists fillLists;  // the complex panel's visible lists
  bool operator==(const PatternDialogLayout&) const = default;
};

PatternDialogLayout patternDialogLayout(const PatternDialogChoices& choices);

// "Set" (density by colours): Horizontal gets columnCount 41 and rowCount =
// colourCount; patterns 3..13 rowCount 25 and columnCount = colourCount; others
// nothing. Returns whether anything changed.
bool setDensityByColours(GenerationSettings& settings);

// The texts of the brush rows' lists.
const std::vector<std::string>& brushStyleNames();
const std::vector<std::string>& gradientStyleNames();
// The hatch styles' names, each padded with spaces to 29 characters.
const std::vector<std::string>& hatchListTexts();

}  // namespace zefrin
