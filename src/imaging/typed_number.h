// Whether a tool window's box holds a number at all. Boxes are read with the
// leading-number rule, where a text without a number reads as 0; the tool
// windows refuse such a text instead of working with a 0 nobody typed.
#pragma once

#include <optional>
#include <string_view>

namespace zefrin {

// The number at the start of the text (optional blanks, a sign, digits with
// a decimal point or comma), or nullopt when the text does not start with one.
std::optional<double> typedNumber(std::string_view text);

}  // namespace zefrin
