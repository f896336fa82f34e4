#include "shapes/paint_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zefrin {

RectF pathBounds(const PaintPath& path) {
  if (path.kind == PaintPath::Kind::Rectangle || path.kind == PaintPath::Kind::Ellipse) {
    return path.rect;
  }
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

std::vector<std::pair<double, double>> flattenPath(const PaintPath& path, double maxStep) {
  std::vector<std::pair<double, double>> out;
  const RectF& r = path.rect;
  switch (path.kind) {
    case PaintPath::Kind::Rectangle:
      out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
      break;
    case PaintPath::Kind::Ellipse: {
      const double a = std::abs(r.width) / 2, b = std::abs(r.height) / 2;
      const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
      // Ramanujan's perimeter is close enough to choose the chord count.
      const double rim = std::numbers::pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
      const int32_t steps = std::clamp(static_cast<int32_t>(rim / std::max(maxStep, 0.25)), 16, 1 << 16);
      out.reserve(static_cast<size_t>(steps));
      for (int32_t i = 0; i < steps; ++i) {
        const double angle = 2 * std::numbers::pi * i / steps;
        out.emplace_back(cx + a * std::cos(angle), cy + b * std::sin(angle));
      }
      break;
    }
    case PaintPath::Kind::Polygon:
    case PaintPath::Kind::Polyline:
      out.reserve(path.points.size());
      for (const PointI& p : path.points) out.emplace_back(p.x, p.y);
      break;
  }
  return out;
}

}  // namespace zefrin
