/*
 * Stamps a stored brush, lines of points with a colour per point, at an offset on the picture.
 * stampBrushLine saves the drawing state, takes pen width and style from the line, draws each
 * segment in the colour of its starting point and restores the state, so the caller's pen comes
 * back unchanged.
 */
#include "painting/brush.h"

namespace zefrin {

namespace {

int32_t offset(int32_t a, int32_t b) {
  // Saturates instead of overflowing for points far outside any picture.
  const int64_t sum = int64_t{a} + b;
  // Example: INT32_MAX plus 10 gives INT32_MAX / 2.
  if (sum > INT32_MAX / 2) return INT32_MAX / 2;
  if (sum < INT32_MIN / 2) return INT32_MIN / 2;
  return static_cast<int32_t>(sum);
}

}  // namespace

void stampBrushLine(Picture& picture, const BrushLine& line, int32_t x, int32_t y) {
  if (line.points.empty()) return;
  picture.saveState();
  DrawingState& pen = picture.state();
  pen.penWidth = line.penWidth;
  pen.penStyle = line.penStyle;
  const std::vector<BrushPoint>& p = line.points;
  picture.moveTo(offset(p[0].x, x), offset(p[0].y, y));
  for (size_t j = 0; j + 1 < p.size(); ++j) {
    const int32_t nx = offset(p[j + 1].x, x), ny = offset(p[j + 1].y, y);
    // A colour of -1 at a point leaves a gap: the pen moves to the next point without drawing.
    if (p[j].colour == -1) {
      picture.moveTo(nx, ny);
    } else {
      pen.penColour = static_cast<Colour>(p[j].colour);
      picture.lineTo(nx, ny);
    }
  }
  picture.restoreState();
}

void stampBrush(Picture& picture, const Brush& brush, int32_t x, int32_t y) {
  // The stop check passed here always answers false, so the whole brush is stamped.
  stampBrush(picture, brush, x, y, [] { return false; });
}

}  // namespace zefrin
