/*
 * Checks the generation settings: their defaults as held by ApplicationState, resetToDefaults,
 * clampRunParameters applied to runParametersFrom, fitToSelection, and complexBorderPenWidth. The
 * clamp tests show each field is either raised to a minimum, capped, replaced by a fixed value, or
 * passed through unchanged.
 */
#include "settings/generation_settings.h"

#include <gtest/gtest.h>

#include "generator/application_state.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

TEST(GenerationSettings, StartsWithEveryDefault) {
  testing::TestServices services;
  ApplicationState state(services.services());
  const GenerationSettings& g = state.settings;
  EXPECT_EQ(g.columnCount, 41);
  EXPECT_EQ(g.rowCount, 12);
  EXPECT_EQ(g.outlineCount, 20);
  EXPECT_EQ(g.lineWidth, 2);
  EXPECT_EQ(g.rasterMode, 13);
  EXPECT_EQ(g.colourPieceLength, 50);
  EXPECT_EQ(g.backgroundColour, 0x800000);
  EXPECT_EQ(g.colourCount, 8);
  EXPECT_EQ(g.leftSideColour, 0x0000FF);
  EXPECT_EQ(g.bottomSideColour, 0xFFFF00);
  EXPECT_EQ(g.patternWidth, 8000);
  EXPECT_EQ(g.patternHeight, 5000);
  EXPECT_EQ(g.pattern, 2);
  EXPECT_EQ(g.patternParameter1, 55);
  EXPECT_EQ(g.firstShape, 2);
  EXPECT_EQ(g.firstShapeParameter1, 20);
  EXPECT_EQ(g.firstShapeParameter2, 30);
  EXPECT_EQ(g.rotationDegrees, 180);
  EXPECT_EQ(g.perspective, 50);
  EXPECT_EQ(g.distortion, 50);
  EXPECT_EQ(g.simpleBorder, 0);
  EXPECT_FLOAT_EQ(g.segmentPauseSeconds, 0.0f);
  EXPECT_TRUE(state.storedOutline.empty());
  EXPECT_EQ(state.storedOutlineSize.width, 0);
  // The generator starts with as many colours as colourCount gives.
  EXPECT_EQ(state.generator.colours().size(), 8);
}

TEST(GenerationSettings, SetDefaultsUndoesEveryChange) {
  testing::TestServices services;
  ApplicationState state(services.services());
  state.settings.columnCount = 7;
  state.settings.segmentPauseSeconds = 2.5f;
  state.settings.simpleBorder = -1;
  state.storedOutline = "00000000";
  state.storedOutlineSize = {10, 10};
  // Resetting must bring the settings back to a default-constructed value and also clear the
  // stored outline and its size.
  state.resetToDefaults();
  EXPECT_EQ(state.settings, GenerationSettings{});
  EXPECT_TRUE(state.storedOutline.empty());
  EXPECT_EQ(state.storedOutlineSize.width, 0);
}

TEST(ClampGenParams, RaisesAndReplacesOutOfRangeValues) {
  GenerationSettings g;
  g.columnCount = 1;
  g.rowCount = -4;
  g.outlineCount = 0;
  g.columnsLeftToRight = 5;
  g.turn = 0;
  g.distortion = 101;
  g.perspective = -1;
  g.rotationDegrees = -999;  // passes unchanged
  // The results here: columnCount 1 is raised to 2, rowCount -4 to 0 and outlineCount 0 to 1,
  // while columnsLeftToRight 5 becomes 0, turn 0 becomes 1, and distortion 101 and perspective -1
  // both become 50.
  RunParameters p = clampRunParameters(runParametersFrom(g));
  EXPECT_EQ(p.columnCount, 2);
  EXPECT_EQ(p.rowCount, 0);
  EXPECT_EQ(p.outlineCount, 1);
  EXPECT_EQ(p.columnsLeftToRight, 0);
  EXPECT_EQ(p.turn, 1);
  EXPECT_EQ(p.distortion, 50);
  EXPECT_EQ(p.perspective, 50);
  EXPECT_EQ(p.rotationDegrees, -999);
}

