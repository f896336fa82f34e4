#include "selection/selection_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/selection_kind.h"
#include "selection/selection_frame.h"
#include "generator/stored_outline.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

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
  void drag(SelectionKind kind, std::vector<At> points, MouseButton button = MouseButton::Left) {
    tool.press(button, points.front().x, points.front().y, kind);
    for (size_t i = 1; i < points.size(); ++i) tool.move(points[i].x, points[i].y, kind);
    tool.release(button, points.back().x, points.back().y, kind);
  }
  RectI corners() const { return {doc.selectionStartX, doc.selectionStartY, doc.selectionEndX, doc.selectionEndY}; }
};

TEST_F(SelectionToolTest, RectangleDraggedUpwardsIsReorderedByTheNextPressAndMoves) {
  drag(SelectionKind::Rectangular, {{120, 90}, {60, 70}, {40, 30}});
  EXPECT_EQ(tool.phase(), SelectionPhase::Shown);
  EXPECT_EQ(corners(), (RectI{120, 90, 40, 30}));
  EXPECT_EQ(doc.selectionWidth(), 80);
  EXPECT_EQ(doc.selectionHeight(), 60);

  // A press inside orders the corners; the drag moves corners and outline.
  drag(SelectionKind::Rectangular, {{50, 40}, {60.4, 45.6}});
  EXPECT_EQ(corners(), (RectI{50, 36, 130, 96}));
  EXPECT_EQ(doc.selectionOutline.front(), (PointI{130, 96}));  // the start corner, moved
  EXPECT_EQ(doc.selectionWidth(), 80);

  // The right and bottom edges are outside: a press there starts a new
  // selection, which a click without a drag makes the whole picture.
  tool.press(MouseButton::Left, 130, 50, SelectionKind::Rectangular);
  EXPECT_EQ(tool.phase(), SelectionPhase::Drawing);
  EXPECT_TRUE(tool.release(MouseButton::Left, 130, 50, SelectionKind::Rectangular));
  EXPECT_EQ(corners(), (RectI{0, 0, 200, 150}));
  EXPECT_EQ(tool.phase(), SelectionPhase::None);
}

TEST_F(SelectionToolTest, APressOutsideAShownSelectionStartsANewOneOfEveryKind) {
  for (const SelectionKind kind : {SelectionKind::Rectangular, SelectionKind::Shape, SelectionKind::Freehand}) {
    SCOPED_TRACE(selectionKindNumber(kind));
    // Each drag ends at the far corner, for the rectangle kinds.
    drag(kind, {{20, 20}, {60, 20}, {20, 60}, {60, 60}});
    ASSERT_EQ(tool.phase(), SelectionPhase::Shown);
    drag(kind, {{120, 80}, {170, 80}, {120, 130}, {170, 130}});
    EXPECT_EQ(tool.phase(), SelectionPhase::Shown);
    EXPECT_NEAR(doc.selectionLeft(), 120, 1);
    EXPECT_NEAR(doc.selectionTop(), 80, 1);
    EXPECT_NEAR(doc.selectionLeft() + doc.selectionWidth(), 170, 2);
    EXPECT_NEAR(doc.selectionTop() + doc.selectionHeight(), 130, 2);
  }
  // A colour selection: a click outside takes the area under the new click.
  doc.hideSelectionFrame();
  doc.picture().fillRect({0, 0, 100, 150}, 0x0000FF);
  drag(SelectionKind::Colour, {{20, 20}});
  ASSERT_EQ(corners(), (RectI{0, 0, 100, 150}));
  drag(SelectionKind::Colour, {{150, 20}});
  EXPECT_EQ(corners(), (RectI{100, 0, 200, 150}));
}

