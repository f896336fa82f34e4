#include "shapes/path_gradient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zefrin {

namespace {

using Polygon = std::vector<std::pair<double, double>>;

// A cheap stand-in for the angle of (x, y): rises monotonically from 0 to 4
// once round the circle, a quarter turn per unit, without a trigonometric call.
inline float diamondAngle(float x, float y) {
  if (y >= 0) return x >= 0 ? y / (x + y) : 1 - x / (y - x);
  return x < 0 ? 2 - y / (-x - y) : 3 + x / (x - y);
}

// The distance from the centre to a polygon's outline, tabled by diamond
// angle: every edge fills the bins of the directions it spans. Where rays
// cross the outline more than once, the farthest crossing counts.
class RimTable {
 public:
  RimTable(int32_t bins, const Polygon& polygon, double cx, double cy)
      : distance_(static_cast<size_t>(bins) + 1, 0.0f) {
    directions_.resize(static_cast<size_t>(bins));
    for (int32_t b = 0; b < bins; ++b) {
      const double a = 4.0 * b / bins;
      double x, y;
      if (a < 1) {
        x = 1 - a;
        y = a;
      } else if (a < 2) {
        x = 1 - a;
        y = 2 - a;
      } else if (a < 3) {
        x = a - 3;
        y = 2 - a;
      } else {
        x = a - 3;
        y = a - 4;
      }
      const double length = std::hypot(x, y);
      directions_[static_cast<size_t>(b)] = {x / length, y / length};
    }
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
      const auto& [x0, y0] = polygon[i];
      const auto& [x1, y1] = polygon[(i + 1) % n];
      addEdge(x0 - cx, y0 - cy, x1 - cx, y1 - cy, bins);
    }
    distance_[static_cast<size_t>(bins)] = distance_[0];  // the wrap, for interpolation
  }

  // Interpolated distance at bin position f (0 <= f < bins).
  float at(float f) const {
    const auto i = static_cast<size_t>(f);
    const float t = f - static_cast<float>(i);
    return distance_[i] + (distance_[i + 1] - distance_[i]) * t;
  }

 private:
  void addEdge(double ax, double ay, double bx, double by, int32_t bins) {
    if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return;
    const double scale = bins / 4.0;
    double from = diamondAngle(static_cast<float>(ax), static_cast<float>(ay)) * scale;
    double to = diamondAngle(static_cast<float>(bx), static_cast<float>(by)) * scale;
    // The edge spans the shorter way round as seen from the centre.
    if (to - from > bins / 2.0) to -= bins;
    if (from - to > bins / 2.0) to += bins;
    if (to < from) std::swap(from, to);
    const double ex = bx - ax, ey = by - ay;
    for (auto b = static_cast<int64_t>(std::ceil(from)); b <= static_cast<int64_t>(std::floor(to)); ++b) {
      const auto bin = static_cast<size_t>(((b % bins) + bins) % bins);
      const auto [ux, uy] = directions_[bin];
      const double denominator = ux * ey - uy * ex;
      if (std::abs(denominator) < 1e-12) continue;
      const double s = (ax * ey - ay * ex) / denominator;
      if (s > 0) distance_[bin] = std::max(distance_[bin], static_cast<float>(s));
    }
  }

  std::vector<float> distance_;
  std::vector<std::pair<double, double>> directions_;
};

