// What the Sizes dialog decides without its widgets: the items of its two
// time lists, which item a stored value selects, and the centre read-outs.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zefrin {

// Seconds per drawn segment ("Speed of realization of a line").
inline constexpr std::array<float, 7> kSegmentPauses{0.0f, 0.001f, 0.002f, 0.004f, 0.01f, 0.05f, 0.1f};
// Seconds per drawn line ("Duration of a pause between realization of lines").
inline constexpr std::array<float, 4> kLinePauses{0.0f, 0.1f, 0.4f, 1.0f};

// The position of the item equal to a stored value; none when no item is,
// and the list then keeps whatever it had selected.
template <size_t N>
std::optional<int> pauseItemFor(const std::array<float, N>& items, float value) {
  for (size_t i = 0; i < N; ++i) {
    if (items[i] == value) return static_cast<int>(i);
  }
  return std::nullopt;
}

// "Selection centre": the offset box plus half the width box (rounded, then
// halved toward zero), both read with the leading-number rule.
double selectionCentre(std::string_view offsetText, std::string_view sizeText);

}  // namespace zefrin
