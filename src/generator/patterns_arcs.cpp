// Patterns built mostly from arcs that leave and return to the same side
// (classes 5 and 6).
#include <algorithm>
#include <cstdlib>

#include "generator/patterns_context.h"
#include "shapes/connection_class.h"

namespace zefrin::patterns {

namespace {
// Half the columns, rounded up, plus one more for an odd count.
int32_t eightHalf(int32_t N) { return roundHalfEven(N / 2.0 + truncMod(N, 2)); }
}  // namespace

void eight(PatternContext& p) {
  // With 6 columns h is 3, which gives the arcs 1–6, 2–5 and 3–4 on both the up and the down side.
  const int32_t h = eightHalf(p.columnCount);
  for (int32_t i = 1; i <= h; ++i) {
    // The up arc and the down arc of one index share its colour, so each pair mirrors the other.
    p.add(kUpUp, i, p.columnCount - i + 1, p.col(i));
    p.add(kDownDown, i, p.columnCount - i + 1, p.col(i));
  }
  // Side lines are capped at rowCount so that no slot past the last row is used. A parameter1 of 0
  // or less adds none.
  const int32_t sideLines = std::min(p.parameter1, p.rowCount);
  for (int32_t i = 1; i <= sideLines; ++i) p.add(kRightLeft, i, i, p.col(0));
}

void forages(PatternContext& p) {
  const int32_t h = eightHalf(p.columnCount);
  // The colour index starts at 0 here, one below the index eight uses for the same arc.
  for (int32_t i = 1; i <= h; ++i) p.add(kUpUp, i, p.columnCount - i + 1, p.col(i - 1));
}

void screw(PatternContext& p) {
  // With 9 columns q is 2 and s is 1, giving arcs 1–4 and 5–8 and then 3–6. With 12 columns r is
  // 3, so q becomes 3 (arcs 1–4, 5–8, 9–12) and the second loop adds 3–6 and 7–10.
  int32_t q = truncDiv(p.columnCount - 1, 4);
  const int32_t r = truncMod(p.columnCount - 1, 4);
  if (r == 3) q += 1;
  const int32_t s = (r == 0 || r == 3) ? 1 : 0;
  for (int32_t i = 1; i <= q; ++i) {
    p.add(kUpUp, 4 * i - 3, 4 * i, p.col(0));
    p.add(kDownDown, 4 * i - 3, 4 * i, p.col(2));
  }
  for (int32_t i = 1; i <= q - s; ++i) {
    p.add(kUpUp, 4 * i - 1, 4 * i + 2, p.col(1));
    p.add(kDownDown, 4 * i - 1, 4 * i + 2, p.col(3));
  }
  const int32_t sideLines = std::min(p.columnCount, p.parameter1);
  for (int32_t i = 1; i <= sideLines; ++i) p.add(kRightLeft, i, i, p.col(4));
}

void spider(PatternContext& p) {
  // With 7 columns h is 3 and b is 1, so the up-down lines run 1–5, 2–6 and 3–7.
  const int32_t h = truncDiv(p.columnCount, 2);
  const int32_t b = truncMod(p.columnCount, 2);
  for (int32_t i = 1; i <= h; ++i) {
    p.add(kUpDown, i, h + i + b, p.col(0));
    p.add(kDownDown, i, h + b - i + 1, p.col(1));
    p.add(kUpUp, h + i, p.columnCount - i + 1, p.col(2));
  }
}

void buterfly(PatternContext& p) {
  const int32_t N = p.columnCount;
  // A negative p1 would give a negative step and ends outside the columns;
  // its size is taken as the density instead.
  int32_t a = std::abs(truncMod(p.parameter1, 9));
  // A parameter1 that is a multiple of 9, including 0, falls back to a density of 4.
  if (a == 0) a = 4;
  const int32_t b = ceil2(N);
  // q counts the whole steps of a that fit in b: b = 10 and a = 4 give q = 2.
  const int32_t q = truncDiv(b, a);
  for (int32_t j = 1; j <= q; ++j) {
    p.add(kUpDown, j, a * j, p.col(0));
    p.add(kUpDown, N - j + 1, N - a * j + 1, p.col(1));
  }
  p.add(kUpDown, q + 1, b, p.col(2));
  p.add(kUpDown, N - q, b - truncMod(N, 2) + 1, p.col(2));
  // A parameter2 of 1 or more adds up arcs for the indices from q + 2 to b.
  if (p.parameter2 >= 1) {
    for (int32_t i = q + 2; i <= b; ++i) p.add(kUpUp, i, N - i + 1, p.col(3));
  }
}

void labyrinth(PatternContext& p) {
  const int32_t N = p.columnCount;
  // b is 10% of the columns, rounded toward zero. It is computed in 64 bits so 10 * N cannot
  // overflow. 45 columns give b = 4, q = 11, c = 16 and e = 15.
  const auto b = static_cast<int32_t>((10LL * N) / 100);
  const int32_t q = truncDiv(N, 4);
  const int32_t c = b + q + 1;
  const int32_t e = N - 2 * b - 2 * q;
  const int32_t n = ceil2(q + e);
  // With 45 columns, columns 5..15 go up-right to slots 1..11, and columns 31..41 go down-left to
  // the same slots.
  for (int32_t i = 1; i <= q; ++i) {
    p.add(kUpRight, b + i, i, p.col(0));
    p.add(kDownLeft, b + q + e + i, i, p.col(1));
  }
  for (int32_t i = 1; i <= n; ++i) {
    p.add(kUpUp, c + i - 1, N - b - i + 1, p.col(2));
    p.add(kDownDown, b + i, b + q + e - i + 1, p.col(3));
  }
}

void chains(PatternContext& p) {
  const int32_t N = p.columnCount;
  // With 6 columns h is 3: the up arcs are 1–4, 2–5 and 3–6, and the down arcs are 6–3, 5–2 and
  // 4–1.
  const int32_t h = truncDiv(N, 2);
  for (int32_t i = 1; i <= h; ++i) {
    p.add(kUpUp, i, i + h, p.col(0));
    p.add(kDownDown, N - i + 1, h - i + 1, p.col(1));
  }
  const int32_t sideLines = std::min(N, p.parameter1);
  // A parameter1 of 0 or less adds no side lines.
  for (int32_t j = 1; j <= sideLines; ++j) p.add(kRightLeft, j, j, p.col(2));
}

}  // namespace zefrin::patterns
