// Hyperbola1 and Hyperbola2: q columns at each end bent towards the sides,
// a straight middle column for an odd count, and side-to-side lines.
#include <algorithm>

#include "generator/patterns_context.h"
#include "shapes/connection_class.h"

namespace zefrin::patterns {

namespace {
// A negative p1 would put the side lines at slots 0 and below; it bends no
// columns instead.
int32_t bentColumns(const PatternContext& p) { return std::max(0, std::min(p.parameter1, truncDiv(p.columnCount, 2))); }
}  // namespace

void hyperbola1(PatternContext& p) {
  const int32_t N = p.columnCount;
  const int32_t q = bentColumns(p);
  const Colour z = p.colourCount() > 4 ? p.col(4) : kPenUp;  // -1: colours from the set
  if (truncMod(N, 2) != 0) p.add(kUpDown, truncDiv(N, 2) + 1, truncDiv(N, 2) + 1, z);
  const double x = std::max(p.rowCount, N) / 2.0 - q;
  const int32_t n = p.parameter2 <= x ? p.parameter2 : roundHalfEven(x);
  for (int32_t i = 1; i <= n; ++i) p.add(kRightLeft, i + 2 * q, i + 2 * q, z);
  for (int32_t i = 1; i <= q; ++i) {
    p.add(kUpLeft, i, i, p.col(0));
    p.add(kDownLeft, i, q + i, p.col(1));
    p.add(kUpRight, N - i + 1, i, p.col(3));
    p.add(kDownRight, N - i + 1, q + i, p.col(2));
  }
}

void hyperbola2(PatternContext& p) {
  const int32_t N = p.columnCount;
  const int32_t q = bentColumns(p);
  if (truncMod(N, 2) != 0) p.add(kUpDown, truncDiv(N, 2) + 1, truncDiv(N, 2) + 1, p.col(0));
  const int32_t n = std::min(truncDiv(std::max(p.rowCount, N), 2) - q, p.parameter2);
  for (int32_t i = 1; i <= q; ++i) {
    const Colour c = p.col(i - 1);
    p.add(kUpLeft, i, i, c);
    p.add(kDownLeft, i, q + i, c);
    p.add(kUpRight, N - i + 1, i, c);
    p.add(kDownRight, N - i + 1, q + i, c);
  }
  const Colour c = p.col(q);
  for (int32_t j = 1; j <= n; ++j) p.add(kRightLeft, j + 2 * q, j + 2 * q, c);
}

}  // namespace zefrin::patterns
