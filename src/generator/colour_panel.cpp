/*
 * Maps piece lengths to "Length" bar positions and back, keeps the swatch row's scroll offset
 * within range as colours change, and checks typed counts.
 */
#include "generator/colour_panel.h"

#include <algorithm>

namespace zefrin {

std::optional<int32_t> pieceLengthPosition(int32_t length) {
  const auto* found = std::find(kPieceLengths.begin(), kPieceLengths.end(), length);
  if (found == kPieceLengths.end()) return std::nullopt;
  return static_cast<int32_t>(found - kPieceLengths.begin());
}

// Position 10 is the last index of the 11-entry table.
int32_t pieceLengthAt(int32_t position) { return kPieceLengths[static_cast<size_t>(std::clamp(position, 0, 10))]; }

void SwatchRow::replaced(int32_t newCount) {
  count = newCount;
  offset = 0;
}

void SwatchRow::removed() {
  --count;
  if (!scrolls()) {
    offset = 0;
  } else if (offset > 0) {
    --offset;
  }
  // For example, 36 colours at offset 1 become 35 and no longer scroll, so the offset goes to 0.
  // 40 colours at offset 5 become 39 with offset 4, which is the new maximum.
  offset = std::min(offset, scrollMaximum());
}

bool isCountText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const size_t firstDigit = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  while (i < text.size() && text[i] == ' ') ++i;
  // At least one digit is needed, so an empty or all-blank text fails.
  return i == text.size() && i > firstDigit;
}

}  // namespace zefrin
