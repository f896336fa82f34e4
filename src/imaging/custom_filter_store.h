// The user's named custom kernels in the per-user settings store, under
// "Software\Tessaly\Pixwright": "CustomFilters" counts them, "FilterN" names
// kernel N (from 1), and the key "Software\Tessaly\Pixwright\FilterN" holds
// its "Weight" and its "Values": 99 bytes, for box i = 0..48 byte 2i is 1 for
// a negative entry and byte 2i + 1 the magnitude, byte 98 is 0. The settings
// store keeps texts and numbers, so "Values" is written as 198 hex digits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/seams/settings_store.h"

namespace zefrin {

inline constexpr const char* kCustomFilterKey = "Software\\Tessaly\\Pixwright";

// One stored kernel as the dialog's grid shows it: box i (0..48) in row
// i / 7 and column i % 7, and the weight.
struct StoredKernel {
  static constexpr int32_t kBoxes = 49;
  std::array<int32_t, kBoxes> boxes{};
  int32_t weight = 1;
  bool operator==(const StoredKernel&) const = default;
};

struct StoredFilterName {
  int32_t number = 0;
  std::string name;
  bool operator==(const StoredFilterName&) const = default;
};

class CustomFilterStore {
 public:
  explicit CustomFilterStore(SettingsStore& store) : store_(store) {}

  // "CustomFilters", 0 when missing or negative.
  int32_t count() const;
  // Names 1..count; a missing name is listed as empty text so the numbers
  // stay those of the store.
  std::vector<StoredFilterName> names() const;
  // Kernel N, or nothing when its key is missing or its values are
  // unreadable.
  std::optional<StoredKernel> load(int32_t number) const;
  // Writes kernel N with its name. The count becomes N only when that is
  // larger, so storing over an earlier kernel keeps the later ones listed.
  // Entries are limited to -255..255 (the dialog refuses others first).
  // False when the store refused a write.
  bool store(int32_t number, const std::string& name, const StoredKernel& kernel);

  // The 99 bytes of "Values" as text, and back (nothing for malformed text).
  static std::string encodeValues(const StoredKernel& kernel);
  static std::optional<std::array<int32_t, StoredKernel::kBoxes>> decodeValues(const std::string& text);

 private:
  static std::string filterKey(int32_t number);
  SettingsStore& store_;
};

}  // namespace zefrin
