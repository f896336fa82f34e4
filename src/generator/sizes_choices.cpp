/*
 * Turns the Sizes fields into numbers and checks entered sizes, returning a message for the first
 * problem found, or nothing when the size is accepted.
 */
#include "generator/sizes_choices.h"

#include "platform/numbers.h"

namespace zefrin {

double selectionCentre(std::string_view offsetText, std::string_view sizeText) {
  // The size is halved with truncation: a size of 7 adds 3 to the offset.
  return leadingNumber(offsetText) + truncDiv(leadingInteger(sizeText), 2);
}

namespace {

std::string sizeText(int32_t width, int32_t height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

std::optional<std::string> imageSizeProblem(int32_t width, int32_t height, const MemoryBudget& budget) {
  if (width < 1 || height < 1) {
    return "The image width and height must be at least 1 pixel (" + sizeText(width, height) + " was entered).";
  }
  // The memory budget is asked only after both sides pass; an empty refusal means it accepts the
  // size.
  if (std::string refusal = budget.refusal(width, height, "The picture"); !refusal.empty()) return refusal;
  return std::nullopt;
}

std::optional<std::string> selectionSizeProblem(int32_t width, int32_t height) {
  if (width < 1 || height < 1) {
    return "The selection width and height must be at least 1 pixel (" + sizeText(width, height) + " was entered).";
  }
  return std::nullopt;
}

}  // namespace zefrin
