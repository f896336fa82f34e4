/*
 * Turns dialog text-box entries into checked numbers or the message to show: wholeNumber
 * normalises and parses one entry, the check functions apply range limits to its result, and
 * sizeForPercent and proportionalSide derive sizes.
 */
#include "imaging/processing_entries.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "imaging/pixel_buffer.h"
#include "platform/numbers.h"

namespace zefrin {

std::optional<int32_t> wholeNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  std::string number(text.substr(0, i));
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      number += c;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      number += '.';
    } else {
      return std::nullopt;
    }
  }
  // A sign or a point alone, such as "-", has no digits and is refused.
  if (!digits) return std::nullopt;
  const double value = leadingNumber(number);
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return roundHalfEven(value);
}

std::variant<NewSize, std::string> checkNewSize(std::string_view widthText, std::string_view heightText) {
  const auto width = wholeNumber(widthText);
  const auto height = wholeNumber(heightText);
  // Both entries are parsed before any range check, so the not-a-number message wins; too small is
  // checked before too large.
  if (!width || !height) return std::string(kSizeNotNumberMessage);
  if (*width < kNewWidth.lowest() || *height < kNewHeight.lowest()) return kSizeTooSmallMessage;
  if (*width > kNewWidth.highest() || *height > kNewHeight.highest()) return kSizeTooLargeMessage;
  return NewSize{*width, *height};
}

std::variant<int32_t, std::string> checkResizePercent(std::string_view text) {
  const auto percent = wholeNumber(text);
  if (!percent) return std::string(kPercentNotNumberMessage);
  if (*percent < kNewSizePercent.lowest()) return kPercentTooSmallMessage;
  return *percent;
}

NewSize sizeForPercent(int32_t width, int32_t height, double percent) {
  return {roundHalfEven(width * percent / 100.0), roundHalfEven(percent / 100.0 * height)};
}

int32_t proportionalSide(int32_t typed, int32_t currentTyped, int32_t currentOther) {
  if (currentTyped == 0) return 0;
  // Widened to 64 bits so the product cannot overflow; division truncates, so typing 100 against
  // 640 x 480 gives 100 * 480 / 640 = 75.
  const int64_t side = int64_t{typed} * currentOther / currentTyped;
  if (side > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (side < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(side);
}

std::variant<int32_t, std::string> checkNoisePercent(std::string_view text) {
  const auto percent = wholeNumber(text);
  if (!percent || !kNoisePercent.contains(*percent)) return kNoisePercentMessage;
  return *percent;
}

}  // namespace zefrin