// The fast way for an outline that every ray from the centre crosses once
// (a star-shaped outline, which rectangles, ellipses and most shapes are):
// the outline's edges and the centre make a fan of wedges, and inside the
// wedge of edge A-B the share of the way from the centre to the outline is
// a linear function of the pixel, cross(B - A, P) / cross(B - A, A) with P
// and A relative to the centre. A pixel costs two sign tests to stay in
// its wedge and one dot product.
class WedgeFan {
 public:
  // False when the outline is not star-shaped about the centre.
  bool build(const Polygon& polygon, double cx, double cy) {
    vertices_.clear();
    for (const auto& [x, y] : polygon) {
      const std::pair<double, double> v{x - cx, y - cy};
      if (vertices_.empty() || v != vertices_.back()) vertices_.push_back(v);
    }
    while (vertices_.size() > 1 && vertices_.front() == vertices_.back()) vertices_.pop_back();
    const size_t n = vertices_.size();
    if (n < 3) return false;
    double turn = 0, area = 0;
    for (size_t i = 0; i < n; ++i) area += cross(vertices_[i], vertices_[(i + 1) % n]);
    if (area < 0) std::reverse(vertices_.begin(), vertices_.end());
    for (size_t i = 0; i < n; ++i) {
      const auto& a = vertices_[i];
      const auto& b = vertices_[(i + 1) % n];
      const double c = cross(a, b);
      if (!(c > 0)) return false;  // an edge seen edge-on or backwards from the centre
      turn += std::atan2(c, a.first * b.first + a.second * b.second);
    }
    if (std::abs(turn - 2 * std::numbers::pi) > 1e-6) return false;  // winds round more than once
    // Start at the smallest angle so the wedges' angles ascend.
    std::vector<double> angles(n);
    for (size_t i = 0; i < n; ++i) angles[i] = std::atan2(vertices_[i].second, vertices_[i].first);
    const auto first = std::min_element(angles.begin(), angles.end()) - angles.begin();
    std::rotate(vertices_.begin(), vertices_.begin() + first, vertices_.end());
    std::rotate(angles.begin(), angles.begin() + first, angles.end());
    startAngles_ = angles;
    wedges_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      const auto& a = vertices_[i];
      const auto& b = vertices_[(i + 1) % n];
      const double ex = b.first - a.first, ey = b.second - a.second;
      const double k = ex * a.second - ey * a.first;
      wedges_[i] = Wedge{a.first, a.second, -ey / k, ex / k};
    }
    return true;
  }

  // The wedge holding P (relative to the centre); the search starts at
  // `hint`, the wedge of a pixel nearby.
  size_t find(double px, double py, size_t hint) const {
    const size_t n = wedges_.size();
    for (int32_t step = 0; step < 8; ++step) {
      if (wedges_[hint].ax * py - wedges_[hint].ay * px < 0) {
        hint = hint == 0 ? n - 1 : hint - 1;
      } else if (const Wedge& next = wedges_[hint + 1 == n ? 0 : hint + 1]; next.ax * py - next.ay * px >= 0) {
        hint = hint + 1 == n ? 0 : hint + 1;
      } else {
        return hint;
      }
    }
    // Far from the last pixel's wedge (near the centre): look it up by angle.
    const auto above = std::upper_bound(startAngles_.begin(), startAngles_.end(), std::atan2(py, px));
    return above == startAngles_.begin() ? n - 1 : static_cast<size_t>(above - startAngles_.begin()) - 1;
  }

  // How many pixels from P rightwards along its row stay in wedge i (at least 1).
  int64_t runInWedge(size_t i, double px, double py, int64_t limit) const {
    const Wedge& w = wedges_[i];
    const Wedge& next = wedges_[i + 1 == wedges_.size() ? 0 : i + 1];
    double last = static_cast<double>(limit - 1);
    // Past the wedge's first ray when cross(A, P + k) turns negative, past
    // its second when cross(B, P + k) stops being negative.
    if (w.ay > 0) last = std::min(last, std::floor((w.ax * py - w.ay * px) / w.ay));
    if (next.ay < 0) last = std::min(last, std::ceil((next.ax * py - next.ay * px) / next.ay) - 1);
    return std::max<int64_t>(1, static_cast<int64_t>(std::max(last, 0.0)) + 1);
  }

  // The share is slopeX * px + slopeY * py inside wedge i.
  double slopeX(size_t i) const { return wedges_[i].slopeX; }
  double slopeY(size_t i) const { return wedges_[i].slopeY; }

 private:
  struct Wedge {
    double ax, ay;          // the ray to the wedge's first corner
    double slopeX, slopeY;  // the share is slopeX * px + slopeY * py
  };
  static double cross(const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return a.first * b.second - a.second * b.first;
  }

  std::vector<std::pair<double, double>> vertices_;
  std::vector<double> startAngles_;
  std::vector<Wedge> wedges_;
};

// The centroid of the polygon's area; the middle of its box when it has none.
std::pair<double, double> centroid(const Polygon& polygon) {
  double area = 0, sx = 0, sy = 0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& [x0, y0] = polygon[i];
    const auto& [x1, y1] = polygon[(i + 1) % n];
    const double cross = x0 * y1 - x1 * y0;
    area += cross;
    sx += (x0 + x1) * cross;
    sy += (y0 + y1) * cross;
  }
  if (std::abs(area) > 1e-9) return {sx / (3 * area), sy / (3 * area)};
  auto [minX, maxX] = std::minmax_element(polygon.begin(), polygon.end());
  double top = polygon[0].second, bottom = top;
  for (const auto& p : polygon) {
    top = std::min(top, p.second);
    bottom = std::max(bottom, p.second);
  }
  return {(minX->first + maxX->first) / 2, (top + bottom) / 2};
}

double perimeter(const Polygon& polygon) {
  double total = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const auto& [x0, y0] = polygon[i];
    const auto& [x1, y1] = polygon[(i + 1) % polygon.size()];
    total += std::hypot(x1 - x0, y1 - y0);
  }
  return total;
}

}  // namespace

