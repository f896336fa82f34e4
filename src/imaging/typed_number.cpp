#include "imaging/typed_number.h"

#include <string>

#include "platform/numbers.h"

namespace zefrin {

std::optional<double> typedNumber(std::string_view text) {
  std::string number(text);
  // A decimal comma, as many locales type it, reads like a point.
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  size_t pos = number.find_first_not_of(" \t");
  if (pos == std::string::npos) return std::nullopt;
  if (number[pos] == '-' || number[pos] == '+') ++pos;
  if (pos < number.size() && number[pos] == '.') ++pos;
  if (pos >= number.size() || number[pos] < '0' || number[pos] > '9') return std::nullopt;
  return leadingNumber(number);
}

}  // namespace zefrin
