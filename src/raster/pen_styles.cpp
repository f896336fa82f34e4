/*
 * Builds the four dash patterns at compile time from alternating on/off run lengths and maps a pen
 * style to one of them, or to nullptr when that style draws solid.
 */
#include "raster/pen_styles.h"

#include <initializer_list>

namespace zefrin {

namespace {

// Builds the bits of a pattern from alternating on/off run lengths.
constexpr DashPattern fromRuns(std::initializer_list<int32_t> runs) {
  // The period starts at 0 and grows by one per pixel of the runs; for example {3, 3} sets bits
  // 0..2, giving onBits 7 and period 6.
  DashPattern pattern{0, 0};
  bool on = true;
  for (int32_t length : runs) {
    for (int32_t i = 0; i < length; ++i) {
      // Bit index equals the pixel's place in the period, so a period must stay under 32; each
      // pattern here totals 24.
      if (on) pattern.onBits |= 1u << pattern.period;
      ++pattern.period;
    }
    on = !on;
  }
  return pattern;
}

constexpr DashPattern kDashPattern = fromRuns({18, 6});
constexpr DashPattern kDotPattern = fromRuns({3, 3});
constexpr DashPattern kDashDotPattern = fromRuns({9, 6, 3, 6});
constexpr DashPattern kDashDotDotPattern = fromRuns({9, 3, 3, 3, 3, 3});

// Because each period divides kDashCycle, drawThin can keep the phase modulo 24 without moving any
// pattern.
static_assert(kDashCycle % kDashPattern.period == 0 && kDashCycle % kDotPattern.period == 0 &&
              kDashCycle % kDashDotPattern.period == 0 && kDashCycle % kDashDotDotPattern.period == 0);

}  // namespace

const DashPattern* dashPatternOf(int32_t penStyle) {
  switch (penStyle) {
    case pen_style::kDash: return &kDashPattern;
    case pen_style::kDot: return &kDotPattern;
    case pen_style::kDashDot: return &kDashDotPattern;
    case pen_style::kDashDotDot: return &kDashDotDotPattern;
    // Solid, null, inside-frame and unknown styles all land here; null lines are already skipped
    // in lineTo before this is asked.
    default: return nullptr;
  }
}

}  // namespace zefrin
