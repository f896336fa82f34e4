#include "selection/selection_tool.h"

#include <gtest/gtest.h>

#include "document/selection_kind.h"
#include "selection/selection_frame.h"
#include "generator/stored_outline.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

using namespace selection_kind;

class SelectionToolTest : public ::testing::Test {
 protected:
  testing::TestServices services;
  ApplicationState state{services.services()};
  ImageDocument doc{200, 150, 0xFFFFFF};
  SelectionTool tool{doc, state};

  struct At {
    double x, y;
  };
  // Press at the first point, move through the others, release at the last.
  void drag(int32_t kind, std::vector<At> points, MouseButton button = MouseButton::Left) {
    tool.press(button, points.front().x, points.front().y, kind);
    for (size_t i = 1; i < points.size(); ++i) tool.move(points[i].x, points[i].y, kind);
    tool.release(button, points.back().x, points.back().y, kind);
  }
  RectI corners() const { return {doc.selectionStartX, doc.selectionStartY, doc.selectionEndX, doc.selectionEndY}; }
};

TEST_F(SelectionToolTest, RectangleDraggedUpwardsIsReorderedByTheNextPressAndMoves) {
  drag(kRectangular, {{120, 90}, {60, 70}, {40, 30}});
  EXPECT_EQ(doc.toolPhase, 2);
  EXPECT_EQ(corners(), (RectI{120, 90, 40, 30}));
  EXPECT_EQ(doc.selectionWidth(), 80);
  EXPECT_EQ(doc.selectionHeight(), 60);

  // A press inside orders the corners; the drag moves corners and outline.
  drag(kRectangular, {{50, 40}, {60.4, 45.6}});
  EXPECT_EQ(corners(), (RectI{50, 36, 130, 96}));
  EXPECT_EQ(doc.selectionOutline.front(), (PointI{130, 96}));  // the start corner, moved
  EXPECT_EQ(doc.selectionWidth(), 80);

  // The right and bottom edges are outside: a press there only hides the frame.
  tool.press(MouseButton::Left, 130, 50, kRectangular);
  EXPECT_EQ(doc.toolPhase, 0);
  EXPECT_EQ(doc.tracking, 0);
  EXPECT_EQ(corners(), (RectI{50, 36, 130, 96}));  // the selection itself stays
}

TEST_F(SelectionToolTest, FreehandClosesItsOutlineAndStoresItRelativeToItsBox) {
  drag(kFreehand, {{20, 20}, {60, 22}, {58, 70}, {22, 66}});
  ASSERT_EQ(doc.selectionOutline.size(), 5u);
  EXPECT_EQ(doc.selectionOutline.back(), (PointI{20, 20}));
  EXPECT_EQ(corners(), (RectI{20, 20, 60, 70}));
  EXPECT_EQ(state.storedOutlineSize.width, 40);
  EXPECT_EQ(state.storedOutlineSize.height, 50);
  EXPECT_EQ(state.storedOutline, "0000000000400002003800500002004600000000");
  EXPECT_EQ(doc.toolPhase, 2);
}

TEST_F(SelectionToolTest, LinePolygonAddsVerticesSnapsToTheFirstAndClosesOnTheRightButton) {
  drag(kLine, {{10, 10}, {100, 12}});
  EXPECT_EQ(doc.toolPhase, 5);  // waiting for the next vertex
  drag(kLine, {{100, 12}, {90, 80}});
  EXPECT_EQ(doc.toolPhase, 5);
  // A drag that ends within 3 pixels of the first vertex snaps onto it.
  tool.press(MouseButton::Left, 90, 80, kLine);
  tool.move(12, 11, kLine);
  EXPECT_EQ(doc.selectionOutline.back(), (PointI{10, 10}));
  tool.release(MouseButton::Right, 12, 11, kLine);
  EXPECT_EQ(doc.toolPhase, 2);
  EXPECT_EQ(doc.selectionOutline,
            (std::vector<PointI>{{10, 10}, {100, 12}, {100, 12}, {90, 80}, {90, 80}, {10, 10}, {10, 10}}));
  // The bounding box of the pixels inside: the thin tip at (10, 10) covers none.
  EXPECT_EQ(corners(), (RectI{11, 10, 100, 80}));

  // Pressing within 4 pixels of a vertex drags that vertex.
  drag(kLine, {{99, 14}, {150, 20}});
  EXPECT_EQ(doc.toolPhase, 2);
  EXPECT_EQ(doc.selectionOutline[1], (PointI{150, 20}));
}

