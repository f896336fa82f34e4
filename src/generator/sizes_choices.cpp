#include "generator/sizes_choices.h"

#include "platform/numbers.h"

namespace zefrin {

double selectionCentre(std::string_view offsetText, std::string_view sizeText) {
  return leadingNumber(offsetText) + truncDiv(leadingInteger(sizeText), 2);
}

}  // namespace zefrin
