// A palette read from a palette file (".pal"): plain text, one colour a line.
// A line that splits on single spaces into exactly three fields is an entry,
// red, green and blue as decimal numbers 0..255; every other line (a format
// tag, a version, a count, an empty line, a line with double spaces) is
// skipped. Entries are numbered from 1 in file order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zefrin {

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const PaletteEntry&) const = default;
};

// Largest palette file read: far above any real palette (a few kilobytes),
// small enough that a wrong file is refused at once.
inline constexpr size_t kMaxPaletteFileBytes = size_t{1} << 20;
// Most entries a palette may hold.
inline constexpr int32_t kMaxPaletteEntries = 65536;

class Palette {
 public:
  Palette() = default;
  explicit Palette(std::vector<PaletteEntry> entries) : entries_(std::move(entries)) {}

  int32_t count() const { return static_cast<int32_t>(entries_.size()); }
  // Entry 1..count.
  const PaletteEntry& entry(int32_t index) const { return entries_[static_cast<size_t>(index - 1)]; }

  // The number of the entry to use for a colour: an exact match at once,
  // else the first entry with the smallest |dr| + |dg| + |db| below 765; 0
  // when there is none.
  int32_t closestIndex(int32_t red, int32_t green, int32_t blue) const;

 private:
  std::vector<PaletteEntry> entries_;
};

// A palette file's text read into a palette, or the reason it cannot be used.
struct PaletteReading {
  Palette palette;
  std::string error;  // empty when the palette can be used
  bool ok() const { return error.empty(); }
};

// Reads the text of a palette file. Refused, with a message naming the line
// where it applies: text that is not a palette (NUL bytes or other binary
// content), more than kMaxPaletteFileBytes, a three-field line whose field is
// not a whole number 0..255, more than kMaxPaletteEntries entries, and a file
// with no entry at all.
PaletteReading readPaletteText(std::string_view text);

}  // namespace zefrin
