// Every field of the generation settings under its two names, in the one
// table that reads and writes them: the stored key that settings files and
// recipes have always written (contup), and the plain name the code uses
// (columnCount). --set and the readers accept either; files are written
// with the stored keys, so older versions still read them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "settings/colours_dialog_choices.h"
#include "settings/generation_settings.h"

namespace zefrin {

struct SettingField {
  // Retired: a key that older files carry but that no longer sets anything
  // (breakrun, once the stop request of a run); written as 0, read as a
  // whole number and dropped.
  // DialogChoice: a whole number of the Colours dialog's choices.
  // Mode: the generation mode, stored as its number.
  enum class Kind { Integer, Float, Colour, Short, Retired, DialogChoice, Mode };
  std::string_view key;   // as stored in files and recipes
  std::string_view name;  // the field's plain name in GenerationSettings
  Kind kind;
  int32_t GenerationSettings::*integer = nullptr;  // Integer and Colour
  float GenerationSettings::*real = nullptr;       // Float
  int16_t GenerationSettings::*small = nullptr;    // Short
  int32_t ColoursDialogChoices::*dialogChoice = nullptr;  // DialogChoice
  GenerationMode GenerationSettings::*mode = nullptr;     // Mode
};

// All fields, in the record's order.
std::span<const SettingField> settingFields();

// The field of that exact key or plain name (letter case counts), or null.
const SettingField* findSettingField(std::string_view name);

// Sets the field from its text: whole numbers (decimal or 0x hex) for
// integer fields, decimals for float fields, and for colour fields also
// #RRGGBB. Throws OptionError for an unknown name or a bad value. The
// Colours dialog's choices go into `dialog`; without one they are checked
// and dropped.
void setSettingField(GenerationSettings& settings, ColoursDialogChoices& dialog, std::string_view name,
                     std::string_view value);
void setSettingField(GenerationSettings& settings, std::string_view name, std::string_view value);

// The field's value as files store it.
std::string settingFieldText(const GenerationSettings& settings, const ColoursDialogChoices& dialog,
                             const SettingField& field);

}  // namespace zefrin
