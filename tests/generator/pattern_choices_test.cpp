/*
 * Checks the pure decision functions behind the pattern and brush dialogs, each against a table of
 * inputs and expected results. patternParameters says which of the two parameter boxes a pattern
 * shows, with their labels and defaults. applyPatternDefaults writes those defaults into
 * GenerationSettings. patternDialogLayout and brushRowLists turn the dialog's choices into
 * enabled, shown and listed controls. setDensityByColours resizes the density from the colour
 * count, and the named colour and hatch lists are pinned by index and by text length.
 */
#include "generator/pattern_choices.h"

#include <gtest/gtest.h>

#include "shapes/named_colours.h"
#include "shapes/paint.h"

namespace zefrin {
namespace {

// Each row gives a pattern number, whether each box is shown, and its default; the second argument
// is 41 throughout, except for the last check.
TEST(PatternParameters, DefaultsAndHiddenBoxes) {
  struct Case {
    int32_t pattern;
    bool firstShown;
    int32_t first;
    bool secondShown;
    int32_t second;
  };
  const Case cases[] = {
      {0, true, 50, false, 0},  {3, true, 50, true, 50}, {4, true, 1, false, 0},  {5, true, 4, false, 0},
      {24, true, 4, false, 0},  {6, true, 20, true, 0},  {7, true, 20, true, 0},  {14, true, 5, false, 0},
      {16, true, 4, true, 0},   {17, true, 6, true, 0},  {18, true, 4, false, 0}, {22, true, 3, true, 2},
      {23, true, 3, true, 2},   {25, true, 1, false, 0}, {2, false, 0, false, 0}, {15, false, 0, false, 0},
      {21, false, 0, false, 0},
  };
  // A hidden box's value is left unchecked, so the table constrains only what the dialog would
  // display.
  for (const Case& c : cases) {
    const PatternParameters p = patternParameters(c.pattern, 41);
    EXPECT_EQ(p.first.shown, c.firstShown) << c.pattern;
    EXPECT_EQ(p.second.shown, c.secondShown) << c.pattern;
    if (c.firstShown) {
      EXPECT_EQ(p.first.value, c.first) << c.pattern;
    }
    if (c.secondShown) {
      EXPECT_EQ(p.second.value, c.second) << c.pattern;
    }
  }
  // The label keeps its padding spaces and must match them exactly.
  EXPECT_EQ(patternParameters(6, 41).first.label, " Horizontal interval  ");
  // The default can depend on the second argument: pattern 7 gets 20 with 41 but 3 with 7.
  EXPECT_EQ(patternParameters(7, 7).first.value, 3);
}

// Defaults are written only into shown boxes that are not kept.
TEST(PatternParameters, ApplyingKeepsHiddenAndKeptBoxes) {
  GenerationSettings settings;
  settings.patternParameter2 = 9;
  // Pattern 0 hides the second box, so the 9 set above survives.
  applyPatternDefaults(settings, 0);  // Random shows only the first box
  EXPECT_EQ(settings.patternParameter1, 50);
  EXPECT_EQ(settings.patternParameter2, 9);
  // With keepFirst, pattern 22 leaves the first box at 50 and writes only its second default, 2,
  // matching the table row {22, true, 3, true, 2}.
  applyPatternDefaults(settings, 22, /*keepFirst=*/true);
  EXPECT_EQ(settings.patternParameter1, 50);
  EXPECT_EQ(settings.patternParameter2, 2);
}

// The enabling rules as a table: the choices, then what must be true.
TEST(PatternDialogLayout, EnablingRules) {
  using GenerationMode::Automatic;
  using GenerationMode::Complex;
  using GenerationMode::Manual;
  using GenerationMode::MultiOutline;
  struct Case {
    const char* what;
    PatternDialogChoices choices;
    PatternDialogLayout expected;
  };
  // Builds an expected layout from the default-constructed one with the border controls switched
  // off, then applies the row's own changes, so each case lists only how it differs from
  // "automatic, no border".
  auto layout = [](auto change) {
    PatternDialogLayout l;  // Fill on, Border off, Automatic
    l.borderWidthEnabled = false;
    l.borderKindEnabled = false;
    l.swatchesEnabled = false;
    l.includingSidesEnabled = false;
    change(l);
    return l;
  };
  const Case cases[] = {
      {"automatic, no border", {}, layout([](auto&) {})},
      {"fill off", {.fill = false}, layout([](auto& l) {
         l.lineWidthEnabled = l.modesEnabled = l.panelEnabled = l.patternControlsEnabled = false;
       })},
      {"manual", {.mode = Manual}, layout([](auto& l) { l.patternControlsEnabled = l.lineWidthEnabled = false; })},
      {"multioutline with colour panel", {.mode = MultiOutline, .colourPanelUsing = true}, layout([](auto& l) {
         l.borderEnabled = false;
         l.includingSidesEnabled = true;
         l.panel = PatternPanel::MultiOutline;
       })},
      {"multioutline with side colours, border checked (ignored)",
       {.border = true, .mode = MultiOutline, .colourPanelUsing = false},
       layout([](auto& l) {
         // With fill on, MultiOutline keeps the border controls disabled even though border is
         // checked; only the swatches and sides come on, because side colours are used instead of
         // the colour panel.
         l.borderEnabled = false;
         l.swatchesEnabled = l.includingSidesEnabled = true;
         l.panel = PatternPanel::MultiOutline;
       })},
      {"multioutline without fill: the border rules apply",
       {.fill = false, .border = true, .mode = MultiOutline, .simpleBorder = true},
       layout([](auto& l) {
         // Turning fill off makes MultiOutline fall back to the simple-border rules, while still
         // selecting the MultiOutline panel.
         l.borderWidthEnabled = l.borderKindEnabled = l.swatchesEnabled = l.includingSidesEnabled = true;
         l.borderRowEnabled = true;  // enabled, though hidden with the simple border
         l.lineWidthEnabled = l.modesEnabled = l.panelEnabled = l.patternControlsEnabled = false;
         l.panel = PatternPanel::MultiOutline;
       })},
      {"simple border", {.border = true, .simpleBorder = true}, layout([](auto& l) {
         l.borderWidthEnabled = l.borderKindEnabled = l.swatchesEnabled = l.includingSidesEnabled = true;
         l.borderRowEnabled = true;
       })},
      {"complex border, hatch; complex fill, texture",
       {.border = true,
        .mode = Complex,
        .simpleBorder = false,
        .borderStyle = brush_type::kHatch,
        .fillStyle = brush_type::kTexture},
       layout([](auto& l) {
         // A complex border shows the border row and hides the sides; its lists follow
         // brushRowLists for the hatch style, and the fill lists follow the texture style.
         l.borderWidthEnabled = l.borderKindEnabled = l.swatchesEnabled = l.includingSidesEnabled = true;
         l.borderRowShown = l.borderRowEnabled = true;
         l.sidesShown = false;
         l.borderLists = {.startColour = true, .endColour = true, .hatch = true};
         l.panel = PatternPanel::Complex;
         l.fillLists = {.texture = true};
       })},
  };
  // The whole layout struct is compared in one step, so any control not named in a case must equal
  // the baseline.
  for (const Case& c : cases) EXPECT_EQ(patternDialogLayout(c.choices), c.expected) << c.what;
}

// Each brush style adds lists to the row: solid needs one colour, a path gradient adds the end
// colour, and a linear gradient also adds the gradient list.
TEST(PatternDialogLayout, BrushRowListsFollowTheStyle) {
  EXPECT_EQ(brushRowLists(brush_type::kSolid), (BrushRowLists{.startColour = true}));
  EXPECT_EQ(brushRowLists(brush_type::kPathGradient), (BrushRowLists{.startColour = true, .endColour = true}));
  EXPECT_EQ(brushRowLists(brush_type::kLinearGradient),
            (BrushRowLists{.startColour = true, .endColour = true, .gradient = true}));
}

// With 16 colours and a starting density of 30 by 7, patterns 2, 3 and 13 report a change and
// resize. Pattern 2 becomes 41 by 16, patterns 3 and 13 become 16 by 25, and others return false
// with the values untouched.
TEST(DensityByColours, ByPattern) {
  struct Case {
    int32_t pattern;
    bool changed;
    int32_t columnCount, rowCount;
  };
  const Case cases[] = {
      {2, true, 41, 16}, {3, true, 16, 25}, {13, true, 16, 25}, {14, false, 30, 7}, {1, false, 30, 7}};
  for (const Case& c : cases) {
    GenerationSettings settings;
    settings.pattern = c.pattern;
    settings.colourCount = 16;
    settings.columnCount = 30;
    settings.rowCount = 7;
    EXPECT_EQ(setDensityByColours(settings), c.changed) << c.pattern;
    EXPECT_EQ(settings.columnCount, c.columnCount) << c.pattern;
    EXPECT_EQ(settings.rowCount, c.rowCount) << c.pattern;
  }
}

// The named colours are pinned at fixed indices, and the loop requires names in strictly ascending
// order, so no name repeats.
TEST(BrushLists, NamedColoursAndHatchTexts) {
  const auto& colours = namedColours();
  EXPECT_EQ(colours[7].name, "Black");
  EXPECT_EQ(colours[74].value.value, 0xFFB0C4DEu);
  EXPECT_EQ(colours[133].value.value, 0x00FFFFFFu);
  EXPECT_EQ(colours[137].name, "White");
  for (size_t i = 1; i < colours.size(); ++i) EXPECT_LT(colours[i - 1].name, colours[i].name);
  // Every hatch text is padded to 29 characters, so the last entry is compared only on its first
  // 12.
  const auto& hatch = hatchListTexts();
  ASSERT_EQ(hatch.size(), 53u);
  EXPECT_EQ(hatch[0], "Horizontal                   ");
  EXPECT_EQ(hatch[52].substr(0, 12), "SolidDiamond");
  for (const auto& text : hatch) EXPECT_EQ(text.size(), 29u);
}

}  // namespace
}  // namespace zefrin
