#include "generator/complex_fill.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording_path_painter.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

// A collaborator set as the program has it, with a selection kind to choose.
class KindCollaborators final : public ComplexFillCollaborators {
 public:
  using ComplexFillCollaborators::ComplexFillCollaborators;
  SelectionKind selectionKind() const override { return kind; }
  SelectionKind kind = SelectionKind::Rectangular;
};

class ComplexFillTest : public ::testing::Test {
 protected:
  ComplexFillTest()
      : state(services.services()), fill(state, painter, textures), collaborators(fill), document(400, 300, 0) {
    fill.brushes.fill.brushType = brush_type::kSolid;
    document.setSelection(20, 10, 220, 110);
    target(20, 10, 200, 100);
  }

  void target(int32_t left, int32_t top, int32_t width, int32_t height) {
    state.settings.patternLeft = left;
    state.settings.patternTop = top;
    state.settings.patternWidth = width;
    state.settings.patternHeight = height;
  }
  void plainShape(int32_t shape) {
    state.settings.firstShape = shape;
    state.settings.firstShapeParameter1 = state.settings.firstShapeParameter2 = 0;
  }
  const PaintPath& onlyPath() {
    EXPECT_EQ(painter.calls.size(), 1u);
    return painter.calls.at(0).path;
  }

  testing::TestServices services;
  ApplicationState state;
  testing::RecordingPathPainter painter;
  testing::MapTextureLoader textures;
  ComplexFill fill;
  KindCollaborators collaborators;
  ImageDocument document;
};

TEST_F(ComplexFillTest, PlainRectangleAndEllipseFillTheTargetRectangle) {
  plainShape(0);
  state.settings.firstShapeParameter1 = 20;  // an inset contour changes nothing
  fill.fill(document, SelectionKind::Rectangular, state.settings);
  EXPECT_EQ(onlyPath(), PaintPath::rectangle({20, 10, 200, 100}));

  painter.calls.clear();
  plainShape(3);
  fill.fill(document, SelectionKind::Shape, state.settings);
  EXPECT_EQ(onlyPath(), PaintPath::ellipse({20, 10, 200, 100}));
}

TEST_F(ComplexFillTest, OtherShapesFillTheGeneratedOutlineAndKeepTheSettings) {
  const GenerationSettings before = state.settings;  // the octagon
  fill.fill(document, SelectionKind::Rectangular, state.settings);
  const PaintPath& octagon = onlyPath();
  EXPECT_EQ(octagon.kind, PaintPath::Kind::Polygon);
  const RectF box = pathBounds(octagon);
  EXPECT_NEAR(box.x, 20, 2);
  EXPECT_NEAR(box.y, 10, 2);
  EXPECT_NEAR(box.width, 200, 3);
  EXPECT_NEAR(box.height, 100, 3);
  EXPECT_EQ(state.settings, before);
  EXPECT_EQ(fill.scaledOutline().size(), octagon.points.size() + 1);  // closed: the repeat is dropped

  // A turned oval is no longer the plain ellipse: its outline is used.
  painter.calls.clear();
  plainShape(3);
  state.settings.rotationDegrees = 170;
  fill.fill(document, SelectionKind::Rectangular, state.settings);
  EXPECT_EQ(onlyPath().kind, PaintPath::Kind::Polygon);
}

