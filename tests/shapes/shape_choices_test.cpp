/*
 * Checks the shape choice helpers. Choosing a variant writes its preset parameters into one
 * component's settings and leaves the other component as it was. A press on the selector panel
 * maps to a grid cell's variant, or to none past the cells. Every panel variant's outline is
 * closed and stays inside its box, and the value label has a fixed text layout.
 */
#include "shapes/shape_choices.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "shapes/shape_catalogue.h"

namespace zefrin {
namespace {

TEST(ShapeChoices, PresetsWriteTheChosenComponentOnlyAndKeepAThirdParameterTheyLeaveAlone) {
  struct Case {
    int32_t variant;
    std::array<bool, 3> shown;
    // Every third parameter starts at 77, so a case expecting 77 shows a preset that keeps the
    // third parameter. Variant 20 writes 20 and 30 and keeps 77, while variant 14 writes zeros to
    // all three.
    int32_t p1, p2, p3;  // p3 after the choice, starting from 77
  };
  const Case cases[] = {
      {1, {true, true, true}, 50, 50, 50},    {22, {false, false, false}, 0, 0, 77},
      {20, {true, false, false}, 20, 30, 77}, {7, {true, true, false}, 0, 50, 77},
      {39, {true, true, true}, 20, 100, 100}, {14, {true, true, true}, 0, 0, 0},
      {25, {true, true, true}, 0, 0, 50},
  };
  for (const Case& c : cases) {
    for (int32_t component : {0, 1}) {
      GenerationSettings settings;
      settings.firstShapeParameter3 = settings.secondShapeParameter3 = 77;
      const GenerationSettings before = settings;
      chooseShapeVariant(settings, component, c.variant);
      // Pointer triples let one set of checks cover both components. For component 1 the chosen
      // and other triples swap, and the before values come from the first component instead.
      const int32_t* mine[3] = {&settings.firstShapeParameter1, &settings.firstShapeParameter2, &settings.firstShapeParameter3};
      const int32_t* other[3] = {&settings.secondShapeParameter1, &settings.secondShapeParameter2, &settings.secondShapeParameter3};
      const int32_t* otherBefore[3] = {&before.secondShapeParameter1, &before.secondShapeParameter2, &before.secondShapeParameter3};
      if (component == 1) {
        std::swap(mine[0], other[0]), std::swap(mine[1], other[1]), std::swap(mine[2], other[2]);
        otherBefore[0] = &before.firstShapeParameter1, otherBefore[1] = &before.firstShapeParameter2, otherBefore[2] = &before.firstShapeParameter3;
      }
      SCOPED_TRACE(testing::Message() << "variant " << c.variant << " component " << component);
      // The chosen component takes the variant number, and the other component's shape number is
      // unchanged.
      EXPECT_EQ(component == 0 ? settings.firstShape : settings.secondShape, c.variant);
      EXPECT_EQ(component == 0 ? settings.secondShape : settings.firstShape, component == 0 ? before.secondShape : before.firstShape);
      EXPECT_EQ(*mine[0], c.p1);
      EXPECT_EQ(*mine[1], c.p2);
      EXPECT_EQ(*mine[2], c.p3);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(*other[i], *otherBefore[i]);
      // The shown flags depend only on the variant, so they are checked the same way for both
      // components.
      EXPECT_EQ(shapePreset(c.variant).shown, c.shown);
    }
  }
}

TEST(ShapeChoices, PanelPressesPickTheirCellAndPressesPastTheCellsPickNothing) {
  // A 420 x 120 panel has 30 x 30 cells.
  EXPECT_EQ(panelVariantAt(3 * 30 + 5, 30 + 5, 420, 120), 7);  // row 2, column 4
  EXPECT_EQ(panelVariantAt(0, 0, 420, 120), 0);
  // The panel is a 14 by 4 grid of 30-pixel cells. The last pixel (419, 119) falls in column 14,
  // row 4.
  EXPECT_EQ(panelVariantAt(419, 119, 420, 120), 26);  // row 4, column 14
  // (60, 90) falls in column 3, row 4.
  EXPECT_EQ(panelVariantAt(2 * 30, 3 * 30, 420, 120), 39);
  // 425 / 14 rounds to 30: the last five pixels lie outside every cell.
  EXPECT_EQ(panelVariantAt(421, 10, 425, 120), std::nullopt);
  // A negative x lies outside the panel.
  EXPECT_EQ(panelVariantAt(-1, 10, 420, 120), std::nullopt);
  // A panel too small for cells picks nothing rather than dividing by zero.
  EXPECT_EQ(panelVariantAt(0, 0, 5, 1), std::nullopt);
}

TEST(ShapeChoices, EveryPanelCellDrawsAClosedOutlineInsideItsCell) {
  // Rows and columns are counted from 1.
  for (int32_t row = 1; row <= kPanelRows; ++row) {
    for (int32_t column = 1; column <= kPanelColumns; ++column) {
      const int32_t variant = panelVariant(column, row);
      // The box is 200 by 120 with its top-left corner at (10, 20), so every point must lie within
      // x 10..210 and y 20..140.
      const auto outline = variantOutline(variant, 24, 200, 120, 10, 20);
      SCOPED_TRACE(variant);
      // The 24 steps give 2 * 24 + 1 points, and the last point repeats the first to close the
      // outline.
      ASSERT_EQ(outline.size(), 2u * 24 + 1);
      EXPECT_EQ(outline.front(), outline.back());
      for (const PointI& p : outline) {
        EXPECT_GE(p.x, 10);
        EXPECT_LE(p.x, 210);
        EXPECT_GE(p.y, 20);
        EXPECT_LE(p.y, 140);
      }
    }
  }
}

// Each field is written as name, "= ", value, with two spaces between fields.
TEST(ShapeChoices, ValueLabel) { EXPECT_EQ(shapeValueLabel(20, 30, 0), "Val1= 20  Val2= 30  Val3= 0"); }

}  // namespace
}  // namespace zefrin
