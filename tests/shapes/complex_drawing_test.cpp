/*
 * Tests the drawing of complex regions. regionKind chooses from GenerationSettings whether a
 * region is a rectangle, an ellipse or a general outline, and regionPath turns a region into the
 * PaintPath to fill or stroke. fillComplexRegion and strokeComplexRegion turn a BrushSlot into
 * paint calls; RecordingPathPainter records those calls, and MapTextureLoader serves the textures.
 * applyComplexDefaults fills a ComplexBrushes from a texture folder and a file list. The fixture's
 * one painter gathers calls across a whole test, so tests count them or clear them between steps.
 */
#include "shapes/complex_drawing.h"

#include <gtest/gtest.h>

#include "support/recording_path_painter.h"

namespace zefrin {
namespace {

// ARGB with 0xFF in the top byte, fully opaque.
constexpr Argb kRed{0xFFFF0000u};
constexpr Argb kBlue{0xFF0000FFu};

TEST(ComplexRegion, ShapeSettingsChooseRectangleEllipseOrOutline) {
  struct Case {
    const char* what;
    void (*change)(GenerationSettings&);
    RegionKind kind;
  };
  // Default settings give an octagon outline. A variant-0 rectangle stays a Rectangle even with an
  // inset contour, and variant 3 with both parameters 0 is an Ellipse, as first or second
  // component. A third parameter, perspective 60, a turn of 170 degrees, an oval parameter of 1 or
  // a second oval each give a general Outline.
  const Case cases[] = {
      {"default octagon", [](GenerationSettings&) {}, RegionKind::Outline},
      {"rectangle, inset contour",
       [](GenerationSettings& s) {
         s.firstShape = 0;
         s.firstShapeParameter1 = 20;
       },
       RegionKind::Rectangle},
      {"rectangle, third parameter",
       [](GenerationSettings& s) {
         s.firstShape = 0;
         s.firstShapeParameter1 = 0;
         s.firstShapeParameter2 = 0;
         s.secondShapeParameter3 = 1;
       },
       RegionKind::Outline},
      {"rectangle, perspective",
       [](GenerationSettings& s) {
         s.firstShape = 0;
         s.perspective = 60;
       },
       RegionKind::Outline},
      {"oval",
       [](GenerationSettings& s) {
         s.firstShape = 3;
         s.firstShapeParameter1 = 0;
         s.firstShapeParameter2 = 0;
       },
       RegionKind::Ellipse},
      {"oval as second component",
       [](GenerationSettings& s) {
         s.firstShape = 0;
         s.secondShape = 3;
         s.firstShapeParameter1 = 0;
         s.firstShapeParameter2 = 0;
       },
       RegionKind::Ellipse},
      {"oval, turned",
       [](GenerationSettings& s) {
         s.firstShape = 3;
         s.firstShapeParameter1 = 0;
         s.firstShapeParameter2 = 0;
         s.rotationDegrees = 170;
       },
       RegionKind::Outline},
      {"oval, a parameter",
       [](GenerationSettings& s) {
         s.firstShape = 3;
         s.firstShapeParameter1 = 0;
         s.firstShapeParameter2 = 1;
       },
       RegionKind::Outline},
      {"two ovals",
       [](GenerationSettings& s) {
         s.firstShape = 3;
         s.secondShape = 3;
         s.firstShapeParameter1 = 0;
         s.firstShapeParameter2 = 0;
       },
       RegionKind::Outline},
  };
  for (const Case& c : cases) {
    GenerationSettings settings;
    // Every case starts from default settings, so one case's change never carries into the next.
    c.change(settings);
    EXPECT_EQ(regionKind(settings), c.kind) << c.what;
  }
}

TEST(ComplexRegion, ClosedOutlineDropsTheRepeatOpenOneIsStrokedOpen) {
  const std::vector<PointI> square{{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  std::vector<PointI> closed = square;
  closed.push_back({0, 0});
  // A closed outline, whose last point repeats the first, loses the repeat and is a polygon
  // whether filled or stroked. An open outline is a polygon when filled but a polyline when
  // stroked, so its gap is not drawn.
  const ComplexRegion closedRegion{RegionKind::Outline, {}, closed};
  EXPECT_EQ(regionPath(closedRegion, false), PaintPath::polygon(square));
  EXPECT_EQ(regionPath(closedRegion, true), PaintPath::polygon(square));
  const ComplexRegion openRegion{RegionKind::Outline, {}, square};
  EXPECT_EQ(regionPath(openRegion, false), PaintPath::polygon(square));
  EXPECT_EQ(regionPath(openRegion, true), PaintPath::polyline(square));
}

TEST(ComplexDrawing, GradientRectangleIsHalfTheTargetInTheGradientsDirection) {
  const RectF target{10, 20, 100, 60};
  // The top-left corner is kept. Horizontal halves the width, vertical halves the height, and
  // either diagonal halves both; a mode outside these, such as 9, leaves the target whole.
  EXPECT_EQ(gradientRect(target, gradient_mode::kHorizontal), (RectF{10, 20, 50, 60}));
  EXPECT_EQ(gradientRect(target, gradient_mode::kVertical), (RectF{10, 20, 100, 30}));
  EXPECT_EQ(gradientRect(target, gradient_mode::kForwardDiagonal), (RectF{10, 20, 50, 30}));
  EXPECT_EQ(gradientRect(target, gradient_mode::kBackwardDiagonal), (RectF{10, 20, 50, 30}));
  EXPECT_EQ(gradientRect(target, 9), target);
}

class ComplexDrawingTest : public ::testing::Test {
 protected:
  // Slots run from red to blue and name a texture that loads only if a test registers an image
  // under that path in textures.
  BrushSlot slot(int32_t type) {
    BrushSlot s;
    s.brushType = type;
    s.startColour = kRed;
    s.endColour = kBlue;
    s.texture = "/textures/wood.bmp";
    return s;
  }
  Picture picture{200, 120, 0};
  testing::RecordingPathPainter painter;
  testing::MapTextureLoader textures;
  // x 10, y 20, 100 wide and 60 high; a rectangle region needs no outline points.
  const ComplexRegion rectangle{RegionKind::Rectangle, {10, 20, 100, 60}, {}};
};

TEST_F(ComplexDrawingTest, FillPaintsTheRegionWithEachBrushType) {
  textures.images["/textures/wood.bmp"] = ArgbImage(4, 4, Argb{0xFF996633u});
  // Types 0 to 4 are solid, hatch, texture, path gradient and linear gradient, in that order, as
  // the paints checked below show. Each fill returns an empty string, meaning no problem.
  for (int32_t type = 0; type <= 4; ++type) {
    EXPECT_EQ(fillComplexRegion(picture, rectangle, slot(type), painter, textures), "");
  }
  ASSERT_EQ(painter.calls.size(), 5u);
  for (const auto& call : painter.calls) {
    EXPECT_FALSE(call.stroke);
    EXPECT_EQ(call.path, PaintPath::rectangle({10, 20, 100, 60}));
  }
  EXPECT_EQ(std::get<SolidPaint>(painter.calls[0].paint).colour, kRed);
  // 48 is the hatch style index that hatchStyles names SmallGrid, paired here with the slot's two
  // colours.
  EXPECT_EQ(std::get<HatchPaint>(painter.calls[1].paint), (HatchPaint{48, kRed, kBlue}));
  EXPECT_EQ(std::get<TexturePaint>(painter.calls[2].paint).image.width, 4);
  const auto& pathGradient = std::get<PathGradientPaint>(painter.calls[3].paint);
  EXPECT_EQ(pathGradient.centreColour, kRed);
  EXPECT_EQ(pathGradient.focusX, 0);
  // The path gradient's image is as wide as the region, 100 pixels.
  EXPECT_EQ(pathGradient.image.width, 100);
  // The linear fill runs vertically over the region's upper half, gradientRect's {10, 20, 100,
  // 30}.
  EXPECT_EQ(std::get<LinearGradientPaint>(painter.calls[4].paint),
            (LinearGradientPaint{{10, 20, 100, 30}, kRed, kBlue, gradient_mode::kVertical, false}));
}

TEST_F(ComplexDrawingTest, AlphaReplacesTheColoursTopByte) {
  BrushSlot s = slot(brush_type::kSolid);
  s.startColour = Argb{0x00123456u};  // as the colour list gives "Transparent"-like values
  // 128 is 0x80, so the colour becomes 0x80123456: the alpha byte is replaced and the RGB bytes
  // kept.
  s.startAlpha = 128;
  fillComplexRegion(picture, rectangle, s, painter, textures);
  EXPECT_EQ(std::get<SolidPaint>(painter.calls.at(0).paint).colour, Argb{0x80123456u});
}

TEST_F(ComplexDrawingTest, UnreadableTextureOrUnknownBrushPaintsNothing) {
  // No image is registered, so the texture cannot load and the returned message names its path.
  const std::string problem = fillComplexRegion(picture, rectangle, slot(brush_type::kTexture), painter, textures);
  EXPECT_NE(problem.find("/textures/wood.bmp"), std::string::npos) << problem;
  BrushSlot none = slot(brush_type::kTexture);
  none.texture.clear();
  EXPECT_FALSE(fillComplexRegion(picture, rectangle, none, painter, textures).empty());
  // Unknown brush type 5 reports no problem, yet like the failures around it paints nothing.
  EXPECT_EQ(fillComplexRegion(picture, rectangle, slot(5), painter, textures), "");
  BrushSlot badHatch = slot(brush_type::kHatch);
  // 53 is one past the last hatch style index, 52.
  badHatch.hatchStyle = 53;
  fillComplexRegion(picture, rectangle, badHatch, painter, textures);
  EXPECT_TRUE(painter.calls.empty());
}

TEST_F(ComplexDrawingTest, LinearGradientBorderIsThreeBevelledPasses) {
  // Pen width 4 with a linear-gradient brush gives three stroke passes.
  strokeComplexRegion(picture, rectangle, slot(brush_type::kLinearGradient), 4, painter, textures);
  ASSERT_EQ(painter.calls.size(), 3u);
  const struct {
    RectF rect;
    double width;
    Argb first, second;
  } passes[] = {
      {{10, 20, 100, 60}, 4, kRed, kBlue},
      {{14, 24, 92, 52}, 4, kBlue, kRed},  // 4 smaller on every side, colours swapped
      {{17, 27, 86, 46}, 2, kRed, kBlue},  // half as wide, a further 3 inside
  };
  // Each pass's gradient covers the vertical half of that pass's own rectangle, so the gradient
  // shrinks inward with the passes.
  for (size_t p = 0; p < 3; ++p) {
    const auto& call = painter.calls[p];
    EXPECT_TRUE(call.stroke);
    EXPECT_EQ(call.path, PaintPath::rectangle(passes[p].rect)) << p;
    EXPECT_EQ(call.width, passes[p].width) << p;
    const auto& paint = std::get<LinearGradientPaint>(call.paint);
    EXPECT_EQ(paint.start, passes[p].first) << p;
    EXPECT_EQ(paint.end, passes[p].second) << p;
    EXPECT_EQ(paint.rect, gradientRect(passes[p].rect, gradient_mode::kVertical)) << p;
  }
}

TEST_F(ComplexDrawingTest, BorderPassesThatShrinkToNothingAreLeftOut) {
  // An ellipse shrinks with its rectangle: 12 wide leaves 4 for the second pass and nothing for
  // the third.
  const ComplexRegion small{RegionKind::Ellipse, {0, 0, 12, 40}, {}};
  strokeComplexRegion(picture, small, slot(brush_type::kLinearGradient), 4, painter, textures);
  EXPECT_EQ(painter.calls.size(), 2u);  // the third would be 12 - 8 - 6 wide
  // An outline stays the same in every pass, so all three are drawn.
  painter.calls.clear();
  const ComplexRegion outline{RegionKind::Outline, {0, 0, 12, 40}, {{0, 0}, {12, 0}, {6, 40}, {0, 0}}};
  strokeComplexRegion(picture, outline, slot(brush_type::kLinearGradient), 4, painter, textures);
  ASSERT_EQ(painter.calls.size(), 3u);
  EXPECT_EQ(painter.calls[2].path, painter.calls[0].path);
}

TEST_F(ComplexDrawingTest, PathGradientBorderPenIsTwiceTheWidthWithFocusScales) {
  strokeComplexRegion(picture, rectangle, slot(brush_type::kPathGradient), 4, painter, textures);
  ASSERT_EQ(painter.calls.size(), 1u);
  // The path-gradient border is a single pass with a pen twice the set width, 2 × 4 = 8.
  EXPECT_EQ(painter.calls[0].width, 8);
  const auto& paint = std::get<PathGradientPaint>(painter.calls[0].paint);
  // The focus scales take the pen width off each dimension: 1 − 8 / 100 = 0.92 across and 1 − 8 /
  // 60 ≈ 0.867 down.
  EXPECT_DOUBLE_EQ(paint.focusX, 1 - 8.0 / 100);
  EXPECT_DOUBLE_EQ(paint.focusY, 1 - 8.0 / 60);
  EXPECT_EQ(paint.area, PaintPath::rectangle({10, 20, 100, 60}));
}

TEST_F(ComplexDrawingTest, OtherBordersAreOnePenOfTheSetWidth) {
  textures.images["/textures/wood.bmp"] = ArgbImage(2, 2, kRed);
  for (int32_t type : {brush_type::kSolid, brush_type::kHatch, brush_type::kTexture}) {
    painter.calls.clear();
    strokeComplexRegion(picture, rectangle, slot(type), 3, painter, textures);
    ASSERT_EQ(painter.calls.size(), 1u) << type;
    EXPECT_EQ(painter.calls[0].width, 3) << type;
    // For these three types, the paint variant's index equals the brush type number: 0, 1 and 2.
    EXPECT_EQ(static_cast<int32_t>(painter.calls[0].paint.index()), type) << type;
  }
}

TEST(ComplexBrushes, DefaultsPickTheFifthAndSixthTexture) {
  const std::vector<std::string> six{"brick.bmp", "canvas.bmp", "marble.bmp", "noise.bmp", "paper.bmp", "wood.bmp"};
  ComplexBrushes brushes;
  brushes.fill.brushType = brush_type::kSolid;  // overwritten
  applyComplexDefaults(brushes, "/opt/zefrin/textures", six);
  // The folder gains a trailing slash before file names are joined to it.
  EXPECT_EQ(brushes.textureFolder, "/opt/zefrin/textures/");
  EXPECT_EQ(brushes.border.texture, "/opt/zefrin/textures/paper.bmp");
  // The border takes the fifth texture (index 4) and the fill the sixth (index 5).
  EXPECT_EQ(brushes.border.textureIndex, 4);
  EXPECT_EQ(brushes.fill.texture, "/opt/zefrin/textures/wood.bmp");
  EXPECT_EQ(brushes.fill.textureIndex, 5);
  EXPECT_EQ(brushes.border.brushType, brush_type::kLinearGradient);
  EXPECT_EQ(brushes.border.endColour, Argb{0xFFB0C4DEu});
  EXPECT_EQ(brushes.fill.brushType, brush_type::kTexture);
  EXPECT_EQ(brushes.fill.endColour, Argb{0xFFFFFFFFu});
  EXPECT_EQ(brushes.penWidth, 1);

  applyComplexDefaults(brushes, "/t/", {"a.gif", "b.jpg"});
  // With only two textures, both slots fall back to the last one, index 1. "/t/" already ends in a
  // slash, so none is added.
  EXPECT_EQ(brushes.border.texture, "/t/b.jpg");
  EXPECT_EQ(brushes.fill.texture, "/t/b.jpg");
  applyComplexDefaults(brushes, "/t", {});
  // An empty list leaves the fill without a texture path.
  EXPECT_EQ(brushes.fill.texture, "");
}

}  // namespace
}  // namespace zefrin
