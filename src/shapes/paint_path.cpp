/*
 * Gives paint paths the two forms other code works from: a bounding rectangle and a list of corner
 * points in double. Rectangles and ellipses answer from their stored rect, polygons and polylines
 * from their integer points.
 */
#include "shapes/paint_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zefrin {

RectF pathBounds(const PaintPath& path) {
  // The stored rect comes back as given, negative width or height included.
  if (path.kind == PaintPath::Kind::Rectangle || path.kind == PaintPath::Kind::Ellipse) {
    return path.rect;
  }
  // No points give the zero rectangle at the origin.
  if (path.points.empty()) return {};
  int32_t left = path.points[0].x, right = left, top = path.points[0].y, bottom = top;
  for (const PointI& p : path.points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return RectF{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
               static_cast<double>(bottom - top)};
}

std::vector<std::pair<double, double>> flattenPath(const PaintPath& path, double tolerance) {
  std::vector<std::pair<double, double>> out;
  const RectF& r = path.rect;
  switch (path.kind) {
    case PaintPath::Kind::Rectangle:
      out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
      break;
    case PaintPath::Kind::Ellipse: {
      const double a = std::abs(r.width) / 2, b = std::abs(r.height) / 2;
      const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
      // A chord spanning angle x of a circle of radius r strays r (1 - cos(x/2))
      // ~ r x^2 / 8 from it; the larger radius bounds the ellipse's bend.
      const double radius = std::max({a, b, 1.0});
      // Tolerance is floored at 1e-3. A 200 by 100 rect at the default 0.05 gives radius 100 and
      // angle sqrt(0.004) = 0.063, so 2 pi / 0.063 rounds up to 100 chords.
      const double chordAngle = std::sqrt(8 * std::max(tolerance, 1e-3) / radius);
      // Never fewer than 16 chords nor more than 65536.
      const int32_t steps = std::clamp(static_cast<int32_t>(std::ceil(2 * std::numbers::pi / chordAngle)), 16, 1 << 16);
      out.reserve(static_cast<size_t>(steps));
      for (int32_t i = 0; i < steps; ++i) {
        const double angle = 2 * std::numbers::pi * i / steps;
        out.emplace_back(cx + a * std::cos(angle), cy + b * std::sin(angle));
      }
      break;
    }
    // Points are copied as they are: the chain is not closed by repeating its first point.
    case PaintPath::Kind::Polygon:
    case PaintPath::Kind::Polyline:
      out.reserve(path.points.size());
      for (const PointI& p : path.points) out.emplace_back(p.x, p.y);
      break;
  }
  return out;
}

}  // namespace zefrin
