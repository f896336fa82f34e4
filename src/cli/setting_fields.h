// Every field of the generation settings by its name, so the command line
// can set any of them (--set NAME=VALUE) from one table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "settings/generation_settings.h"

namespace zefrin {

struct SettingField {
  enum class Kind { Integer, Float, Colour, Short };
  std::string_view name;  // exactly as in GenerationSettings
  Kind kind;
  int32_t GenerationSettings::*integer = nullptr;  // Integer and Colour
  float GenerationSettings::*real = nullptr;       // Float
  int16_t GenerationSettings::*small = nullptr;    // Short
};

// All fields, in the record's order.
std::span<const SettingField> settingFields();

// The field of that exact name (letter case counts), or null.
const SettingField* findSettingField(std::string_view name);

// Sets the field from its text: whole numbers (decimal or 0x hex) for
// integer fields, decimals for float fields, and for colour fields also
// #RRGGBB. Throws OptionError for an unknown name or a bad value.
void setSettingField(GenerationSettings& settings, std::string_view name, std::string_view value);

}  // namespace zefrin
