// What the Colours dialog decides without widgets: the piece lengths of the
// "Length" bar, the swatch row's size and scrolling, and which typed counts
// it accepts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zefrin {

// Pixels of one colour piece at each "Length" bar position 0..10.
inline constexpr std::array<int32_t, 11> kPieceLengths{3, 6, 12, 25, 50, 100, 150, 200, 300, 450, 700};

// The bar position of a piece length; nullopt for a length not in the table.
std::optional<int32_t> pieceLengthPosition(int32_t length);
// The piece length at a bar position (clamped to 0..10).
int32_t pieceLengthAt(int32_t position);

// The swatch row: at most 35 swatches, scrolled by a slider over the rest.
struct SwatchRow {
  static constexpr int32_t kMaxSwatches = 35;

  int32_t count = 8;   // colours in the set
  int32_t offset = 0;  // set index of the first swatch

  int32_t shown() const { return count < kMaxSwatches ? count : kMaxSwatches; }
  bool scrolls() const { return count > kMaxSwatches; }
  int32_t scrollMaximum() const { return scrolls() ? count - kMaxSwatches : 0; }
  // The set index under swatch i.
  int32_t indexOf(int32_t swatch) const { return offset + swatch; }

  // A whole new set: back to the start.
  void replaced(int32_t newCount);
  void inserted() { ++count; }
  // One colour fewer: a row that no longer scrolls starts again at 0,
  // otherwise it moves back by one so the row stays filled.
  void removed();
};

// True when the text is a whole number the count boxes can take: optional
// blanks and digits only (a count has no sign and no fraction).
bool isCountText(std::string_view text);

}  // namespace zefrin