PathGradientPaint makePathGradient(const PaintPath& path, Argb centreColour, Argb surroundColour, double focusX,
                                   double focusY, const RectI& limit) {
  PathGradientPaint paint;
  paint.area = path;
  paint.centreColour = centreColour;
  paint.surroundColour = surroundColour;
  paint.focusX = std::clamp(std::isnan(focusX) ? 0.0 : focusX, 0.0, 1.0);
  paint.focusY = std::clamp(std::isnan(focusY) ? 0.0 : focusY, 0.0, 1.0);

  const Polygon polygon = flattenPath(path);
  if (polygon.size() < 3) return paint;
  const auto [cx, cy] = centroid(polygon);
  paint.centreX = cx;
  paint.centreY = cy;

  const RectF box = pathBounds(path);
  const RectI area{std::max(limit.left, static_cast<int32_t>(std::floor(std::max(box.x, -1e9)))),
                   std::max(limit.top, static_cast<int32_t>(std::floor(std::max(box.y, -1e9)))),
                   std::min(limit.right, static_cast<int32_t>(std::ceil(std::min(box.x + box.width, 1e9)))),
                   std::min(limit.bottom, static_cast<int32_t>(std::ceil(std::min(box.y + box.height, 1e9))))};
  if (area.empty()) return paint;

  std::array<uint32_t, 256> colours{};
  for (size_t i = 0; i < colours.size(); ++i) {
    colours[i] = mixArgb(centreColour, surroundColour, static_cast<float>(i) / 255.0f).value;
  }
  paint.origin = PointI{area.left, area.top};
  paint.image = ArgbImage(area.width(), area.height());

  // With no focus, or the same scale both ways, the focus is the outline
  // shrunk evenly, and the share stays linear within each wedge of the fan.
  WedgeFan fan;
  if (paint.focusX == paint.focusY && fan.build(polygon, cx, cy)) {
    const auto focus = static_cast<float>(paint.focusX);
    const float scale = focus < 1 ? 1 / (1 - focus) : 0;
    size_t wedge = 0;
    for (int32_t y = area.top; y < area.bottom; ++y) {
      uint32_t* out = paint.image.row(y - area.top);
      const double dy = y + 0.5 - cy;
      // Along the row the wedges follow one another: a run of pixels per
      // wedge, the share rising by a constant step from pixel to pixel.
      for (int32_t x = area.left; x < area.right;) {
        const double dx = x + 0.5 - cx;
        wedge = fan.find(dx, dy, wedge);
        const int64_t run = fan.runInWedge(wedge, dx, dy, area.right - x);
        const auto start = static_cast<float>(fan.slopeX(wedge) * dx + fan.slopeY(wedge) * dy);
        const auto step = static_cast<float>(fan.slopeX(wedge));
        for (int64_t k = 0; k < run; ++k) {
          float t = start + step * static_cast<float>(k);
          t = focus < 1 ? (t - focus) * scale : (t <= 1 ? 0.0f : 1.0f);
          t = std::clamp(t, 0.0f, 1.0f);
          *out++ = colours[static_cast<size_t>(t * 255.0f + 0.5f)];
        }
        x += static_cast<int32_t>(run);
      }
    }
    return paint;
  }

  // Otherwise every pixel looks up the outline's distance in its direction.
  // About two bins per pixel of outline: the rim is exact to well under a pixel.
  int32_t bins = 1024;
  while (bins < 65536 && bins < 2 * perimeter(polygon)) bins *= 2;
  const RimTable outer(bins, polygon, cx, cy);
  Polygon focus = polygon;
  for (auto& [x, y] : focus) {
    x = cx + (x - cx) * paint.focusX;
    y = cy + (y - cy) * paint.focusY;
  }
  const bool hasFocus = paint.focusX > 0 || paint.focusY > 0;
  const RimTable inner(hasFocus ? bins : 4, hasFocus ? focus : Polygon{}, cx, cy);

  const float binScale = static_cast<float>(bins) / 4.0f;
  const float maxBin = std::nextafter(static_cast<float>(bins), 0.0f);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    uint32_t* out = paint.image.row(y - area.top);
    const auto dy = static_cast<float>(y + 0.5 - cy);
    for (int32_t x = area.left; x < area.right; ++x) {
      const auto dx = static_cast<float>(x + 0.5 - cx);
      const float d = std::sqrt(dx * dx + dy * dy);
      float t = 0;
      if (d > 0) {
        const float f = std::min(diamondAngle(dx, dy) * binScale, maxBin);
        const float rimOut = outer.at(f);
        const float rimIn = hasFocus ? inner.at(f) : 0.0f;
        t = rimOut > rimIn ? (d - rimIn) / (rimOut - rimIn) : (d <= rimIn ? 0.0f : 1.0f);
      }
      t = std::clamp(t, 0.0f, 1.0f);
      *out++ = colours[static_cast<size_t>(t * 255.0f + 0.5f)];
    }
  }
  return paint;
}

}  // namespace zefrin