TEST_F(SelectionToolTest, ColourSelectionSelectsTheClickedAreaAndMissesNothingElse) {
  Picture& picture = doc.picture();
  picture.fillRect({30, 40, 70, 60}, 0x0000FF);
  tool.press(MouseButton::Left, 50, 50, kColour);
  EXPECT_EQ(doc.tracking, 1);
  tool.move(80, 80, kColour);  // moves do nothing while the selection is made
  tool.release(MouseButton::Left, 80, 80, kColour);
  EXPECT_EQ(doc.toolPhase, 2);
  EXPECT_EQ(corners(), (RectI{30, 40, 70, 60}));
  EXPECT_EQ(state.storedOutlineSize.width, 40);
  EXPECT_FALSE(state.storedOutline.empty());
}

TEST_F(SelectionToolTest, ShapeKindTakesTheGeneratedOutlineInsideTheDraggedBox) {
  const GenSet before = state.settings;
  drag(kShape, {{40, 30}, {100, 80}, {160, 130}});
  EXPECT_EQ(state.settings, before);  // the settings are lent, not changed
  ASSERT_GT(doc.selectionOutline.size(), 20u);
  for (const PointI& p : doc.selectionOutline) {
    EXPECT_GE(p.x, 40);
    EXPECT_LE(p.x, 160);
    EXPECT_GE(p.y, 30);
    EXPECT_LE(p.y, 130);
  }
  EXPECT_EQ(corners(), (RectI{40, 30, 160, 130}));
}

TEST(StoredOutline, TextHoldsFourDigitsPerNumberAndOnlyWhatFits) {
  EXPECT_EQ(storedOutlineText(std::vector<PointI>{{0, 7}, {123, 9999}}), "0000000701239999");
  EXPECT_EQ(storedOutlineText(std::vector<PointI>(2500, {1, 2})).size(), 20000u);
  EXPECT_EQ(storedOutlineText(std::vector<PointI>(2501, {1, 2})), "");
  EXPECT_EQ(storedOutlineText(std::vector<PointI>{{0, 0}, {10000, 5}}), "");
  EXPECT_EQ(storedOutlineText(std::vector<PointI>{{-1, 0}}), "");
}

TEST(StoredOutline, ScalesIntoTheSelectionRoundingHalvesToEven) {
  testing::TestServices services;
  ApplicationState state(services.services());
  state.storedOutlinePoints = {{0, 0}, {1, 1}, {3, 2}, {4, 4}};
  state.storedOutlineSize = {4, 4};
  const SelectionArea area{10, 6, 100, 50};  // width, height, left, top
  EXPECT_EQ(scaleStoredOutline(state, area), (std::vector<PointI>{{100, 50}, {102, 52}, {108, 53}, {110, 56}}));
}

TEST_F(SelectionToolTest, FrameRepaintStaysNearTheFrame) {
  drag(kRectangular, {{20, 20}, {60, 50}});
  doc.picture().takeDirtyRect();
  drawSelectionFrame(doc, kRectangular, false);
  const RectI dirty = doc.picture().takeDirtyRect();
  EXPECT_FALSE(dirty.empty());
  EXPECT_GE(dirty.left, 16);
  EXPECT_GE(dirty.top, 16);
  EXPECT_LE(dirty.right, 65);
  EXPECT_LE(dirty.bottom, 55);
  EXPECT_EQ(doc.picture().persistentRaster().at(20, 20), 0xFFFFFFFFu);  // only the screen shows it
}

}  // namespace
}  // namespace zefrin
