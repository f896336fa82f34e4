/*
 * Holds the Pattern dialog's rules as plain functions with no widget state. They cover each
 * pattern's parameter captions and defaults, the lists a brush type shows, the show and enable
 * flags for a set of choices, the density-by-colours arithmetic and the list texts.
 * patternParameters feeds applyPatternDefaults. brushRowLists feeds patternDialogLayout for the
 * border row and the complex fill row. Each list function builds its vector once, on the first
 * call, and returns that same vector afterwards.
 */
#include "generator/pattern_choices.h"

#include "platform/numbers.h"
#include "shapes/hatch_styles.h"
#include "shapes/paint.h"

namespace zefrin {

namespace {

// Every box described here is shown; a hidden box is a default-constructed PatternParameter.
PatternParameter shown(std::string_view label, int32_t value) { return {true, label, value}; }

}  // namespace

PatternParameters patternParameters(int32_t pattern, int32_t columnCount) {
  switch (pattern) {
    // Captions keep their spacing exactly as the dialog displays it.
    case 0: return {shown(" Amount of lines  ", 50), {}};
    case 3: return {shown(" Width of left side", 50), shown(" Width of right side", 50)};
    case 4: return {shown(" Variants 1, 2, 3, 4, 5, 6", 1), {}};
    case 5:
    case 24: return {shown(" Vertical interval  ", 4), {}};
    case 6:
    // Hyperbola1 and Hyperbola2 default the horizontal interval to half the columns, truncated: 41
    // columns give 20.
    case 7: return {shown(" Horizontal interval  ", truncDiv(columnCount, 2)), shown(" Vertical interval  ", 0)};
    case 14: return {shown(" Density  ", 5), {}};
    case 16: return {shown(" Density  ", 4), shown(" Middle  ", 0)};
    case 17: return {shown(" Vertical interval  ", 6), shown(" Variants 1, 2", 0)};
    case 18: return {shown(" Vertical Offset    ", 4), {}};
    case 22:
    case 23: return {shown(" Amount of Waves  ", 3), shown(" Vertical interval  ", 2)};
    case 25: return {shown(" 50 Variants  ", 1), {}};
    // Patterns without boxes, and numbers outside 0..25, hide both boxes and keep value 0.
    default: return {};
  }
}

void applyPatternDefaults(GenerationSettings& settings, int32_t pattern, bool keepFirst, bool keepSecond) {
  const PatternParameters parameters = patternParameters(pattern, settings.columnCount);
  // A hidden box leaves its setting unchanged, so switching to a pattern without boxes keeps the
  // old values. keepFirst and keepSecond protect a shown box as well.
  if (parameters.first.shown && !keepFirst) settings.patternParameter1 = parameters.first.value;
  if (parameters.second.shown && !keepSecond) settings.patternParameter2 = parameters.second.value;
}

BrushRowLists brushRowLists(int32_t brushType) {
  switch (brushType) {
    case brush_type::kSolid: return {.startColour = true};
    case brush_type::kHatch: return {.startColour = true, .endColour = true, .hatch = true};
    case brush_type::kTexture: return {.texture = true};
    case brush_type::kPathGradient: return {.startColour = true, .endColour = true};
    case brush_type::kLinearGradient: return {.startColour = true, .endColour = true, .gradient = true};
    // An unknown brush type shows no lists.
    default: return {};
  }
}

PatternDialogLayout patternDialogLayout(const PatternDialogChoices& choices) {
  PatternDialogLayout layout;
  const bool multiOutline = choices.mode == GenerationMode::MultiOutline;
  if (multiOutline && choices.fill) {
    // The outlines are the border here: the side colours and sides rule them.
    layout.borderEnabled = false;
    layout.borderWidthEnabled = false;
    layout.borderKindEnabled = false;
    layout.borderRowShown = false;
    layout.sidesShown = true;
    // The swatches are enabled only when the colour panel is not in use.
    layout.swatchesEnabled = !choices.colourPanelUsing;
    layout.includingSidesEnabled = true;
  } else if (choices.border) {
    layout.borderWidthEnabled = true;
    layout.borderKindEnabled = true;
    // Simple mode shows the side swatches in place of the border brush row, so this branch never
    // shows both.
    layout.borderRowShown = !choices.simpleBorder;
    layout.borderRowEnabled = true;
    layout.sidesShown = choices.simpleBorder;
    layout.swatchesEnabled = true;
    layout.includingSidesEnabled = true;
    // While the row is hidden, borderLists keeps its all-false default.
    if (layout.borderRowShown) layout.borderLists = brushRowLists(choices.borderStyle);
  } else {
    // Without a border the side swatches stay visible but disabled. The Border checkbox keeps its
    // enabled default, as it does in the border branch.
    layout.borderWidthEnabled = false;
    layout.borderKindEnabled = false;
    layout.borderRowShown = false;
    layout.sidesShown = true;
    layout.swatchesEnabled = false;
    layout.includingSidesEnabled = false;
  }

  // The panel depends on the mode alone, whatever the fill and border choices are. Automatic and
  // Manual share one panel.
  switch (choices.mode) {
    case GenerationMode::MultiOutline: layout.panel = PatternPanel::MultiOutline; break;
    case GenerationMode::Complex: layout.panel = PatternPanel::Complex; break;
    default: layout.panel = PatternPanel::AutomaticManual; break;
  }
  // Only the complex panel has fill lists; the other panels leave them all false.
  if (layout.panel == PatternPanel::Complex) layout.fillLists = brushRowLists(choices.fillStyle);
  // With Fill off, the lines' controls are disabled. The panel and border flags chosen above are
  // kept, so the layout still names the panel that is shown.
  if (!choices.fill) {
    layout.lineWidthEnabled = false;
    layout.modesEnabled = false;
    layout.panelEnabled = false;
    layout.patternControlsEnabled = false;
    return layout;
  }
  // In Manual mode the connections say where lines go and how wide they are.
  const bool manual = choices.mode == GenerationMode::Manual;
  layout.patternControlsEnabled = !manual;
  layout.lineWidthEnabled = !manual;
  return layout;
}

bool setDensityByColours(GenerationSettings& settings) {
  // Horizontal gives one row per colour: 8 colours give 41 columns and 8 rows.
  if (settings.pattern == 2) {
    settings.columnCount = 41;
    settings.rowCount = settings.colourCount;
    return true;
  }
  // Patterns 3 to 13 get one column per colour and a fixed 25 rows.
  if (settings.pattern >= 3 && settings.pattern <= 13) {
    settings.rowCount = 25;
    settings.columnCount = settings.colourCount;
    return true;
  }
  return false;
}

const std::vector<std::string>& brushStyleNames() {
  static const std::vector<std::string> kNames{"Solid", "Hatch", "Texture", "PathGradient", "LinearGradient"};
  return kNames;
}

const std::vector<std::string>& gradientStyleNames() {
  static const std::vector<std::string> kNames{"Horizontal", "Vertical", "ForwardDiagonal", "BackwardDiagonal"};
  return kNames;
}

const std::vector<std::string>& hatchListTexts() {
  // Built once, on first use, by a lambda that is called immediately. Later calls return the same
  // vector.
  static const std::vector<std::string> kTexts = [] {
    std::vector<std::string> texts;
    for (const HatchStyle& style : hatchStyles()) {
      std::string text(style.name);
      // Names of 29 characters or more are left as they are, not cut.
      if (text.size() < 29) text.append(29 - text.size(), ' ');
      texts.push_back(std::move(text));
    }
    return texts;
  }();
  return kTexts;
}

}  // namespace zefrin
