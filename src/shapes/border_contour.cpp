#include "shapes/border_contour.h"

#include <cmath>
#include <cstdlib>

#include "platform/numbers.h"
#include "shapes/shape_catalogue.h"

namespace zefrin {

namespace {

void evaluateComponent(int32_t variant, ShapeState state, std::vector<float>& upper, std::vector<float>& lower) {
  // The upper function of a column runs before its lower one: variants that
  // raise a parameter do it in the upper pass and the lower pass sees it.
  for (int32_t i = 0; i <= state.N; ++i) {
    upper[static_cast<size_t>(i)] = shapeUpper(variant, state, i);
    lower[static_cast<size_t>(i)] = shapeLower(variant, state, i);
  }
}

}  // namespace

struct ShapeContour::Placement {
  double lx, ly, bx, by;
  int32_t areaHeight;
  double span, shiftA, shiftB;
};

void ShapeContour::buildProfiles(const RunParameters& g) {
  // Clamped settings keep columnCount >= 2 and rowCount >= 0; the state builder
  // enforces both again so no input can divide by zero.
  const ShapeState second = makeShapeState(g.columnCount, g.rowCount, g.secondShapeParameter1, g.secondShapeParameter2, g.secondShapeParameter3);
  const ShapeState first = makeShapeState(g.columnCount, g.rowCount, g.firstShapeParameter1, g.firstShapeParameter2, g.firstShapeParameter3);
  const int32_t N = first.N;
  n_ = N + 1;
  depth_ = first.W;
  distortion_ = g.distortion;
  orientation_ = g.columnsLeftToRight;
  turn_ = g.turn;

  const size_t columns = static_cast<size_t>(n_);
  upper_.assign(columns, 0.0f);
  lower_.assign(columns, 0.0f);
  scratchUpper_.assign(columns, 0.0f);
  scratchLower_.assign(columns, 0.0f);
  evaluateComponent(g.secondShape, second, scratchUpper_, scratchLower_);
  evaluateComponent(g.firstShape, first, upper_, lower_);

  // Sum of the components, cut to the frame, then perspective pulls both
  // depths of a column towards the middle line by the factor v.
  const bool farEnd = g.perspective > 50;
  const float c0 = farEnd ? static_cast<float>((g.perspective - 50) / 50.0) : static_cast<float>((50 - g.perspective) / 50.0);
  const float u = static_cast<float>(depth_ / 2.0);
  const float frame = static_cast<float>(depth_);
  for (int32_t i = 0; i <= N; ++i) {
    const double f = farEnd ? double(c0) * i / N : double(c0) * (N - i) / N;
    const float v = static_cast<float>(1.0 - f);
    const size_t k = static_cast<size_t>(i);
    float up = upper_[k] + scratchUpper_[k];
    if (up > frame) up = frame;
    upper_[k] = u - (u - up) * v;
    float down = lower_[k] + scratchLower_[k];
    if (down > frame) down = frame;
    lower_[k] = u - (u - down) * v;
  }
}

ShapeContour::Placement ShapeContour::placement(int32_t areaWidth, int32_t areaHeight, int32_t areaLeft,
                                                int32_t areaTop) const {
  // Distortion shears the two edges against each other by h * lx.
  const float h = static_cast<float>(std::abs(50 - distortion_) / 100.0);
  Placement p{};
  p.lx = areaWidth;
  p.ly = areaHeight;
  p.bx = areaLeft;
  p.by = areaTop;
  p.areaHeight = areaHeight;
  p.span = (1.0 - double(h)) * areaWidth;
  const double shift = double(h) * areaWidth;
  p.shiftA = 50 - distortion_ > 0 ? 0.0 : shift;
  p.shiftB = 50 - distortion_ > 0 ? shift : 0.0;
  return p;
}

RailColumn ShapeContour::nodesAt(const Placement& p, int32_t i) const {
  const int32_t N = n_ - 1;
  const bool mirror = turn_ == 2 || turn_ == 4;
  const bool swapEdges = turn_ == 3 || turn_ == 4;
  const size_t j = static_cast<size_t>(mirror ? N - i : i);
  const double U = upper_[j];
  const double D = lower_[j];
  const double W = depth_;
  RailColumn c;
  if (orientation_ == 1) {
    c.xu = roundHalfEven(p.bx + p.shiftA + p.span * i / N);
    c.xd = roundHalfEven(p.bx + p.shiftB + p.span * i / N);
    c.yu = roundHalfEven(p.by + p.ly * (swapEdges ? D : U) / W);
    c.yd = roundHalfEven(p.by + p.ly * (W - (swapEdges ? U : D)) / W);
  } else {
    // ly * i can pass 2^31 for tall rectangles with many columns: 64 bits.
    const int64_t rowProduct = int64_t{p.areaHeight} * i;
    c.yu = c.yd = roundHalfEven(p.by + static_cast<double>(rowProduct) / N);
    if (swapEdges) {
      c.xu = roundHalfEven(p.bx + p.shiftA + p.span - p.span * U / W);
      c.xd = roundHalfEven(p.bx + p.shiftB + p.span - p.span * (W - D) / W);
    } else {
      c.xu = roundHalfEven(p.bx + p.shiftA + p.span * U / W);
      c.xd = roundHalfEven(p.bx + p.shiftB + p.span * (W - D) / W);
    }
  }
  return c;
}

void ShapeContour::placeRails(int32_t areaWidth, int32_t areaHeight, int32_t areaLeft, int32_t areaTop,
                              ContourRails& rails) const {
  const Placement p = placement(areaWidth, areaHeight, areaLeft, areaTop);
  rails.assign(static_cast<size_t>(n_) + 1, RailColumn{});
  for (int32_t i = 0; i < n_; ++i) rails[static_cast<size_t>(i) + 1] = nodesAt(p, i);
}

void ShapeContour::outline(int32_t areaWidth, int32_t areaHeight, int32_t areaLeft, int32_t areaTop,
                           Route& route) const {
  const Placement p = placement(areaWidth, areaHeight, areaLeft, areaTop);
  const size_t n = static_cast<size_t>(n_);
  route.assign(2 * n + 1, RoutePoint{});  // assign keeps the capacity
  for (int32_t i = 0; i < n_; ++i) {
    const RailColumn c = nodesAt(p, i);
    const size_t k = static_cast<size_t>(i);
    route[k].x = c.xu;
    route[k].y = c.yu;
    route[2 * n - 1 - k].x = c.xd;
    route[2 * n - 1 - k].y = c.yd;
  }
  route[2 * n].x = route[0].x;
  route[2 * n].y = route[0].y;
}

}  // namespace zefrin
