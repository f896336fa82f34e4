/*
 * Parses command-line text into whole numbers, floats and colours on an all-or-nothing basis, and
 * supplies the splitting, quoting and case-folding helpers that option parsers use. parseInt32 and
 * parseColour are built on parseWholeNumber, so they share its sign and 0x rules.
 */
#include "cli/text_values.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zefrin {

std::optional<int64_t> parseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  // The 0x prefix is taken only when something follows it, so "0x" stays decimal and then fails at
  // the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // Texts such as "--5", "0x-5" or an empty one stop here before from_chars.
  if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Capping the magnitude at INT64_MAX keeps the negation from overflowing, so
  // -9223372036854775808 is refused.
  if (magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  const auto value = static_cast<int64_t>(magnitude);
  return negative ? -value : value;
}

std::optional<int32_t> parseInt32(std::string_view text, int64_t lo, int64_t hi) {
  const auto value = parseWholeNumber(text);
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return static_cast<int32_t>(*value);
}

std::optional<float> parseFloat(std::string_view text) {
  // from_chars accepts a leading minus but not a plus, hence the strip. isfinite then turns away
  // "inf" and "nan".
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<Colour> parseColour(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // For example, #FF8000 gives rgb(255, 128, 0).
    return rgb(static_cast<int32_t>(value >> 16), static_cast<int32_t>((value >> 8) & 0xFF),
               static_cast<int32_t>(value & 0xFF));
  }
  // Signs are refused, so -1 is not read as a colour; what remains must be decimal or 0x hex
  // within 24 bits.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) return std::nullopt;
  return parseInt32(text, 0, 0xFFFFFF);
}

std::vector<std::string_view> splitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The parts are views into text, so text must outlive them; "a," gives "a" and an empty
      // part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string quotedValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  const std::string_view shown = value.substr(0, kQuotedLength);
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += "'";
  if (shown.size() < value.size()) {
    // The ellipsis goes inside the closing quote, and the count is of raw bytes: a 100-byte value
    // shows 80 bytes, then ...', then (100 bytes).
    out.insert(out.size() - 1, "...");
    out += " (" + std::to_string(value.size()) + " bytes)";
  }
  return out;
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  // The unsigned char cast keeps bytes above 0x7F from reaching tolower as negative values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace zefrin
