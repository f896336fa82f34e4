// What the image-processing dialogs accept from their text boxes, decided
// without widgets: sizes and percentages must be whole positive numbers, and
// a refusal comes with the message the dialog shows (the dialog then stays
// open and nothing changes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "imaging/image_operation_descriptions.h"

namespace zefrin {

// The whole text as a number: blanks around it, a sign, digits and at most
// one decimal point ('.' or the locale's ','), rounded half to even. Nothing
// for an empty text, text around the number, or a number beyond 32 bits.
std::optional<int32_t> wholeNumber(std::string_view text);

struct NewSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const NewSize&) const = default;
};

// The messages name the ranges of the operations' descriptions.
inline constexpr const char* kSizeNotNumberMessage =
    "Please enter the width and the height as whole numbers of pixels.";
inline const std::string kSizeTooSmallMessage =
    "The width and the height must be at least " + numberText(kNewWidth.minimum) + " pixel.";
inline const std::string kSizeTooLargeMessage =
    "The width and the height can be at most " + numberText(kNewWidth.maximum) + " pixels.";
inline constexpr const char* kPercentNotNumberMessage = "Please enter the percentage as a whole number.";
inline const std::string kPercentTooSmallMessage =
    "The percentage must be greater than " + numberText(kNewSizePercent.minimum - 1) + ".";
inline const std::string kNoisePercentMessage = "Please enter a percentage from " + numberText(kNoisePercent.minimum) +
                                                " to " + numberText(kNoisePercent.maximum) + ".";
inline constexpr const char* kCombineEntriesMessage = "Error in entries.";

// The resize dialog's two boxes on OK, within kNewWidth's and kNewHeight's ranges.
std::variant<NewSize, std::string> checkNewSize(std::string_view widthText, std::string_view heightText);

// The resize dialog's "Percent:" box: a whole percentage of at least kNewSizePercent's minimum.
std::variant<int32_t, std::string> checkResizePercent(std::string_view text);

// The sizes a percentage gives: round(width * p / 100) by round(p / 100 *
// height), halves to even.
NewSize sizeForPercent(int32_t width, int32_t height, double percent);

// "Keep proportions": the other side for a typed side, other * typed /
// this, integer division (0 when the current side is 0).
int32_t proportionalSide(int32_t typed, int32_t currentTyped, int32_t currentOther);

// The noise dialog's "Percent:" box, within kNoisePercent's range.
std::variant<int32_t, std::string> checkNoisePercent(std::string_view text);

}  // namespace zefrin