TEST_F(SelectionToolTest, FreehandClosesItsOutlineAndStoresItRelativeToItsBox) {
  drag(SelectionKind::Freehand, {{20, 20}, {60, 22}, {58, 70}, {22, 66}});
  ASSERT_EQ(doc.selectionOutline.size(), 5u);
  EXPECT_EQ(doc.selectionOutline.back(), (PointI{20, 20}));
  EXPECT_EQ(corners(), (RectI{20, 20, 60, 70}));
  EXPECT_EQ(state.storedOutlineSize.width, 40);
  EXPECT_EQ(state.storedOutlineSize.height, 50);
  EXPECT_EQ(state.storedOutline, "0000000000400002003800500002004600000000");
  EXPECT_EQ(tool.phase(), SelectionPhase::Shown);
}

TEST_F(SelectionToolTest, LinePolygonAddsVerticesSnapsToTheFirstAndClosesOnTheRightButton) {
  drag(SelectionKind::Line, {{10, 10}, {100, 12}});
  EXPECT_EQ(tool.phase(), SelectionPhase::AwaitingVertex);  // waiting for the next vertex
  drag(SelectionKind::Line, {{100, 12}, {90, 80}});
  EXPECT_EQ(tool.phase(), SelectionPhase::AwaitingVertex);
  // A drag that ends within 3 pixels of the first vertex snaps onto it.
  tool.press(MouseButton::Left, 90, 80, SelectionKind::Line);
  tool.move(12, 11, SelectionKind::Line);
  EXPECT_EQ(doc.selectionOutline.back(), (PointI{10, 10}));
  tool.release(MouseButton::Right, 12, 11, SelectionKind::Line);
  EXPECT_EQ(tool.phase(), SelectionPhase::Shown);
  EXPECT_EQ(doc.selectionOutline,
            (std::vector<PointI>{{10, 10}, {100, 12}, {100, 12}, {90, 80}, {90, 80}, {10, 10}, {10, 10}}));
  // The bounding box of the pixels inside: the thin tip at (10, 10) covers none.
  EXPECT_EQ(corners(), (RectI{11, 10, 100, 80}));

  // Pressing within 4 pixels of a vertex drags that vertex.
  drag(SelectionKind::Line, {{99, 14}, {150, 20}});
  EXPECT_EQ(tool.phase(), SelectionPhase::Shown);
  EXPECT_EQ(doc.selectionOutline[1], (PointI{150, 20}));
}

TEST_F(SelectionToolTest, ColourSelectionSelectsTheClickedAreaAndMissesNothingElse) {
  Picture& picture = doc.picture();
  picture.fillRect({30, 40, 70, 60}, 0x0000FF);
  tool.press(MouseButton::Left, 50, 50, SelectionKind::Colour);
  EXPECT_TRUE(doc.pressFollowed);
  tool.move(80, 80, SelectionKind::Colour);  // moves do nothing while the selection is made
  tool.release(MouseButton::Left, 80, 80, SelectionKind::Colour);
  EXPECT_EQ(tool.phase(), SelectionPhase::Shown);
  EXPECT_EQ(corners(), (RectI{30, 40, 70, 60}));
  EXPECT_EQ(state.storedOutlineSize.width, 40);
  EXPECT_FALSE(state.storedOutline.empty());
}

TEST_F(SelectionToolTest, ShapeKindTakesTheGeneratedOutlineInsideTheDraggedBox) {
  const GenerationSettings before = state.settings;
  drag(SelectionKind::Shape, {{40, 30}, {100, 80}, {160, 130}});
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

// Whether some box holds the pixel.
bool covered(const std::vector<RectI>& boxes, PointI p) {
  for (const RectI& box : boxes) {
    if (box.contains(p.x, p.y)) return true;
  }
  return false;
}

// Every pixel a straight segment from a to b passes through lies within
// the box of its ends; the boxes must hold them all.
void expectOutlineCovered(const std::vector<PointI>& outline, const std::vector<RectI>& boxes) {
  for (size_t i = 1; i < outline.size(); ++i) {
    const PointI a = outline[i - 1], b = outline[i];
    const int32_t steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int32_t k = 0; k <= steps; ++k) {
      const double t = steps == 0 ? 0.0 : static_cast<double>(k) / steps;
      const PointI p{static_cast<int32_t>(std::lround(a.x + t * (b.x - a.x))),
                     static_cast<int32_t>(std::lround(a.y + t * (b.y - a.y)))};
      ASSERT_TRUE(covered(boxes, p)) << p.x << "," << p.y;
    }
  }
}

