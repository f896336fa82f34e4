// What the Sizes dialog decides without its widgets: the items of its two
// time lists, which item a stored value selects, the centre read-outs and
// which sizes it refuses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/memory_budget.h"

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

// Why a picture cannot have this size, if it cannot: at least one pixel each
// way, and no more than the budget allows.
std::optional<std::string> imageSizeProblem(int32_t width, int32_t height, const MemoryBudget& budget);
// Why a selection cannot have this size: at least one pixel each way (its
// upper bound is the dialog box's).
std::optional<std::string> selectionSizeProblem(int32_t width, int32_t height);

}  // namespace zefrin
