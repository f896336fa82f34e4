// The number at the start of a typed text, as dialog boxes read it, and the
// whole-text numbers of the command line. Besides not crashing: the reading
// is never NaN, and a letter typed after the text does not change it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/text_values.h"
#include "platform/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double number = zefrin::leadingNumber(text);
  if (std::isnan(number)) std::abort();
  const double followed = zefrin::leadingNumber(std::string(text) + "x");
  if (!(followed == number)) std::abort();
  (void)zefrin::leadingInteger(text);
  (void)zefrin::parseWholeNumber(text);
  (void)zefrin::parseInt32(text);
  (void)zefrin::parseFloat(text);
  (void)zefrin::parseColour(text);
  return 0;
}
