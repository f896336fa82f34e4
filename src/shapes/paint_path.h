// The outline a complex fill paints or strokes: a rectangle, the ellipse
// inscribed in a rectangle, a closed polygon or an open chain of lines.
// Polygons are filled by the winding rule.
#pragma once

#include <vector>

#include "raster/raster_image.h"

namespace zefrin {

struct RectF {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const RectF&) const = default;
};

struct PaintPath {
  enum class Kind { Rectangle, Ellipse, Polygon, Polyline };
  Kind kind = Kind::Rectangle;
  RectF rect;                  // Rectangle and Ellipse
  std::vector<PointI> points;  // Polygon (closed implicitly) and Polyline

  static PaintPath rectangle(const RectF& r) { return PaintPath{Kind::Rectangle, r, {}}; }
  static PaintPath ellipse(const RectF& r) { return PaintPath{Kind::Ellipse, r, {}}; }
  static PaintPath polygon(std::vector<PointI> p) { return PaintPath{Kind::Polygon, {}, std::move(p)}; }
  static PaintPath polyline(std::vector<PointI> p) { return PaintPath{Kind::Polyline, {}, std::move(p)}; }

  bool operator==(const PaintPath&) const = default;
};

// The smallest rectangle holding the path.
RectF pathBounds(const PaintPath& path);

// The path as a closed polygon: rectangles as their four corners, ellipses
// as chords that stray at most `tolerance` pixels from the rim.
std::vector<std::pair<double, double>> flattenPath(const PaintPath& path, double tolerance = 0.05);

}  // namespace zefrin
