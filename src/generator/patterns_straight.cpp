// Patterns made of straight strokes: across the shape (class 7), between
// the side slots (class 8) and from the columns to the sides (classes 1-4).
#include <algorithm>

#include "generator/patterns_context.h"
#include "shapes/connection_class.h"

namespace zefrin::patterns {

// One side-to-side stroke per row slot, slot i in colour i - 1, cycling when the rows outnumber
// the colours.
void horizontal(PatternContext& p) {
  for (int32_t i = 1; i <= p.rowCount; ++i) p.add(kRightLeft, i, i, p.col(i - 1));
}

void vertical(PatternContext& p) {
  // p1 and p2 are the percentages of columns filled from the left and from
  // the right; the columns in between stay empty.
  const int32_t a = roundHalfEven(static_cast<double>(p.parameter1) * p.columnCount / 100.0);
  // For 10 columns, p1 = 30 and p2 = 20: a = 3 and b = round(8.0) = 8, so columns 1-3 and 9-10 are
  // drawn and 4-8 stay empty.
  const int32_t b = roundHalfEven((100.0 - p.parameter2) * p.columnCount / 100.0);
  for (int32_t i = 1; i <= p.columnCount; ++i) {
    // When a >= b, as when p1 + p2 reach 100, no column is skipped.
    if (a < i && i <= b) continue;
    p.add(kUpDown, i, i, p.col(i - 1));
  }
}

void diagonal(PatternContext& p) {
  const int32_t N = p.columnCount;
  // Variants 1..4: per column i one connection of the first class and one of
  // the second, at column i or N - i + 1, both in colour i - 1.
  struct CornerPair {
    ConnectionClass firstClass;
    bool firstFromTheRight;
    ConnectionClass secondClass;
  };
  static constexpr CornerPair kCornerPairs[] = {{kUpRight, false, kDownLeft},
                                                {kUpRight, true, kDownLeft},
                                                {kUpLeft, false, kDownRight},
                                                {kUpLeft, true, kDownRight}};
  // p1 picks the variant; any value outside 1..6 adds nothing.
  switch (p.parameter1) {
    case 1:
    case 2:
    case 3:
    case 4: {
      const CornerPair& pair = kCornerPairs[p.parameter1 - 1];
      for (int32_t i = 1; i <= N; ++i) {
        const int32_t first = pair.firstFromTheRight ? N - i + 1 : i;
        p.add(pair.firstClass, first, first, p.col(i - 1));
        p.add(pair.secondClass, N - i + 1, N - i + 1, p.col(i - 1));
      }
      break;
    }
    case 5: {
      // h is half of N - 1, rounded half to even: 6 columns give 2.5 → 2 and 8 give 3.5 → 4.
      // Column j meets column h + j.
      const int32_t h = roundHalfEven((N - 1) / 2.0);
      for (int32_t j = 1; j <= h; ++j) {
        p.add(kUpDown, j, h + j, p.col(0));
        p.add(kDownLeft, j, j, p.col(1));
        p.add(kUpRight, h + j, j, p.col(2));
      }
      break;
    }
    case 6: {
      const int32_t h = roundHalfEven((N - 1) / 2.0);
      for (int32_t j = 1; j <= h; ++j) {
        p.add(kUpDown, h + j, j, p.col(0));
        p.add(kUpLeft, j, j, p.col(1));
        p.add(kDownRight, h + j, j, p.col(2));
      }
      break;
    }
    default: break;
  }
}

void corner(PatternContext& p) {
  for (int32_t i = 1; i <= p.columnCount; ++i) p.add(kUpRight, i, i, p.col(i - 1));
}

void baloon(PatternContext& p) {
  // With 7 columns h = 3: columns 1-3 up join columns 4-6 down, and column 7 is left out.
  const int32_t h = truncDiv(p.columnCount, 2);
  for (int32_t i = 1; i <= h; ++i) p.add(kUpDown, i, i + h, p.col(i - 1));
}

void net(PatternContext& p) {
  for (int32_t i = 1; i <= p.columnCount; ++i) p.add(kUpDown, i, i, p.col(0));
  for (int32_t i = 1; i <= p.rowCount; ++i) p.add(kRightLeft, i, i, p.col(1));
}

void iks(PatternContext& p) {
  const int32_t h = truncDiv(p.columnCount, 2);
  const Colour second = p.colourCount() > 1 ? p.col(1) : p.col(0);
  // Each pair crosses: i to h + i in the first colour, and h + i to i in the second.
  for (int32_t i = 1; i <= h; ++i) {
    p.add(kUpDown, i, h + i, p.col(0));
    p.add(kUpDown, h + i, i, second);
  }
}

void propeller(PatternContext& p) {
  // Column i joins its mirror N - i + 1; for an odd N the middle column joins itself.
  for (int32_t i = 1; i <= p.columnCount; ++i) p.add(kUpDown, i, p.columnCount - i + 1, p.col(i - 1));
}

void bouquet(PatternContext& p) {
  for (int32_t i = 1; i <= p.columnCount; ++i) {
    // A p2 below 1 colours each column's pair by column; otherwise up strokes take colour 0 and
    // down strokes colour 1.
    const Colour x = p.parameter2 < 1 ? p.col(i - 1) : p.col(0);
    const Colour y = p.parameter2 < 1 ? p.col(i - 1) : p.col(1);
    p.add(kUpRight, i, i, x);
    p.add(kDownRight, i, i, y);
  }
  // Side lines are capped at the row count; a p1 of 0 or less gives none.
  const int32_t sideLines = std::min(p.rowCount, p.parameter1);
  for (int32_t j = 1; j <= sideLines; ++j) p.add(kRightLeft, j, j, p.col(2));
}

void turn(PatternContext& p) {
  // The loop runs q + 1 times from i = 0: 5 columns give q = 2, and up strokes from columns 1, 2
  // and 3 to side slots 5, 4 and 3.
  const int32_t q = roundHalfEven((p.columnCount - 1) / 2.0);
  for (int32_t i = 0; i <= q; ++i) {
    p.add(kUpLeft, i + 1, p.columnCount - i, p.col(0));
    p.add(kDownRight, p.columnCount - i, i + 1, p.col(1));
  }
}

void crossing(PatternContext& p) {
  const int32_t N = p.columnCount;
  const int32_t h = truncDiv(N, 2);
  // Up strokes reach side slots 1..h, and down strokes reach slots h + 1..2h.
  for (int32_t i = 1; i <= h; ++i) {
    p.add(kUpRight, i, i, p.col(0));
    p.add(kUpLeft, N - i, i, p.col(1));
    p.add(kDownRight, i, i + h, p.col(2));
    p.add(kDownLeft, N - i, i + h, p.col(3));
  }
}

}  // namespace zefrin::patterns