TEST_F(ComplexFillTest, FreeformKindsFillTheStoredOutlineScaledIntoTheSelection) {
  fill.fill(document, SelectionKind::Freehand, state.settings);  // nothing stored yet
  EXPECT_TRUE(painter.calls.empty());

  // A triangle stored from a 100 x 50 box; the selection is 200 x 100 at (20, 10).
  state.storedOutline =
      "00000000"
      "01000000"
      "00500050"
      "00000000";
  state.storedOutlineSize = {100, 50};
  plainShape(0);  // the rectangle settings do not matter for a free-form kind
  for (SelectionKind kind : {SelectionKind::Freehand, SelectionKind::Line, SelectionKind::Colour}) {
    painter.calls.clear();
    fill.fill(document, kind, state.settings);
    EXPECT_EQ(onlyPath(), PaintPath::polygon({{20, 10}, {220, 10}, {120, 110}})) << selectionKindNumber(kind);
  }
  // An open outline is stroked open.
  state.storedOutline =
      "00000000"
      "01000000"
      "00500050";
  painter.calls.clear();
  fill.brushes.border.brushType = brush_type::kSolid;
  fill.strokeBorder(document, SelectionKind::Freehand, state.settings);
  EXPECT_EQ(onlyPath(), PaintPath::polyline({{20, 10}, {220, 10}, {120, 110}}));
}

// An outline too long for the stored text (a large colour selection) still
// fills: the points are kept beside the text.
TEST_F(ComplexFillTest, AFreeformOutlineTooLongForItsTextStillFills) {
  std::vector<PointI> points;
  for (int32_t x = 0; x <= 1500; ++x) points.push_back({x, 0});
  for (int32_t x = 1500; x >= 0; --x) points.push_back({x, 750});
  points.push_back({0, 0});
  state.storedOutlinePoints = points;
  state.storedOutline.clear();  // more than 2500 points: no text
  state.storedOutlineSize = {1500, 750};
  fill.fill(document, SelectionKind::Colour, state.settings);
  const PaintPath& path = onlyPath();
  const RectF box = pathBounds(path);
  EXPECT_EQ(box.x, 20);
  EXPECT_EQ(box.y, 10);
  EXPECT_EQ(box.width, 200);
  EXPECT_EQ(box.height, 100);
}

TEST_F(ComplexFillTest, AnUnreadableTextureIsReported) {
  std::vector<std::string> problems;
  fill.onProblem = [&](const std::string& text) { problems.push_back(text); };
  fill.brushes.fill.brushType = brush_type::kTexture;
  fill.brushes.fill.texture = "/nowhere/wood.bmp";
  plainShape(0);
  fill.fill(document, SelectionKind::Rectangular, state.settings);
  EXPECT_TRUE(painter.calls.empty());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("/nowhere/wood.bmp"), std::string::npos);
}

TEST_F(ComplexFillTest, ComplexRunFillsInsteadOfLinesThenStrokesTheBorder) {
  RunLoop loop(state, services.services());
  loop.setCollaborators(&collaborators);
  GenerationSettings& s = state.settings;
  plainShape(0);
  s.mode = GenerationMode::Complex;
  s.drawBorder = 1;
  s.simpleBorder = 0;
  s.lineWidth = 10;
  s.borderWidth = 6;
  fill.brushes.border.brushType = brush_type::kSolid;
  fill.brushes.penWidth = 6;
  const GenerationSettings before = s;
  ASSERT_EQ(loop.start(&document), RunLoop::StartResult::Started);
  ASSERT_EQ(painter.calls.size(), 2u);
  // Fitted to the selection: inside by half the lines' width, then the border's.
  EXPECT_FALSE(painter.calls[0].stroke);
  EXPECT_EQ(painter.calls[0].path, PaintPath::rectangle({25, 15, 190, 90}));
  EXPECT_TRUE(painter.calls[1].stroke);
  EXPECT_EQ(painter.calls[1].path, PaintPath::rectangle({23, 13, 194, 94}));
  EXPECT_EQ(painter.calls[1].width, 6);
  EXPECT_EQ(s, before);

  // A path-gradient border ignores the width: its pen shows only inside.
  painter.calls.clear();
  s.drawLines = 0;
  fill.brushes.border.brushType = brush_type::kPathGradient;
  loop.start(&document);
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].path, PaintPath::rectangle({20, 10, 200, 100}));
  EXPECT_EQ(painter.calls[0].width, 12);
}

}  // namespace
}  // namespace zefrin
