/*
 * Scatters dots around each pressed or moved point: eight dots at the offsets kDots gives, plus
 * the point itself, each set with setPixel in the paint colour. Offsets are random multiples of
 * the eraser width, and the random source is reseeded from the clock on every call. Without a
 * random source in the context nothing is drawn, though the press still opens an undo step.
 */
#include "painting/spray_tool.h"

#include "platform/numbers.h"

namespace zefrin {

void sprayDots(Picture& picture, const PaintColours& colours, RandomSource& random, PointI p) {
  useSolidPen(picture, colours.paintWidth, colours.paintColour);
  random.reseedFromClock();
  const double w = colours.eraserWidth;
  // r scales one uniform() draw by n and rounds it half to even.
  const auto r = [&random](double n) { return roundHalfEven(double(random.uniform()) * n); };
  // Two draws per dot, x first: the order the dots' offsets are drawn in.
  struct Spread {
    int sx;
    double nx;
    int sy;
    double ny;
  };
  // Each entry holds a sign and a width multiple for x, then for y. {-1, 3, 1, 2} puts a dot up to
  // 3 widths toward -x and up to 2 toward +y.
  static constexpr Spread kDots[8] = {{1, 2, 1, 1},   {1, 2, 1, 3},   {-1, 1, 1, 2}, {-1, 3, 1, 2},
                                      {-1, 2, -1, 1}, {-1, 2, -1, 3}, {1, 1, -1, 2}, {1, 3, -1, 2}};
  for (const Spread& s : kDots) {
    const int32_t dx = r(s.nx * w);
    const int32_t dy = r(s.ny * w);
    const PointI q{p.x + s.sx * dx, p.y + s.sy * dy};
    // Dots may fall outside the picture; no bounds are checked here.
    picture.setPixel(q.x, q.y, colours.paintColour);
  }
  picture.setPixel(p.x, p.y, colours.paintColour);
}

void SprayTool::press(ToolContext& context, MouseButton, PointI p) {
  context.document.beginUndoStep();  // each stroke is one step
  context.document.pressFollowed = true;
  if (context.random) sprayDots(context.document.picture(), context.colours, *context.random, p);
}

void SprayTool::move(ToolContext& context, PointI p, bool) {
  if (context.document.pressFollowed && context.random) {
    sprayDots(context.document.picture(), context.colours, *context.random, p);
  }
}

void SprayTool::release(ToolContext& context, MouseButton, PointI) {
  context.document.pressFollowed = false;
  context.document.endToolWork();
}

}  // namespace zefrin
