#include "cli/paint_svg.h"

#include <gtest/gtest.h>

#include "shapes/path_gradient.h"

namespace zefrin {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PaintSvg, PathGradientStrokeKeepsInsideItsOutlineAndHatchesLeaveClearGround) {
  const PaintPath square = PaintPath::rectangle({10, 20, 30, 40});
  const PathGradientPaint gradient =
      makePathGradient(square, Argb{0xFFFF0000u}, Argb{0xFF0000FFu}, 0.5, 0.5, RectI{0, 0, 100, 100});
  const std::vector<PaintedPath> painted{
      {true, square, gradient, 8},
      {false, PaintPath::polygon({{0, 0}, {8, 0}, {0, 8}}), HatchPaint{0, Argb{0x80FFFFFFu}, Argb{0x00000000u}}, 0},
  };
  const std::string svg = paintedPathsToSvg(painted, "b");
  // A rectangle's path gradient is no SVG gradient: its colours travel as a
  // picture placed where they were computed, and the pen is clipped to the square.
  EXPECT_TRUE(has(svg,
                  "<pattern id=\"b1\" patternUnits=\"userSpaceOnUse\" x=\"10\" y=\"20\" width=\"30\" "
                  "height=\"40\"><image width=\"30\" height=\"40\" href=\"data:image/png;base64,"))
      << svg;
  EXPECT_TRUE(has(svg, "<clipPath id=\"b1-area\"><rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/></clipPath>"));
  EXPECT_TRUE(
      has(svg,
          "<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\" stroke=\"url(#b1)\" fill=\"none\" "
          "stroke-width=\"8\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\" clip-path=\"url(#b1-area)\"/>"));
  // Horizontal hatch: one run across the top row, half opaque, no ground.
  EXPECT_TRUE(has(svg,
                  "<pattern id=\"b2\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\"><path "
                  "d=\"M0 0h8v1h-8z\" fill=\"#ffffff\" fill-opacity=\"0.50196078\"/></pattern>"))
      << svg;
  EXPECT_TRUE(has(svg, "<path d=\"M0 0 L8 0 L0 8 Z\" fill-rule=\"nonzero\" fill=\"url(#b2)\"/>"));
}

}  // namespace
}  // namespace zefrin