// An unknown mode used to reach the generator unchanged and crash the run.
TEST(ClampGenParams, UnknownModesBecomeAutomatic) {
  // The four named modes pass through unchanged.
  for (GenerationMode mode :
       {GenerationMode::Automatic, GenerationMode::MultiOutline, GenerationMode::Manual, GenerationMode::Complex}) {
    GenerationSettings g;
    g.mode = mode;
    EXPECT_EQ(clampRunParameters(runParametersFrom(g)).mode, mode);
  }
  // Every other value, including both int32 extremes, becomes Automatic.
  for (int32_t mode : {-1, 4, 5, 32767, INT32_MIN, INT32_MAX}) {
    GenerationSettings g;
    g.mode = static_cast<GenerationMode>(mode);
    EXPECT_EQ(clampRunParameters(runParametersFrom(g)).mode, GenerationMode::Automatic) << mode;
  }
}

TEST(ClampGenParams, HugeContoursStopAtTheGeneratorsLimit) {
  GenerationSettings g;
  g.columnCount = 2000000000;
  g.rowCount = 2000000000;
  // Rows are capped at the same kMaxContourColumns limit as columns.
  RunParameters p = clampRunParameters(runParametersFrom(g));
  EXPECT_EQ(p.columnCount, kMaxContourColumns);
  EXPECT_EQ(p.rowCount, kMaxContourColumns);
}

TEST(ClampGenParams, KeepsValuesInRange) {
  GenerationSettings g;
  g.columnsLeftToRight = 0;
  g.turn = 4;
  g.distortion = 0;
  g.perspective = 100;
  // The edge values 0 and 4 for turn and 0 and 100 for distortion and perspective are kept, so
  // those ranges include their ends.
  RunParameters p = clampRunParameters(runParametersFrom(g));
  EXPECT_EQ(p.columnsLeftToRight, 0);
  EXPECT_EQ(p.turn, 4);
  EXPECT_EQ(p.distortion, 0);
  EXPECT_EQ(p.perspective, 100);
  EXPECT_EQ(p.pattern, g.pattern);
  EXPECT_EQ(p.colourPieceLength, g.colourPieceLength);
}

TEST(FitToSelection, KeepsTheLineInsideTheSelection) {
  struct Case {
    int32_t lineWidth, pen;
    bool ignore;
    SelectionArea sel;
    int32_t lx, ly, ox, oy;
  };
  const Case cases[] = {
      // 3 wide, pen 2: 3 - 0 - 2 = 1, raised to 2; offset one pixel in.
      {2, 2, false, {3, 40, 10, 20}, 2, 38, 11, 21},
      // pen 1: thin-pen correction, offsets equal the selection's.
      {1, 1, false, {100, 50, 5, 6}, 99, 49, 5, 6},
      // ignore flag: no half width, the correction still follows linewidth.
      {1, 9, true, {100, 50, 5, 6}, 99, 49, 5, 6},
      {2, 7, false, {100, 50, 0, 0}, 94, 44, 3, 3},
      {2, 2, false, {0, 0, 0, 0}, 2, 2, 1, 1},
  };
  // In the fourth case the 100 x 50 selection at (0, 0) with pen 7 shrinks both sizes by 6 and
  // moves both offsets 3 inward; in the last, an empty selection still gives a 2 x 2 pattern
  // offset (1, 1).
  for (const auto& c : cases) {
    GenerationSettings g;
    g.lineWidth = c.lineWidth;
    fitToSelection(g, c.sel, c.pen, c.ignore);
    EXPECT_EQ(g.patternWidth, c.lx);
    EXPECT_EQ(g.patternHeight, c.ly);
    EXPECT_EQ(g.patternLeft, c.ox);
    EXPECT_EQ(g.patternTop, c.oy);
  }
}

TEST(ComplexBorderPenWidth, UsesTheBorderWidthOnceTheDialogSetIt) {
  GenerationSettings g;
  g.lineWidth = 3;
  g.typedBorderWidth = 7;
  // Until borderWidthConfirmed is set, the pen width is lineWidth and typedBorderWidth is ignored.
  EXPECT_EQ(complexBorderPenWidth(g), 3);
  g.borderWidthConfirmed = 1;
  EXPECT_EQ(complexBorderPenWidth(g), 7);
}

}  // namespace
}  // namespace zefrin
