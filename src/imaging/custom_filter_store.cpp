/*
 * Keeps numbered custom kernels in the settings store: a count and each name under the main key,
 * and each kernel's weight and hex text of its values under a key of its own. load joins
 * filterKey, two reads and decodeValues, and any missing piece gives nothing; store writes the
 * count, the name, the weight and the encodeValues text in that order. encodeValues and
 * decodeValues touch no store, and decoding gives back each encoded entry within -255..255.
 */
#include "imaging/custom_filter_store.h"

#include <algorithm>
#include <cstdlib>

namespace zefrin {

namespace {

// Each box takes a sign byte and a magnitude byte, then one closing byte.
constexpr int32_t kValueBytes = 2 * StoredKernel::kBoxes + 1;  // 99
// One magnitude byte per entry.
constexpr int32_t kLargestEntry = 255;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// -1 marks a character that is not a hex digit, so byteAt can reject the whole text.
int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

std::string filterName(int32_t number) { return "Filter" + std::to_string(number); }

}  // namespace

std::string CustomFilterStore::filterKey(int32_t number) {
  return std::string(kCustomFilterKey) + "\\" + filterName(number);
}

int32_t CustomFilterStore::count() const {
  // A stored negative count reads as 0, so names() lists nothing for it.
  return std::max(0, store_.readNumber(kCustomFilterKey, "CustomFilters").value_or(0));
}

std::vector<StoredFilterName> CustomFilterStore::names() const {
  std::vector<StoredFilterName> list;
  const int32_t n = count();
  for (int32_t i = 1; i <= n; ++i) {
    // Numbers start at 1, as filterName and filterKey expect.
    list.push_back({i, store_.readText(kCustomFilterKey, filterName(i)).value_or(std::string())});
  }
  return list;
}

std::string CustomFilterStore::encodeValues(const StoredKernel& kernel) {
  std::string text;
  text.reserve(2 * kValueBytes);
  // High nibble first: a byte of 200 becomes "C8".
  auto put = [&text](int32_t byte) {
    text += kHexDigits[(byte >> 4) & 15];
    text += kHexDigits[byte & 15];
  };
  for (int32_t value : kernel.boxes) {
    const int32_t limited = std::clamp(value, -kLargestEntry, kLargestEntry);
    // An entry of -7 is written as the bytes 1 and 7, so the text "0107".
    put(limited < 0 ? 1 : 0);
    put(std::abs(limited));
  }
  put(0);
  return text;
}

std::optional<std::array<int32_t, StoredKernel::kBoxes>> CustomFilterStore::decodeValues(const std::string& text) {
  // Exactly two hex digits per byte, 198 characters, or nothing.
  if (text.size() != 2 * kValueBytes) return std::nullopt;
  std::array<int32_t, StoredKernel::kBoxes> values{};
  auto byteAt = [&text](size_t i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
  };
  for (size_t i = 0; i < static_cast<size_t>(StoredKernel::kBoxes); ++i) {
    // byteAt counts bytes, so box i's sign byte 2i sits at characters 4i and 4i + 1.
    const int sign = byteAt(2 * i);
    const int magnitude = byteAt(2 * i + 1);
    if (sign < 0 || magnitude < 0) return std::nullopt;
    // Any nonzero sign byte, not just 1, makes the entry negative.
    values[i] = sign != 0 ? -magnitude : magnitude;
  }
  return values;
}

std::optional<StoredKernel> CustomFilterStore::load(int32_t number) const {
  const std::string key = filterKey(number);
  if (!store_.keyExists(key)) return std::nullopt;
  const auto weight = store_.readNumber(key, "Weight");
  const auto text = store_.readText(key, "Values");
  if (!weight || !text) return std::nullopt;
  const auto values = decodeValues(*text);
  if (!values) return std::nullopt;
  StoredKernel kernel;
  kernel.boxes = *values;
  kernel.weight = *weight;
  return kernel;
}

bool CustomFilterStore::store(int32_t number, const std::string& name, const StoredKernel& kernel) {
  const std::string key = filterKey(number);
  bool ok = store_.writeNumber(kCustomFilterKey, "CustomFilters", std::max(count(), number));
  // The write comes before && ok so every later write still runs after one fails.
  ok = store_.writeText(kCustomFilterKey, filterName(number), name) && ok;
  ok = store_.writeNumber(key, "Weight", kernel.weight) && ok;
  ok = store_.writeText(key, "Values", encodeValues(kernel)) && ok;
  return ok;
}

}  // namespace zefrin