TEST_F(SelectionToolTest, TheFrameIsItsOutlineWithHandlesWhereAPressCanGrab) {
  EXPECT_TRUE(
      selectionFrameDrawing(doc, SelectionKind::Rectangular, tool.phase()).outline.empty());  // no selection shown

  drag(SelectionKind::Rectangular, {{20, 20}, {60, 50}});
  const SelectionFrameDrawing rectangle = selectionFrameDrawing(doc, SelectionKind::Rectangular, tool.phase());
  EXPECT_EQ(rectangle.outline, rectangleOutline(doc));
  EXPECT_TRUE(rectangle.handles.empty());

  drag(SelectionKind::Freehand, {{100, 20}, {140, 22}, {138, 70}, {102, 66}});
  const SelectionFrameDrawing freehand = selectionFrameDrawing(doc, SelectionKind::Freehand, tool.phase());
  EXPECT_EQ(freehand.handles, (std::vector<PointI>{{102, 66}}));  // the loose end

  drag(SelectionKind::Line, {{10, 100}, {60, 100}});
  drag(SelectionKind::Line, {{60, 100}, {40, 140}}, MouseButton::Right);
  ASSERT_EQ(tool.phase(), SelectionPhase::Shown);
  const SelectionFrameDrawing polygon = selectionFrameDrawing(doc, SelectionKind::Line, tool.phase());
  EXPECT_EQ(polygon.handles.size(), polygon.outline.size() - 1);  // every vertex, the closing one once

  doc.hideSelectionFrame();
  EXPECT_TRUE(selectionFrameDrawing(doc, SelectionKind::Line, tool.phase()).outline.empty());
}

TEST(SelectionFrame, RepaintBoxesHoldTheFrameAndLeaveTheInsideOfALargeSelectionOut) {
  SelectionFrameDrawing rectangle{{{10, 10}, {190, 10}, {190, 140}, {10, 140}, {10, 10}}, {}};
  const std::vector<RectI> boxes = frameCoveringBoxes(rectangle);
  expectOutlineCovered(rectangle.outline, boxes);
  int64_t area = 0;
  for (const RectI& box : boxes) area += int64_t{box.width()} * box.height();
  EXPECT_LT(area, 180 * 130 / 10);
  EXPECT_FALSE(covered(boxes, {100, 75}));

  // A long freehand outline round a large area: every pixel held, in far
  // fewer boxes than segments, and little of the inside.
  SelectionFrameDrawing circle;
  constexpr int32_t kPoints = 20000;
  for (int32_t i = 0; i <= kPoints; ++i) {
    const double angle = 2 * 3.14159265358979 * i / kPoints;
    circle.outline.push_back({static_cast<int32_t>(std::lround(1000 + 1000 * std::cos(angle))),
                              static_cast<int32_t>(std::lround(1000 + 1000 * std::sin(angle)))});
  }
  circle.handles.push_back({0, 1000});
  const std::vector<RectI> circleBoxes = frameCoveringBoxes(circle);
  expectOutlineCovered(circle.outline, circleBoxes);
  EXPECT_TRUE(covered(circleBoxes, {0, 1000}));
  EXPECT_LT(circleBoxes.size(), kPoints / 10u);
  int64_t circleArea = 0;
  for (const RectI& box : circleBoxes) circleArea += int64_t{box.width()} * box.height();
  EXPECT_LT(circleArea, 2000 * 2000 / 5);
  EXPECT_FALSE(covered(circleBoxes, {1000, 1000}));
}

}  // namespace
}  // namespace zefrin
