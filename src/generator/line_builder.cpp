/*
 * Builds one line at a time into a buffer that is allocated once. Each of the three from* methods
 * stores pointers to the run's settings and colour set, clears the cut flag, and writes points
 * through put. put drops any index outside the buffer and marks the line as cut, and finishLine
 * records the last index. Within one line the write index k_, the current colour, the colour
 * counter and the piece carry are shared by every split call, so segments must be split in route
 * order. rotate works on whatever points the last build left, and it reads the settings through
 * the stored pointer.
 */
#include "generator/line_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace zefrin {

namespace {

constexpr double kPi = 3.14159265359;

// Computed in double from the integer coordinates, then narrowed to float.
float distance(const RoutePoint& p, const RoutePoint& q) {
  const double dx = double(q.x) - p.x;
  const double dy = double(q.y) - p.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

LineBuilder::LineBuilder() : line_(kLineCapacity) {}

std::span<const LinePoint> LineBuilder::line() const {
  if (lastPoint_ < 0) return {};
  return std::span<const LinePoint>(line_.data(), static_cast<size_t>(lastPoint_) + 1);
}

const LinePoint& LineBuilder::pointAt(int32_t i) const {
  // Indices outside the buffer read as a zero point instead of failing.
  static const LinePoint kNone{};
  if (i < 0 || i >= kLineCapacity) return kNone;
  return line_[static_cast<size_t>(i)];
}

void LineBuilder::put(int32_t k, int32_t x, int32_t y, Colour colour) {
  if (k < 0 || k >= kLineCapacity) {
    lineCut_ = true;
    return;
  }
  line_[static_cast<size_t>(k)] = LinePoint{x, y, colour};
}

void LineBuilder::setColour(int32_t k, Colour colour) {
  if (k < 0 || k >= kLineCapacity) {
    lineCut_ = true;
    return;
  }
  line_[static_cast<size_t>(k)].colour = colour;
}

void LineBuilder::finishLine(int32_t last) { lastPoint_ = std::min(last, kLineCapacity - 1); }

// Returns the set's colour at counter mod size, then advances the counter. The first call after a
// reset therefore yields colour 0 of the set; an empty set yields 0.
void LineBuilder::nextColour() {
  const int32_t nc = colours_->size();
  currentColour_ = nc > 0 ? colours_->colour(colourCounter_ % nc) : 0;
  colourCounter_ += 1;
  if (colourCounter_ > kColourCounterWrap) colourCounter_ = 0;
}

int32_t LineBuilder::pieceLength() const { return std::max(params_->colourPieceLength, 1); }

int32_t LineBuilder::multicolourVariant() const {
  // The Colours dialog offers variants 0..3; anything else is taken as the first.
  const int32_t v = params_->multicolourVariant;
  const int32_t variant = (v >= 0 && v <= 3) ? v : 0;
  // Pieces need a length of at least one pixel (the splits divide by it).
  // Without one, every segment is a piece of its own colour.
  if ((variant == 0 || variant == 1) && params_->colourPieceLength < 1) return 2;
  return variant;
}

// When the first segment is shorter than a piece, the carry starts at its rounded length. For
// example 3.4 with L 10 gives carry 3; a longer first segment starts at 0.
void LineBuilder::startCarry(const Route& route) {
  carry_ = 0;
  if (route.size() >= 2) {
    const int32_t first = roundHalfEven(distance(route[0], route[1]));
    if (first < pieceLength()) carry_ = static_cast<float>(first);
  }
}

// A route of the Automatic and Manual modes becomes a line.
void LineBuilder::fromRoute(const Route& route, const RunParameters& params, const ColourSet& colours) {
  params_ = &params;
  colours_ = &colours;
  lineCut_ = false;
  if (route.empty()) {
    lastPoint_ = -1;
    return;
  }
  const int32_t n = static_cast<int32_t>(route.size()) - 1;
  const Colour connectionColour = route.front().colour;
  const bool multicolour = params_->coloursAlongLine == 1;
  const int32_t variant = multicolourVariant();

  k_ = 0;
  colourCounter_ = 0;
  carry_ = 0;
  // The first colour is drawn before point 0, so point 0 carries colour 0 of the set.
  nextColour();
  put(0, route[0], currentColour_);
  startCarry(route);
  int32_t last = n;

  for (int32_t i = 0; i <= n; ++i) {
    const RoutePoint& p = route[static_cast<size_t>(i)];
    // The splitting variants write through k_, so the line ends at the last point split wrote, not
    // at n.
    if (multicolour && (variant == 0 || variant == 1)) {
      if (i < n) {
        split(p, route[static_cast<size_t>(i) + 1]);
      } else {
        last = k_;
      }
    } else if (multicolour) {
      put(i, p, currentColour_);
      nextColour();
    } else {
      // A connection colour of -1 takes a new colour from the set at every point; any other value
      // colours the whole line.
      if (connectionColour < 0) {
        nextColour();
      } else {
        currentColour_ = connectionColour;
      }
      put(i, p, currentColour_);
    }
    if (lineCut_) break;
  }
  // A cut line keeps the full buffer.
  finishLine(lineCut_ ? kLineCapacity - 1 : last);
}

// A built-in outline of the MultiOutline mode becomes a line.
void LineBuilder::fromOutline(const Route& p, const RunParameters& params, const ColourSet& colours, Colour outlineColour) {
  params_ = &params;
  colours_ = &colours;
  lineCut_ = false;
  currentColour_ = outlineColour;
  const int32_t c = params_->columnCount;
  // An outline needs 2c + 1 points: c along the top, c back along the bottom, and the closing
  // point. A shorter outline gives an empty line.
  if (static_cast<int32_t>(p.size()) < 2 * c + 1) {
    lastPoint_ = -1;
    return;
  }
  auto P = [&](int32_t idx) -> const RoutePoint& { return p[static_cast<size_t>(idx)]; };

  // Side colours are used only when outlines do not use the colour set, and only the colour-set
  // case can be multicolour.
  const bool sideColours = params_->outlinesUseColourSet == 0;
  const bool multicolour = !sideColours && params_->coloursAlongLine == 1;
  const int32_t variant = multicolourVariant();
  const bool splitting = multicolour && (variant == 0 || variant == 1);
  const bool stepping = multicolour && (variant == 2 || variant == 3);
  auto sideOr = [&](Colour side) { return sideColours ? side : currentColour_; };

  // 1. Start.
  k_ = 0;
  carry_ = 0;
  // Without multicolour, currentColour_ stays the outline colour for the whole line.
  if (multicolour) {
    colourCounter_ = 0;
    nextColour();
  }
  put(0, P(0), currentColour_);
  startCarry(p);

  // 2. Upper side.
  if (params_->drawTopSide == 1) {
    if (splitting) {
      for (int32_t i = 0; i <= c - 2 && !lineCut_; ++i) split(P(i), P(i + 1));
    } else if (stepping) {
      for (int32_t i = 0; i <= c - 2; ++i) {
        k_ = i;
        put(k_, P(i), currentColour_);
        nextColour();
      }
      // After the loop k_ is c - 2, so the top side's last point goes to index c - 1.
      k_ += 1;
      put(k_, P(c - 1), currentColour_);
      nextColour();
    } else {
      for (int32_t i = 0; i <= c - 2; ++i) {
        k_ = i;
        put(k_, P(i), sideOr(params_->topSideColour));
      }
      k_ += 1;
      // A segment takes its start point's colour, so P(c - 1) carries the right side's colour.
      put(k_, P(c - 1), sideOr(params_->rightSideColour));
    }
  } else {
    // With no top side, point 0 is pen up, so the jump from P(0) to P(c - 1) is not drawn.
    setColour(0, kPenUp);
    put(1, P(c - 1), sideOr(params_->rightSideColour));
    k_ = 1;
  }

  // 3. Right side.
  if (params_->drawRightSide == 1) {
    if (sideColours) {
      k_ += 1;
      // P(c) starts the lower side, so it carries the bottom side's colour.
      put(k_, P(c), params_->bottomSideColour);
    } else if (!multicolour) {
      k_ += 1;
      put(k_, P(c), currentColour_);
    } else if (splitting) {
      split(P(c - 1), P(c));
    } else {
      k_ += 1;
      put(k_, P(c), currentColour_);
      if (variant == 2) nextColour();
    }
  } else {
    // A skipped side lifts the pen at the point where that side starts.
    setColour(k_, kPenUp);
    k_ += 1;
    put(k_, P(c), currentColour_);
  }
  // The lower side restarts the colour sequence and its pieces, unless the multicolourVariant
  // setting is 3, which keeps counting.
  if (params_->multicolourVariant != 3) colourCounter_ = 0;
  carry_ = 0;

  // 4. Lower side.
  if (params_->drawBottomSide == 1) {
    if (splitting) {
      for (int32_t i = c; i <= 2 * c - 2 && !lineCut_; ++i) split(P(i), P(i + 1));
    } else if (stepping) {
      for (int32_t i = c; i <= 2 * c - 2; ++i) {
        // Here k_ already indexes P(c), so the first write recolours that point before the index
        // advances.
        put(k_, P(i), currentColour_);
        k_ += 1;
        nextColour();
      }
      put(k_, P(2 * c - 1), currentColour_);
      nextColour();
    } else {
      for (int32_t i = c; i <= 2 * c - 2; ++i) {
        put(k_, P(i), sideOr(params_->bottomSideColour));
        k_ += 1;
      }
      // The lower side's last point colours the left segment.
      put(k_, P(2 * c - 1), sideOr(params_->leftSideColour));
    }
  } else {
    setColour(k_, kPenUp);
    k_ += 1;
    put(k_, P(2 * c - 1), sideOr(params_->leftSideColour));
  }

  // 5. Left side.
  if (params_->drawLeftSide == 1) {
    if (splitting) {
      split(P(2 * c - 1), P(2 * c));
    } else {
      k_ += 1;
      put(k_, P(2 * c), currentColour_);
    }
  } else {
    setColour(k_, kPenUp);
    k_ += 1;
    put(k_, P(2 * c), currentColour_);
  }

  // 6.
  finishLine(k_);
}

// A free-form outline: its points in order, coloured per outline or per point.
void LineBuilder::fromFreeformOutline(const Route& route, const RunParameters& params, const ColourSet& colours,
                                      int32_t lineIndex) {
  params_ = &params;
  colours_ = &colours;
  lineCut_ = false;
  // At least 1, so the modulo below never divides by zero.
  const int32_t nc = std::max(colours_->size(), 1);
  const int32_t m = static_cast<int32_t>(route.size()) - 1;
  if (m < 0) {
    lastPoint_ = -1;
    return;
  }
  const int32_t last = std::min(m, kLineCapacity - 1);
  for (int32_t j = 0; j <= last; ++j) {
    // Multicolour lines step through the set by point index; otherwise line lineIndex uses entry
    // lineIndex - 1 for every point.
    const int32_t entry = params_->coloursAlongLine == 1 ? j : lineIndex - 1;
    put(j, route[static_cast<size_t>(j)], colours_->colour(entry % nc));
  }
  lineCut_ = m > last;
  finishLine(last);
}

void LineBuilder::split(const RoutePoint& p, const RoutePoint& q) {
  if (multicolourVariant() == 1) {
    splitB(p, q);
  } else {
    splitA(p, q);
  }
}

// Split A: pieces of one colour run on across segment ends; the carry is the
// length the current piece has already covered.
void LineBuilder::splitA(const RoutePoint& p, const RoutePoint& q) {
  // Example with L 10, D 25 and carry 4. The current piece ends 6 along the segment, where a new
  // colour starts. The remaining 19 holds m = 1 whole piece, giving a point near 16 with a further
  // colour. The carry becomes 9, and q is written.
  const int32_t L = pieceLength();
  const float D = distance(p, q);
  // Segments shorter than a pixel add q and change neither colour nor carry.
  if (D < 1.0f) {
    put(++k_, q, currentColour_);
    return;
  }
  const float ux = static_cast<float>(q.x - p.x) / D;
  const float uy = static_cast<float>(q.y - p.y) / D;
  float sx = static_cast<float>(p.x);
  float sy = static_cast<float>(p.y);
  float A = D;
  float& T = carry_;

  if (D >= static_cast<float>(L)) {
    if (T > 0) {
      nextColour();
      const float r = static_cast<float>(L) - T;
      sx = static_cast<float>(p.x) + r * ux;
      sy = static_cast<float>(p.y) + r * uy;
      put(++k_, roundHalfEven(sx), roundHalfEven(sy), currentColour_);
      A = D - r;
    }
    if (A >= 1.0f) {
      const int32_t roundedA = roundHalfEven(A);
      const int32_t m = roundedA / L;
      // The steps are whole pixels; the integer division truncates toward zero.
      const int32_t bx = roundHalfEven(double(L) * (double(q.x) - sx)) / roundedA;
      const int32_t by = roundHalfEven(double(L) * (double(q.y) - sy)) / roundedA;
      for (int32_t j = 1; j <= m && !lineCut_; ++j) {
        nextColour();
        put(++k_, roundHalfEven(sx + double(j) * bx), roundHalfEven(sy + double(j) * by), currentColour_);
      }
      T = A - static_cast<float>(m) * static_cast<float>(L);
      // When the pieces end at q no partial piece is left over, and q is not written again.
      if (T <= 0) return;
    }
    put(++k_, q, currentColour_);
    return;
  }
  // A short segment that still fits in the current piece keeps its colour and lengthens the carry.
  if (T != 0 && D + T <= static_cast<float>(L)) {
    put(++k_, q, currentColour_);
    T = T + D;
    return;
  }
  // A short segment that crosses the piece's end gets a point at the boundary, where the colour
  // changes, and the overshoot becomes the carry.
  if (T != 0) {
    const float r = static_cast<float>(L) - T;
    put(++k_, roundHalfEven(p.x + r * ux), roundHalfEven(p.y + r * uy), currentColour_);
    nextColour();
    T = D - r;
    put(++k_, q, currentColour_);
    return;
  }
  // With no carry, a short segment starts a fresh piece.
  nextColour();
  T = D;
  put(++k_, q, currentColour_);
}

// Split B: every segment starts its pieces afresh.
void LineBuilder::splitB(const RoutePoint& p, const RoutePoint& q) {
  const int32_t L = pieceLength();
  const float D = distance(p, q);
  // Pieces are measured from p on every segment, and no carry passes between segments.
  if (D >= 1.0f && D >= static_cast<float>(L)) {
    const int32_t roundedD = roundHalfEven(D);
    const int32_t m = roundedD / L;
    const int32_t bx = roundHalfEven(double(L) * (q.x - p.x)) / roundedD;
    const int32_t by = roundHalfEven(double(L) * (q.y - p.y)) / roundedD;
    for (int32_t j = 1; j <= m && !lineCut_; ++j) {
      nextColour();
      put(++k_, roundHalfEven(p.x + double(j) * bx), roundHalfEven(p.y + double(j) * by), currentColour_);
    }
    if (D - static_cast<float>(m) * static_cast<float>(L) <= 0) return;
  }
  // Each segment of 1 up to L pixels changes the colour once; segments under a pixel keep it.
  if (D >= 1.0f && D < static_cast<float>(L)) nextColour();
  put(++k_, q, currentColour_);
}

// Turns the line about the pattern area's centre; y points down, so a
// positive alpha - 180 turns clockwise on screen.
void LineBuilder::rotate(const RunParameters& params) {
  params_ = &params;
  const int32_t cx = roundHalfEven(params_->patternWidth / 2.0 + params_->patternLeft);
  const int32_t cy = roundHalfEven(params_->patternHeight / 2.0 + params_->patternTop);
  const float pi = static_cast<float>(kPi);
  // Whole turns are dropped first (exactly, in double), so no alpha can
  // overflow the subtraction or lose the angle's precision.
  const double degrees = std::fmod(static_cast<double>(params_->rotationDegrees) - 180.0, 360.0);
  const float turn = static_cast<float>(degrees * kPi / 180.0);
  // Example: rotationDegrees 270 turns by 90 degrees, so a point to the right of the centre (theta
  // 0) moves below it.
  for (int32_t idx = 0; idx <= lastPoint_; ++idx) {
    LinePoint& pt = line_[static_cast<size_t>(idx)];
    const double dx = double(pt.x) - cx;
    const double dy = double(pt.y) - cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    float theta;
    // A point at the centre gets 3π/2, but with r 0 it stays where it is.
    if (dx == 0) {
      theta = dy > 0 ? pi / 2 : 3 * pi / 2;
    } else if (dy == 0) {
      theta = dx > 0 ? 0.0f : pi;
    } else {
      // atan covers only (-π/2, π/2); the quadrant adjustments bring theta into [0, 2π).
      theta = static_cast<float>(std::atan(dy / dx));
      if (dx < 0) {
        theta += pi;
      } else if (dy < 0) {
        theta += 2 * pi;
      }
    }
    const float phi = turn + theta;
    pt.x = roundHalfEven(cx + r * std::cos(phi));
    pt.y = roundHalfEven(cy + r * std::sin(phi));
  }
}

}  // namespace zefrin
