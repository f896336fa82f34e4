/*
 * Reads palette text and maps colours to palette entries. readPaletteText refuses oversize or
 * binary text first, then keeps lines of exactly three space-separated fields as entries, stopping
 * at the first bad field or at the entry limit. A Palette is built only when at least one entry
 * was read.
 */
#include "imaging/palette.h"

#include <cstdlib>

namespace zefrin {

// Compares by |dr| + |dg| + |db|: with entries (0,0,0) and (10,10,10), colour (4,4,4) is 12 from
// the first and 18 from the second, so 1 is returned.
int32_t Palette::closestIndex(int32_t red, int32_t green, int32_t blue) const {
  // Every entry is at most 765 away, so starting above that always finds one
  // (a palette of white alone still maps black to white).
  int32_t best = 766;
  int32_t bestIndex = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const PaletteEntry& e = entries_[i];
    const int32_t distance = std::abs(e.red - red) + std::abs(e.green - green) + std::abs(e.blue - blue);
    // An exact match ends the scan early; numbers are position + 1 to agree with entry(), and a
    // strict < below keeps the earliest of equally close entries.
    if (distance == 0) return static_cast<int32_t>(i) + 1;
    if (distance < best) {
      best = distance;
      bestIndex = static_cast<int32_t>(i) + 1;
    }
  }
  return bestIndex;
}

namespace {

// Any control byte other than CR, LF or tab counts as binary; bytes from 0x80 up pass, so
// non-ASCII text is not refused here.
bool looksBinary(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 && c != '\r' && c != '\n' && c != '\t') return true;
  return false;
}

// A field of an entry line: 1 to 3 decimal digits worth 0..255.
bool readChannel(std::string_view field, uint8_t& value) {
  // Three digits cap the number at 999 before the range test, so it cannot overflow; signs and
  // spaces fail the digit test, while leading zeros pass: "007" is 7.
  if (field.empty() || field.size() > 3) return false;
  int32_t number = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  if (number > 255) return false;
  value = static_cast<uint8_t>(number);
  return true;
}

}  // namespace

PaletteReading readPaletteText(std::string_view text) {
  PaletteReading reading;
  if (text.size() > kMaxPaletteFileBytes) {
    reading.error = "The file is too large to be a palette.";
    return reading;
  }
  if (looksBinary(text)) {
    reading.error = "The file is not a palette: it holds binary data.";
    return reading;
  }
  std::vector<PaletteEntry> entries;
  int32_t lineNumber = 0;
  size_t lineStart = 0;
  while (lineStart < text.size()) {
    ++lineNumber;
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Exactly three fields split on single spaces make an entry.
    const size_t first = line.find(' ');
    if (first == std::string_view::npos) continue;
    const size_t second = line.find(' ', first + 1);
    // Fewer or more than two spaces means the line is skipped. A leading or trailing space still
    // makes three fields, one of them empty, and readChannel refuses that.
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) continue;
    const std::string_view fields[3] = {line.substr(0, first), line.substr(first + 1, second - first - 1),
                                        line.substr(second + 1)};
    PaletteEntry entry;
    uint8_t* channels[3] = {&entry.red, &entry.green, &entry.blue};
    for (int i = 0; i < 3; ++i) {
      if (!readChannel(fields[i], *channels[i])) {
        reading.error = "Line " + std::to_string(lineNumber) + " of the palette: \"" + std::string(fields[i]) +
                        "\" is not a number from 0 to 255.";
        return reading;
      }
    }
    if (static_cast<int32_t>(entries.size()) >= kMaxPaletteEntries) {
      reading.error = "The palette holds more than " + std::to_string(kMaxPaletteEntries) + " colours.";
      return reading;
    }
    entries.push_back(entry);
  }
  if (entries.empty()) {
    reading.error = "The file holds no palette colours (lines of three numbers from 0 to 255).";
    return reading;
  }
  reading.palette = Palette(std::move(entries));
  return reading;
}

}  // namespace zefrin
