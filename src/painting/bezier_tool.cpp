/*
 * Builds a cubic Bezier from mouse input in four phases kept per document in phase_, and draws
 * curves as chains of short segments. A drag from phase None becomes the base line; its release
 * draws a preview line and moves on. The next press and drag set the second control point
 * (bezier[2]), the one after that the first (bezier[1]). Every preview refreshes the picture and
 * draws with persistent off; only the last release draws with persistent on and commits the undo
 * step the first press began. pressFollowed makes move react only after a press of this tool.
 */
#include "painting/bezier_tool.h"

#include <algorithm>
#include <cmath>

#include "painting/line_tool.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

double distance(PointI a, PointI b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

void redrawCurve(ToolContext& context) {
  Picture& picture = context.document.picture();
  picture.refresh();
  picture.state().persistent = false;
  picture.state().penColour = context.colours.paintColour;
  drawBezier(picture, context.points.bezier);
}

}  // namespace

void drawBezier(Picture& picture, const std::array<PointI, 4>& p) {
  // About one segment per two pixels of the control polygon: smooth at
  // any size without thousands of one-pixel segments.
  const double length = distance(p[0], p[1]) + distance(p[1], p[2]) + distance(p[2], p[3]);
  // Example: a control polygon 300 pixels long gives 150 segments; the clamp keeps one segment for
  // coinciding points and at most 4096.
  const int steps = std::clamp(static_cast<int>(length / 2), 1, 4096);
  picture.moveTo(p[0].x, p[0].y);
  PointI last = p[0];
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    // Bernstein weights of the cubic; they sum to 1, so t = 1 lands exactly on p[3].
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
    const PointI q{roundHalfEven(a * p[0].x + b * p[1].x + c * p[2].x + e * p[3].x),
                   roundHalfEven(a * p[0].y + b * p[1].y + c * p[2].y + e * p[3].y)};
    // Rounding can put neighbouring samples on the same pixel; repeats are skipped so no
    // zero-length segment is drawn.
    if (q == last) continue;
    picture.lineTo(q.x, q.y);
    last = q;
  }
}

void BezierTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  StrokePoints& points = context.points;
  switch (phase_.get(d)) {
    case BezierPhase::None:
      d.beginUndoStep();
      useSolidPen(d.picture(), context.colours.paintWidth, context.colours.paintColour);
      // Both ends start at the pressed point until the drag moves the base line's end.
      points.start = points.previous = p;
      d.picture().state().persistent = false;
      d.pressFollowed = true;
      break;
    case BezierPhase::SecondControlPoint:
      d.pressFollowed = true;
      // The curve runs from the base line's start to its end; the first control point stays at
      // start until its own phase sets it.
      points.bezier = {points.start, points.start, p, points.previous};
      redrawCurve(context);
      break;
    case BezierPhase::FirstControlPoint:
      d.pressFollowed = true;
      points.bezier[1] = p;
      redrawCurve(context);
      break;
    default: break;
  }
}

void BezierTool::move(ToolContext& context, PointI p, bool) {
  ImageDocument& d = context.document;
  // Moves without a press of this tool, such as hovering, change nothing.
  if (!d.pressFollowed) return;
  switch (phase_.get(d)) {
    case BezierPhase::None:
      // The first move after a press turns the press into a base line drag.
      phase_.set(d, BezierPhase::BaseLine);
      previewLine(context, p, false);
      break;
    case BezierPhase::BaseLine: previewLine(context, p, true); break;
    case BezierPhase::SecondControlPoint:
      context.points.bezier[2] = p;
      redrawCurve(context);
      break;
    case BezierPhase::FirstControlPoint:
      context.points.bezier[1] = p;
      redrawCurve(context);
      break;
    default: break;
  }
}

void BezierTool::release(ToolContext& context, MouseButton, PointI) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  d.pressFollowed = false;
  switch (phase_.get(d)) {
    case BezierPhase::None:  // a click without a drag: no base line, nothing to continue
      // Restores persistent drawing, which the press turned off.
      picture.state().persistent = true;
      break;
    case BezierPhase::BaseLine:
      phase_.set(d, BezierPhase::SecondControlPoint);
      picture.refresh();
      picture.state().persistent = false;
      drawSegment(picture, context.points.start, context.points.previous);
      break;
    case BezierPhase::SecondControlPoint: phase_.set(d, BezierPhase::FirstControlPoint); break;
    case BezierPhase::FirstControlPoint:
      phase_.set(d, BezierPhase::None);
      // The final curve is drawn in copy-pen mode, with persistent on, after a refresh.
      picture.state().rasterMode = raster_mode::kCopyPen;
      picture.refresh();
      picture.state().persistent = true;
      picture.state().penColour = context.colours.paintColour;
      drawBezier(picture, context.points.bezier);
      // Closes the undo step begun by the first press.
      picture.commit();
      break;
    default: break;
  }
}

}  // namespace zefrin
