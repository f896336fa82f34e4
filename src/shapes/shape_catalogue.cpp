/*
 * Defines the shape variants as pairs of functions giving the depth of the upper and of the lower
 * edge at column i of a frame N columns wide and W slots deep, built from straight lines and arcs
 * sized by the percentages p1, p2 and p3. makeShapeState derives N, W and H from the caller's
 * counts, and shapeUpper and shapeLower pick the variant from the table and call its function with
 * that state. The scallop edge raises p2 in the state, and the raised value stays for later calls.
 */
#include "shapes/shape_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "shapes/shape_primitives.h"

namespace zefrin {

namespace {

// Expressions are worked in double (integer products included, so they
// cannot overflow) and handed to the single-precision primitives.
float line(double x1, double y1, double x2, double y2, double x) {
  return lineHeightAt(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                      static_cast<float>(x));
}

float arc(double span, double amp, double x, int32_t mode) {
  return arcHeightAt(static_cast<float>(span), static_cast<float>(amp), static_cast<float>(x), mode);
}

float depth(double value) { return static_cast<float>(value); }

// a * b / 100 without a 32-bit intermediate.
double pct(double a, double b) { return a * b / 100.0; }

// The column mirrored about the middle.
int32_t mirrored(const ShapeState& s, int32_t i) { return i <= s.H ? i : s.N - i; }

// Values below 10, negatives included, become 10, which also keeps the scallop period off zero.
void raiseP2(ShapeState& s) {
  if (s.p2 < 10) s.p2 = 10;
}

// --- 0: rectangle with chamfered corners
float rectUpper(ShapeState& s, int32_t i) {
  // With N = 100, W = 51, p1 = 10 and p3 = 20, the depth is 15.3 at column 0, falls to 5.1 at
  // column 20 and stays flat beyond.
  const double c = pct(s.p3, s.N);
  if (c > i) return line(0, pct(s.W, double(s.p1) + s.p3), c, pct(s.W, s.p1), i);
  return depth(pct(s.W, s.p1));
}
float rectLower(ShapeState& s, int32_t i) {
  const double c = pct(s.p3, s.N);
  // Counting from the right end puts the lower chamfer opposite the upper one.
  if (c > s.N - i) return line(0, pct(s.W, double(s.p2) + s.p3), c, pct(s.W, s.p2), s.N - i);
  return depth(pct(s.W, s.p2));
}

// --- 1: rhombus with sides bent by p3
float rhombusStraight(const ShapeState& s, double k, int32_t i) {
  if (i <= s.N / 2.0) return line(0, k, s.H, 0, i);
  return line(s.H, 0, s.N, k, i);
}
// p3 below 30 gives a mode-0 arc, 30 to 74 the straight V, and 75 and up a mode-1 arc.
float rhombusUpper(ShapeState& s, int32_t i) {
  const double k = s.W - pct(s.W, s.p1);
  if (s.p3 < 30) return depth(k - arc(s.N, k, i, 0));
  if (s.p3 < 75) return rhombusStraight(s, k, i);
  return depth(k - arc(s.N, k, i, 1));
}
float rhombusLower(ShapeState& s, int32_t i) {
  const double k = s.W - pct(s.W, s.p2);
  // Bent only for p3 from 20 to 45.
  if (s.p3 < 20 || s.p3 > 45) return rhombusStraight(s, k, i);
  return depth(k - arc(s.N, k, i, 1));
}

// --- 2: octagon
float octagon(ShapeState& s, int32_t i) {
  // Shared by both edges: p2 % of W at the ends, cut to 0 over the first and last p1 % of columns.
  const double c = pct(s.p1, s.N);
  if (c >= i) return line(0, pct(s.W, s.p2), c, 0, i);
  if (i <= s.N - c) return 0.0f;
  return line(s.N - c, 0, s.N, pct(s.W, s.p2), i);
}

// --- 3: ellipse; `flat` flattens the half, p3 moves both halves inwards
float ovalHalf(const ShapeState& s, int32_t flat, int32_t i) {
  const double inset = 2.0 * pct(s.W, s.p3);
  if (flat == 100) return depth(inset);
  // Widening the arc by lead on each side keeps only its middle: N = 100 and flat = 50 sample x =
  // 50 to 150 of a 200-wide arc, so a larger flat gives a flatter edge.
  const double lead = pct(s.N, flat);
  return depth(s.W / 2.0 + inset - arc(s.N + 2.0 * lead, s.W / 2.0, lead + i, 0));
}
float ovalUpper(ShapeState& s, int32_t i) { return ovalHalf(s, s.p1, i); }
float ovalLower(ShapeState& s, int32_t i) { return ovalHalf(s, s.p2, i); }

// --- 4: triangle, tent on the lower edge
float triangleUpper(ShapeState& s, int32_t i) {
  const int32_t j = mirrored(s, i);
  const double c = pct(s.N, s.p3);
  if (c >= j) return line(0, s.W, c, 0, j);
  return 0.0f;
}
float triangleLower(ShapeState& s, int32_t i) {
  const int32_t j = mirrored(s, i);
  // Rises from 0 at p2 / 2 % of N to p1 % of N, not of W, at the middle.
  const double c = double(s.N) * s.p2 / 200.0;
  if (c < j) return line(c, 0, s.H, pct(s.N, s.p1), j);
  return 0.0f;
}

// --- 5: cross
float crossEdge(const ShapeState& s, int32_t inset, int32_t i) {
  const double c = pct(s.p3, s.N);
  if (c > i || i > s.N - c) return depth(pct(s.W, inset));
  return 0.0f;
}
float crossUpper(ShapeState& s, int32_t i) { return crossEdge(s, s.p1, i); }
float crossLower(ShapeState& s, int32_t i) { return crossEdge(s, s.p2, i); }

// --- 6: rounded corners
float roundedUpper(ShapeState& s, int32_t i) {
  const double c = pct(s.p1, s.N);
  const double k = pct(s.W, s.p2);
  // Each corner is k minus an arc 2c wide over its first c columns; the middle stays 0.
  if (i < c) return depth(k - arc(2.0 * c, k, i, 0));
  if (i > s.N - c) return depth(k - arc(2.0 * c, k, s.N - i, 0));
  return 0.0f;
}
float roundedLower(ShapeState& s, int32_t i) {
  const double c = pct(s.p1, s.N);
  const double k = pct(s.W, s.p2);
  if (i < c) return depth(k - arc(2.0 * c, k, i, 0));
  if (i <= s.N - c) return 0.0f;
  return depth(k - arc(2.0 * c, k, s.N - i, 0));
}

// --- 7: concave corners
float concaveCorners(ShapeState& s, int32_t i) {
  const double f = s.N - pct(s.N, s.p1);
  const double k = s.W - pct(s.W, s.p2);
  // p1 = 100 leaves no corner width, so the edge stays 0.
  if (f == 0) return 0.0f;
  if (i <= f / 2.0) return depth(k - arc(f, k, i, 1));
  if (i <= s.N - f / 2.0) return 0.0f;
  return depth(k - arc(f, k, s.N - i, 1));
}

// --- 8: wavy band
double waveHalfPeriods(int32_t p2) { return 3.0 / 40.0 * p2 + 0.25; }
float waveUpper(ShapeState& s, int32_t i) {
  // k * i spans waveHalfPeriods(p2) times pi over the frame, so p2 = 10 gives exactly one hump.
  // The depth swings between 0 and twice p1 % of W, capped at W.
  const double k = kShapePi * waveHalfPeriods(s.p2) / s.N;
  const double a = pct(s.W, s.p1);
  return depth(std::min<double>(s.W, a * (1.0 + std::sin(k * i))));
}
float waveLower(ShapeState& s, int32_t i) {
  const double k = kShapePi * waveHalfPeriods(s.p2) / s.N;
  const double a = pct(s.W, s.p1);
  // p3 = 100 shifts the wave by a half period, putting these humps opposite the upper edge's
  // troughs.
  return depth(std::min<double>(s.W, a * (1.0 + std::sin(k * i + kShapePi * s.p3 / 100.0))));
}

// --- 9: bow tie
float bowTieUpper(ShapeState& s, int32_t i) { return depth(mirrored(s, i) * pct(s.W, s.p1) / s.H); }
float bowTieLower(ShapeState& s, int32_t i) { return depth(mirrored(s, i) * pct(s.W, s.p2) / s.H); }

// --- 10: scallops; arches narrower than 10 % would crowd, so p2 is raised
float scallops(ShapeState& s, int32_t i) {
  raiseP2(s);
  // Arches are p2 % of N wide and up to p1 % of W deep; p2 = 25 gives four.
  return depth(std::abs(pct(s.W, s.p1) * std::sin(kShapePi * i / pct(s.N, s.p2))));
}

// --- 11: wedges snapping back to the frame
float wedges(ShapeState& s, int32_t i) {
  const int64_t d = roundHalfEven(pct(s.p1, s.N));
  int64_t e = roundHalfEven((1.0 - s.p2 / 100.0) * s.N);
  // Forcing e past d keeps the ramp at least one column wide. With N = 100, p1 = 20 and p2 = 30,
  // the edge rises from column 20 to column 70 and is 0 elsewhere.
  if (d >= e) e = d + 1;
  if (i <= d) return 0.0f;
  if (i > e || i > s.N) return 0.0f;
  return line(double(d), 0, double(e), pct(s.W, s.p3), i);
}

// --- shared by the right-triangle and quarter-curve variants 12..27
float slopeDownRight(ShapeState& s, int32_t i) {  // U of 12, D of 14
  return line(0, 0, s.N, pct(s.W, 100.0 - s.p1), i);
}
float domeFromP3(ShapeState& s, int32_t i) {  // D of 12
  const int32_t d = roundHalfEven(pct(s.p3, s.N));
  // Past column d the columns sample the first half of an arc 2 (N - d) wide.
  if (i > d) return arc(2.0 * (double(s.N) - d), pct(s.W, s.p2), double(i) - d, 0);
  return 0.0f;
}
float slopeUpRight(ShapeState& s, int32_t i) {  // U of 13
  return line(0, pct(s.W, 100.0 - s.p1), s.N, 0, i);
}
float rampFromP3(ShapeState& s, int32_t i) {  // D of 13, U of 19
  const int32_t d = roundHalfEven(pct(s.W, s.p2));
  const int32_t e = roundHalfEven(pct(s.p3, s.N));
  // The edge is 0 up to column p3 % of N, then rises straight to p2 % of W at column N.
  if (i > e) return line(e, 0, s.N, d, i);
  return 0.0f;
}
float slopeP2ToP3(ShapeState& s, int32_t i) {  // U of 14
  return line(0, roundHalfEven(pct(s.p2, s.W)), s.N, roundHalfEven(pct(s.p3, s.W)), i);
}
float slopeToColumnD(ShapeState& s, int32_t i) {  // D of 15
  const int32_t d = roundHalfEven(pct(100.0 - s.p1, s.N));
  if (i < d) return line(0, s.W, d, 0, i);
  return 0.0f;
}
float quarterArc(const ShapeState& s, int32_t x, int32_t mode) {
  // The N columns cover half of an arc 2N wide; the Left forms mirror it with N - i, and the cusps
  // use mode 1.
  return arc(2.0 * s.N, pct(s.W, 100.0 - s.p1), x, mode);
}
float domeRight(ShapeState& s, int32_t i) { return quarterArc(s, i, 0); }
float domeLeft(ShapeState& s, int32_t i) { return quarterArc(s, s.N - i, 0); }
float cuspRight(ShapeState& s, int32_t i) { return quarterArc(s, i, 1); }
float cuspLeft(ShapeState& s, int32_t i) { return quarterArc(s, s.N - i, 1); }
float fallToColumnE(ShapeState& s, int32_t i) {  // U of 26
  const int32_t d = roundHalfEven(pct(s.W, s.p2));
  const int32_t e = roundHalfEven(pct(s.N, s.p3));
  if (i < e) return line(0, d, e, 0, i);
  return 0.0f;
}

// --- 20: two large arcs from opposite ends
float bigArc(const ShapeState& s, int32_t x) {
  // p1 = 0 gives amplitude W over span 2N. p1 = 20 gives d = 1, e = 0.5 and rest = 0.75, so the
  // amplitude is about 1.15 W over span 4N, of which the columns use the first quarter.
  const double d = 0.05 * s.p1;
  const double e = d / (d + 1.0);
  const double rest = 1.0 - e * e;
  // Only a negative p1 gets here with no real arc; it contributes nothing.
  if (!(rest > 0.0) || d + 1.0 == 0.0) return 0.0f;
  return arc(2.0 * s.N * (d + 1.0), s.W / std::sqrt(rest), x, 0);
}
float bigArcUpper(ShapeState& s, int32_t i) { return bigArc(s, s.N - i); }
float bigArcLower(ShapeState& s, int32_t i) { return bigArc(s, i); }

// --- 21: figure eight
float figureEight(ShapeState& s, int32_t i) {
  const int64_t e = roundHalfEven(double(s.p1 - 50.0) * s.N / 100.0);
  const int64_t g = int64_t{roundHalfEven((s.p2 - 50.0) / 100.0 * s.N)} + e + 2 * int64_t{mirrored(s, i)};
  const int64_t span = 2 * e + s.N;
  // With p1 = p2 = 50, e = 0 and g = 2j, so the whole arc fits in columns 0 to H and is mirrored;
  // g outside 0..span keeps the depth at W / 2.
  if (span < g || g < 0) return depth(s.W / 2.0);
  return depth(s.W / 2.0 - arc(double(span), s.W / 2.0, double(g), 0));
}

// --- 22: heart
float heartUpper(ShapeState& s, int32_t i) {
  const int32_t c = roundHalfEven(s.N / 10.0);
  const int32_t d = roundHalfEven(-s.N / 25.0);
  const int32_t j = mirrored(s, i);
  // With N = 100: c = 10, d = -4 and span 120, and j = 0..50 samples x = 6 to 106.
  return depth(s.W / 2.0 - arc(s.N + 2.0 * c, s.W / 2.0, c + 2.0 * j + d, 0));
}
float heartLower(ShapeState& s, int32_t i) {
  const int32_t c = roundHalfEven(s.N * 10.0 / 100.0);
  const int32_t f = -roundHalfEven(s.N / 25.0);
  const double span = 2.0 * c + s.N;
  const int32_t j = mirrored(s, i);
  // Up to column 0.16 N the edge follows the upper arc, lowered to 0.75 W; 0.32 N + c + f is that
  // arc's x at the switch column, and r is its value there.
  if (s.N * 0.16 >= j) return depth(0.75 * s.W - arc(span, s.W / 2.0, c + 2.0 * j + f, 0));
  const float r = arc(span, s.W / 2.0, 0.32 * s.N + c + f, 0);
  // Beyond the switch, an arc 1.2 N wide is measured from the middle, its amplitude taken from the
  // depth 0.75 W - r reached at the switch.
  return arc(1.2 * s.N, (0.75 * s.W - r) / std::sqrt(0.8125), s.N / 2.0 - j, 0);
}

// --- 23: parallelogram
float leanUpper(ShapeState& s, int32_t i) {
  float a;
  // The deeper of two slopes wins. For p1 below 50 the first rises from 0 at 2 p1 % of N to W at
  // column N; from 50 on it falls from W to 0 at (2 p1 - 100) % of N, so p1 = 50 gives 0.
  if (s.p1 < 50) {
    const double l = s.N - s.N * (100.0 - 2.0 * s.p1) / 100.0;
    a = i > l ? line(l, 0, s.N, s.W, i) : 0.0f;
  } else {
    const double g = (2.0 * s.p1 - 100.0) * s.N / 100.0;
    a = i >= g ? 0.0f : line(0, s.W, g, 0, i);
  }
  // The second slope reaches |p2 - 50| / 50 of W, at column N for p2 below 50 and at column 0
  // above.
  const float b =
      s.p2 < 50 ? line(0, 0, s.N, (50.0 - s.p2) * s.W / 50.0, i) : line(s.N, 0, 0, (s.p2 - 50.0) * s.W / 50.0, i);
  return std::max(a, b);
}
float leanLower(ShapeState& s, int32_t i) {
  float a;
  // Mirrors the upper edge left to right.
  if (s.p1 < 50) {
    const double g = (100.0 - 2.0 * s.p1) * s.N / 100.0;
    a = i > g ? 0.0f : line(0, s.W, g, 0, i);
  } else {
    const double h = s.N - (2.0 * s.p1 - 100.0) * s.N / 100.0;
    a = i >= h ? line(h, 0, s.N, s.W, i) : 0.0f;
  }
  const float b =
      s.p2 < 50 ? line(s.N, 0, 0, (50.0 - s.p2) * s.W / 50.0, i) : line(s.N, (s.p2 - 50.0) * s.W / 50.0, 0, 0, i);
  return std::max(a, b);
}

// --- 28 and 41: pointed ends, edges bent at columns a and N - a
float pointedEnds(const ShapeState& s, double endDepth, int32_t i) {
  const double a = s.p2 * s.H / 100.0;
  const double k = pct(s.W, s.p1);
  // The edge runs from endDepth at column 0 to k at column a (p2 % of H), 0 at H, k at N - a and
  // endDepth at N, straight between.
  if (a >= i) return line(0, endDepth, a, k, i);
  if (s.N - a > i && i <= s.H) return line(a, k, s.H, 0, i);
  if (s.N - a > i) return line(s.H, 0, s.N - a, k, i);
  return line(s.N - a, k, s.N, endDepth, i);
}
float hexagon(ShapeState& s, int32_t i) { return pointedEnds(s, s.W / 2.0, i); }
float threePointedUpper(ShapeState& s, int32_t i) { return pointedEnds(s, s.W, i); }
float threePointedLower(ShapeState& s, int32_t i) {
  const double k = s.W - pct(s.W, s.p3);
  // A V from 0 at the ends to (100 - p3) % of W at column H.
  if (i > s.H) return line(s.H, k, s.N, 0, i);
  return line(0, 0, s.H, k, i);
}

// --- 29: dome of width p3 % in the middle
float middleDome(ShapeState& s, int32_t i) {
  const double f = pct(s.N, s.p3);
  const double g = (s.N - f) / 2.0;
  // Only columns strictly inside the centred span of p3 % of N get the arc; the rest give 0.
  if (g < i && i < s.N - g) return arc(f, pct(s.W, s.p1), i - g, 0);
  return 0.0f;
}

// --- 30: arched band
float archedUpper(ShapeState& s, int32_t i) {
  // p1 = 100 flattens the edge to 0; otherwise, as in the oval, the edge is the middle of a
  // widened arc.
  if (s.p1 == 100) return 0.0f;
  const double lead = pct(s.N, s.p1);
  const double k = pct(s.W, s.p2);
  return depth(k - arc(s.N + 2.0 * lead, k, lead + i, 0));
}
float archedLower(ShapeState& s, int32_t i) {
  const double k = pct(s.W, s.p2);
  // The lower edge takes the arc itself, not k minus it; p3 = 100 holds it at k.
  if (s.p3 == 100) return depth(k);
  const double lead = pct(s.N, s.p3);
  return arc(s.N + 2.0 * lead, k, lead + i, 0);
}

// --- 31: zigzag band
float zigzag(const ShapeState& s, double position) {
  const int32_t e = roundHalfEven(position);
  // After truncMod by N, folding at N / 2 makes a triangle wave peaking at W / 2 times p1 / 50.
  // Positions advance waveHalfPeriods(p2) per column, so p2 = 10 gives one tooth.
  int32_t g = truncMod(e, s.N);
  if (g > s.N / 2.0) g = s.N - g;
  return depth(line(0, 0, s.N / 2.0, s.W / 2.0, g) * s.p1 / 50.0);
}
float zigzagUpper(ShapeState& s, int32_t i) { return zigzag(s, i * waveHalfPeriods(s.p2)); }
float zigzagLower(ShapeState& s, int32_t i) { return zigzag(s, i * waveHalfPeriods(s.p2) + pct(s.p3, s.N)); }

// --- 32: wedge
float wedgeUpper(ShapeState& s, int32_t i) {
  const double c = pct(s.p3, s.N);
  if (c > i) return line(0, s.W, c, 0, i);
  return 0.0f;
}
float wedgeLower(ShapeState& s, int32_t i) {
  const double c = pct(s.p1, s.N);
  if (c >= i) return line(0, 0, c, pct(s.W, s.p2), i);
  // Bent at column p1 % of N at depth p2 % of W, then straight on to W at column N.
  return line(c, pct(s.W, s.p2), s.N, s.W, i);
}

// --- 33: trapezoid
float trapezoidUpper(ShapeState& s, int32_t i) { return line(0, 0, s.N, pct(s.W, s.p1), i); }
float trapezoidLower(ShapeState& s, int32_t i) { return line(0, 0, s.N, pct(s.W, s.p2), i); }

// --- 35: lower dome of depth p3 %
float fullDome(ShapeState& s, int32_t i) { return arc(s.N, pct(s.W, s.p3), i, 0); }

// --- 36: sail; p1 is an angle in degrees
float sailUpper(ShapeState& s, int32_t i) {
  // From 90 degrees on, column 0 is 0 rather than taken from the line or arc.
  if (s.p1 >= 90 && i == 0) return 0.0f;
  // The factor turns degrees to radians; p1 = 60 puts c at N / 2.
  const double c = s.N * std::cos(s.p1 * 0.01745329252);
  if (i > c) return arc(2.0 * s.N, s.W, i, 1);
  // Left of c, a straight line from W at column 0 meets the arc's value o at c.
  const float o = arc(2.0 * s.N, s.W, c, 1);
  return line(0, s.W, c, o, i);
}
float sailLower(ShapeState& s, int32_t i) {
  const double c = pct(s.p2, s.N);
  const double end = pct(s.p3, s.W);
  if (c > i) {
    // Left of column p2 % of N the deeper of two rounded lines wins: W falling to 0 at c, and p3 %
    // of W at column 0 falling to 0 at N. Right of it only the second line counts, unrounded.
    return depth(std::max(roundHalfEven(line(0, s.W, c, 0, i)), roundHalfEven(line(s.N, 0, 0, end, i))));
  }
  return line(s.N, 0, 0, end, i);
}

// --- 38: lower edge pointed in the middle
float pointedMiddle(ShapeState& s, int32_t i) {
  const double k = pct(s.W, s.p3);
  if (s.N / 2.0 > i) return line(0, k, s.N / 2.0, 0, i);
  return line(s.N / 2.0, 0, s.N, k, i);
}

// --- 39: upper edge hanging down
float hangingUpper(ShapeState& s, int32_t i) { return depth(s.W - arc(s.N, pct(s.W, s.p2), i, 0)); }

// --- 40: straight lower edge p3 % inside
float flatLower(ShapeState& s, int32_t) { return depth(pct(s.W, s.p3)); }

// The index is the variant number, and only the first four entries carry a display name. A
// function shared between entries changes every variant that lists it, and inserting an entry
// renumbers all after it.
const std::array<ShapeVariant, kShapeVariantCount> kVariants = {{
    {rectUpper, rectLower, "Rectangle"},         // 0
    {rhombusUpper, rhombusLower, "Rhombus"},     // 1
    {octagon, octagon, "Octagon"},               // 2
    {ovalUpper, ovalLower, "Oval"},              // 3
    {triangleUpper, triangleLower, {}},          // 4
    {crossUpper, crossLower, {}},                // 5
    {roundedUpper, roundedLower, {}},            // 6
    {concaveCorners, concaveCorners, {}},        // 7
    {waveUpper, waveLower, {}},                  // 8
    {bowTieUpper, bowTieLower, {}},              // 9
    {scallops, scallops, {}},                    // 10
    {wedges, wedges, {}},                        // 11
    {slopeDownRight, domeFromP3, {}},            // 12
    {slopeUpRight, rampFromP3, {}},              // 13
    {slopeP2ToP3, slopeDownRight, {}},           // 14
    {domeFromP3, slopeToColumnD, {}},            // 15
    {domeRight, domeFromP3, {}},                 // 16
    {domeLeft, domeFromP3, {}},                  // 17
    {slopeP2ToP3, domeRight, {}},                // 18
    {rampFromP3, domeLeft, {}},                  // 19
    {bigArcUpper, bigArcLower, {}},              // 20
    {figureEight, figureEight, {}},              // 21
    {heartUpper, heartLower, {}},                // 22
    {leanUpper, leanLower, {}},                  // 23
    {cuspRight, domeFromP3, {}},                 // 24
    {cuspLeft, domeFromP3, {}},                  // 25
    {fallToColumnE, cuspRight, {}},              // 26
    {slopeP2ToP3, cuspLeft, {}},                 // 27
    {hexagon, hexagon, {}},                      // 28
    {waveUpper, middleDome, {}},                 // 29
    {archedUpper, archedLower, {}},              // 30
    {zigzagUpper, zigzagLower, {}},              // 31
    {wedgeUpper, wedgeLower, {}},                // 32
    {trapezoidUpper, trapezoidLower, {}},        // 33
    {zigzagUpper, middleDome, {}},               // 34
    {scallops, fullDome, {}},                    // 35
    {sailUpper, sailLower, {}},                  // 36
    {figureEight, fullDome, {}},                 // 37
    {roundedUpper, pointedMiddle, {}},           // 38
    {hangingUpper, middleDome, {}},              // 39
    {concaveCorners, flatLower, {}},             // 40
    {threePointedUpper, threePointedLower, {}},  // 41
}};

// Other numbers make shapeUpper and shapeLower return 0.
bool known(int32_t variant) { return variant >= 0 && variant < kShapeVariantCount; }

}  // namespace

ShapeState makeShapeState(int32_t columns, int32_t slots, int32_t p1, int32_t p2, int32_t p3) {
  ShapeState s;
  // Fewer than two columns still give N = 1, keeping the divisions by N and H off zero; 101
  // columns give N = 100.
  s.N = std::max(columns, 2) - 1;
  // Negative slots count as 0, so W is at least 1; the int32 maximum is kept because adding 1
  // would overflow.
  s.W = slots < std::numeric_limits<int32_t>::max() ? std::max(slots, 0) + 1 : slots;
  s.H = s.N / 2.0;
  s.p1 = p1;
  s.p2 = p2;
  s.p3 = p3;
  return s;
}

const std::array<ShapeVariant, kShapeVariantCount>& shapeVariants() { return kVariants; }

float shapeUpper(int32_t variant, ShapeState& state, int32_t i) {
  return known(variant) ? kVariants[static_cast<size_t>(variant)].upper(state, i) : 0.0f;
}

float shapeLower(int32_t variant, ShapeState& state, int32_t i) {
  return known(variant) ? kVariants[static_cast<size_t>(variant)].lower(state, i) : 0.0f;
}

}  // namespace zefrin
