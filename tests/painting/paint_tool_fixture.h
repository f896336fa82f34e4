// A small white picture with the painting tools ready on it; events are
// given as picture points, as the image window hands them on.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "painting/paint_tools.h"
#include "raster/ascii_picture.h"

namespace zefrin::test {

inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;

class PaintToolFixture : public ::testing::Test {
 protected:
  explicit PaintToolFixture(int32_t width = 12, int32_t height = 8) : doc(width, height, kWhite) {
    colours.paintColour = kBlack;
    colours.eraserColour = kRed;
  }

  struct At {
    double x, y;
  };

  ToolContext context() {
    ToolContext c{doc, colours, tools.points(), outcome};
    c.random = &random;
    return c;
  }
  void press(PaintToolKind kind, At p, MouseButton button = MouseButton::Left) {
    ToolContext c = context();
    tools.press(kind, c, button, p.x, p.y);
  }
  void move(PaintToolKind kind, At p, bool leftHeld = true) {
    ToolContext c = context();
    tools.move(kind, c, p.x, p.y, leftHeld);
  }
  void release(PaintToolKind kind, At p, MouseButton button = MouseButton::Left) {
    ToolContext c = context();
    tools.release(kind, c, button, p.x, p.y);
  }
  // Press at the first point, move through the rest, release at the last.
  void drag(PaintToolKind kind, std::vector<At> points, MouseButton button = MouseButton::Left) {
    press(kind, points.front(), button);
    for (size_t i = 1; i < points.size(); ++i) move(kind, points[i], button == MouseButton::Left);
    release(kind, points.back(), button);
  }

  // Paints the picture from rows of art: '#' black, 'r' red, 'b' blue, '.' white.
  void paint(const std::vector<std::string>& art) {
    RasterImage& r = doc.picture().persistentRaster();
    for (size_t y = 0; y < art.size(); ++y) {
      for (size_t x = 0; x < art[y].size(); ++x) {
        const char c = art[y][x];
        const Colour colour = c == '#' ? kBlack : c == 'r' ? kRed : c == 'b' ? kBlue : kWhite;
        r.set(static_cast<int32_t>(x), static_cast<int32_t>(y), pixelFromColour(colour));
      }
    }
    doc.picture().persistentRasterChanged(r.bounds());
    doc.startHistoryHere();  // the scene is where the test starts
  }

  std::string persistentArt() const {
    return asciiArt(doc.picture().persistentRaster(), kWhite, {{kBlack, '#'}, {kRed, 'r'}, {kBlue, 'b'}});
  }
  std::string screenArt() const {
    return asciiArt(doc.picture().screen(), kWhite, {{kBlack, '#'}, {kRed, 'r'}, {kBlue, 'b'}});
  }

  ImageDocument doc;
  PaintColours colours;
  ToolOutcome outcome;
  PaintTools tools;
  MersenneRandom random{7};
};

}  // namespace zefrin::test
