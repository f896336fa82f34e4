/*
 * Maps each generation setting to its stored key and plain name in one constant table, and
 * converts between text and values through member pointers. findSettingField searches the table by
 * either name. setSettingField parses the text by the field's kind, writes it through that kind's
 * member pointer, and throws OptionError for an unknown name or a bad value. settingFieldText
 * formats the stored value the way files keep it. Every entry built here carries at most one
 * non-null member pointer, the one its kind reads; retired entries carry none.
 */
#include "cli/setting_fields.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "cli/option_error.h"
#include "cli/text_values.h"

namespace zefrin {

namespace {

using Kind = SettingField::Kind;

// Digits with an optional sign: a whole number, if perhaps out of range.
bool looksWhole(std::string_view text) {
  // A lone sign leaves the view empty, so "+" and "-" are not whole, while "007" and "-12" are.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The helpers fill SettingField in its member order (integer, real, small, dialogChoice, mode), so
// each sets only the pointer its kind reads and leaves the others null.
constexpr SettingField integer(std::string_view key, std::string_view name, int32_t GenerationSettings::*member) {
  return SettingField{key, name, Kind::Integer, member, nullptr, nullptr};
}
constexpr SettingField colour(std::string_view key, std::string_view name, int32_t GenerationSettings::*member) {
  return SettingField{key, name, Kind::Colour, member, nullptr, nullptr};
}
constexpr SettingField real(std::string_view key, std::string_view name, float GenerationSettings::*member) {
  return SettingField{key, name, Kind::Float, nullptr, member, nullptr};
}
constexpr SettingField small(std::string_view key, std::string_view name, int16_t GenerationSettings::*member) {
  return SettingField{key, name, Kind::Short, nullptr, nullptr, member};
}

// Four leading nulls are needed here because the mode pointer is the struct's last member.
constexpr SettingField mode(std::string_view key, std::string_view name, GenerationMode GenerationSettings::*member) {
  return SettingField{key, name, Kind::Mode, nullptr, nullptr, nullptr, nullptr, member};
}
// A retired field uses its key as its name too, so a lookup by either finds it; it has no member
// pointer because nothing is stored.
constexpr SettingField retired(std::string_view key) {
  return SettingField{key, key, Kind::Retired, nullptr, nullptr, nullptr};
}
// These pointers lead into ColoursDialogChoices rather than GenerationSettings, so setting them
// needs the dialog object.
constexpr SettingField choice(std::string_view key, std::string_view name, int32_t ColoursDialogChoices::*member) {
  return SettingField{key, name, Kind::DialogChoice, nullptr, nullptr, nullptr, member};
}

// The order matters. settingFields hands this order out as the record's order, and
// findSettingField returns the first entry that matches. std::array deduces its length from the
// entries, so adding a field needs no count.
constexpr std::array kFields = {
    integer("contup", "columnCount", &GenerationSettings::columnCount),
    integer("contleft", "rowCount", &GenerationSettings::rowCount),
    integer("numblines", "outlineCount", &GenerationSettings::outlineCount),
    retired("breakrun"),
    real("segpause", "segmentPauseSeconds", &GenerationSettings::segmentPauseSeconds),
    real("linepause", "linePauseSeconds", &GenerationSettings::linePauseSeconds),
    integer("linewidth", "lineWidth", &GenerationSettings::lineWidth),
    integer("drawmode", "rasterMode", &GenerationSettings::rasterMode),
    integer("linelength", "colourPieceLength", &GenerationSettings::colourPieceLength),
    integer("penstyle", "penStyle", &GenerationSettings::penStyle),
    integer("clearup", "clearBeforeRun", &GenerationSettings::clearBeforeRun),
    integer("chlinecol", "coloursAlongLine", &GenerationSettings::coloursAlongLine),
    choice("gradpick", "nextGradientEnd", &ColoursDialogChoices::nextGradientEnd),
    integer("linecolorfunc", "multicolourVariant", &GenerationSettings::multicolourVariant),
    colour("backcolor", "backgroundColour", &GenerationSettings::backgroundColour),
    choice("addmode", "clickAddsColours", &ColoursDialogChoices::clickAddsColours),
    choice("gradstyle", "gradientStyle", &ColoursDialogChoices::gradientStyle),
    integer("numcolors", "colourCount", &GenerationSettings::colourCount),
    colour("obvcolleft", "leftSideColour", &GenerationSettings::leftSideColour),
    colour("obvcolright", "rightSideColour", &GenerationSettings::rightSideColour),
    colour("obvcolup", "topSideColour", &GenerationSettings::topSideColour),
    colour("obvcoldown", "bottomSideColour", &GenerationSettings::bottomSideColour),
    integer("outlinewidth", "typedBorderWidth", &GenerationSettings::typedBorderWidth),
    integer("outlinewidthset", "borderWidthConfirmed", &GenerationSettings::borderWidthConfirmed),
    integer("outline", "borderChecked", &GenerationSettings::borderChecked),
    integer("chekoutll", "drawLeftSide", &GenerationSettings::drawLeftSide),
    integer("chekoutlr", "drawRightSide", &GenerationSettings::drawRightSide),
    integer("chekoutlu", "drawTopSide", &GenerationSettings::drawTopSide),
    integer("chekoutld", "drawBottomSide", &GenerationSettings::drawBottomSide),
    integer("outlinepercent", "innermostOutlinePercent", &GenerationSettings::innermostOutlinePercent),
    integer("obvgradien", "outlinesUseColourSet", &GenerationSettings::outlinesUseColourSet),
    integer("outlproportion", "equalOutlineSteps", &GenerationSettings::equalOutlineSteps),
    integer("outldirection", "innermostFirst", &GenerationSettings::innermostFirst),
    integer("imagewidth", "imageWidth", &GenerationSettings::imageWidth),
    integer("imageheight", "imageHeight", &GenerationSettings::imageHeight),
    integer("logicalX", "patternWidth", &GenerationSettings::patternWidth),
    integer("logicalY", "patternHeight", &GenerationSettings::patternHeight),
    integer("offsetlogicalX", "patternLeft", &GenerationSettings::patternLeft),
    integer("offsetlogicalY", "patternTop", &GenerationSettings::patternTop),
    integer("destort", "distortion", &GenerationSettings::distortion),
    mode("Operationmode", "mode", &GenerationSettings::mode),
    integer("funcs", "pattern", &GenerationSettings::pattern),
    integer("modeparam1", "patternParameter1", &GenerationSettings::patternParameter1),
    integer("modeparam2", "patternParameter2", &GenerationSettings::patternParameter2),
    integer("orientxy", "columnsLeftToRight", &GenerationSettings::columnsLeftToRight),
    integer("povorxy", "turn", &GenerationSettings::turn),
    integer("shapes", "firstShape", &GenerationSettings::firstShape),
    integer("shapes1", "secondShape", &GenerationSettings::secondShape),
    integer("shpparam1", "firstShapeParameter1", &GenerationSettings::firstShapeParameter1),
    integer("shpparam2", "firstShapeParameter2", &GenerationSettings::firstShapeParameter2),
    integer("shpparam3", "firstShapeParameter3", &GenerationSettings::firstShapeParameter3),
    integer("shpar1", "secondShapeParameter1", &GenerationSettings::secondShapeParameter1),
    integer("shpar2", "secondShapeParameter2", &GenerationSettings::secondShapeParameter2),
    integer("shpar3", "secondShapeParameter3", &GenerationSettings::secondShapeParameter3),
    integer("alpha", "rotationDegrees", &GenerationSettings::rotationDegrees),
    integer("prospect", "perspective", &GenerationSettings::perspective),
    integer("drawlines", "drawLines", &GenerationSettings::drawLines),
    integer("drawborder", "drawBorder", &GenerationSettings::drawBorder),
    integer("borderwidth", "borderWidth", &GenerationSettings::borderWidth),
    small("simpleborder", "simpleBorder", &GenerationSettings::simpleBorder),
};

// name is the text the caller gave, either key or plain name. For example, lineWidth with 12px
// gives: bad value for lineWidth: '12px' (expected a whole number).
[[noreturn]] void badValue(std::string_view name, std::string_view value, std::string_view expected) {
  throw OptionError("bad value for " + std::string(name) + ": " + quotedValue(value) + " (expected " +
                    std::string(expected) + ")");
}

// Any 32-bit whole number; the message says the range when the number was
// whole but too large.
int32_t wholeNumber(std::string_view name, std::string_view value) {
  // parseInt32's default range rejects anything outside int32; looksWhole only picks the message.
  // "3000000000" is all digits, so the range is shown, while "12px" or "1.5" just asks for a whole
  // number. An oversized hex value such as 0x100000000 also gets the short message, because
  // looksWhole stops at the x.
  const auto number = parseInt32(value);
  if (!number) badValue(name, value, looksWhole(value) ? "a whole number -2147483648..2147483647" : "a whole number");
  // badValue never returns, so number holds a value here.
  return *number;
}

}  // namespace

std::span<const SettingField> settingFields() { return kFields; }

const SettingField* findSettingField(std::string_view name) {
  for (const SettingField& field : kFields) {
    // Matching is exact and case-sensitive, and the scan is linear; the first entry whose key or
    // name matches wins.
    if (field.name == name || field.key == name) return &field;
  }
  return nullptr;
}

void setSettingField(GenerationSettings& settings, std::string_view name, std::string_view value) {
  // The local choices object still lets dialog choices be validated; whatever is parsed into it is
  // discarded on return.
  ColoursDialogChoices dropped;
  setSettingField(settings, dropped, name, value);
}

void setSettingField(GenerationSettings& settings, ColoursDialogChoices& dialog, std::string_view name,
                     std::string_view value) {
  const SettingField* field = findSettingField(name);
  if (field == nullptr) throw OptionError("unknown genset field " + quotedValue(name));
  switch (field->kind) {
    case Kind::Retired:
      // Retired values are still checked as 32-bit whole numbers, so a malformed entry fails, but
      // nothing is stored.
      if (!parseInt32(value)) badValue(name, value, "a whole number");
      return;
    // Any 32-bit whole number is cast to GenerationMode; it is not checked here against the mode's
    // named values.
    case Kind::Mode: settings.*(field->mode) = static_cast<GenerationMode>(wholeNumber(name, value)); return;
    case Kind::DialogChoice: dialog.*(field->dialogChoice) = wholeNumber(name, value); return;
    case Kind::Integer: settings.*(field->integer) = wholeNumber(name, value); return;
    case Kind::Colour: {
      auto number = parseColour(value);
      // parseColour is tried first (0xBBGGRR, #RRGGBB or 0..16777215). The fallback lets any other
      // int32, such as -1, through, since the stored field is a plain int32.
      if (!number) number = parseInt32(value);  // the record holds any 32-bit value
      if (!number) badValue(name, value, "a colour 0xBBGGRR or #RRGGBB");
      settings.*(field->integer) = *number;
      return;
    }
    case Kind::Float: {
      const auto number = parseFloat(value);
      if (!number) badValue(name, value, "a number");
      settings.*(field->real) = *number;
      return;
    }
    case Kind::Short: {
      // The value is limited to int16 before the cast, so 40000 is rejected rather than wrapped.
      const auto number = parseInt32(value, INT16_MIN, INT16_MAX);
      if (!number) badValue(name, value, "a whole number -32768..32767");
      settings.*(field->small) = static_cast<int16_t>(*number);
      return;
    }
  }
}

std::string settingFieldText(const GenerationSettings& settings, const ColoursDialogChoices& dialog,
                             const SettingField& field) {
  switch (field.kind) {
    case SettingField::Kind::Integer: return std::to_string(settings.*(field.integer));
    case SettingField::Kind::Colour: {
      char text[16];
      // The value is printed in hex, padded to six digits: 255 gives 0x0000FF. A value beyond 24
      // bits prints more digits, so -1 becomes 0xFFFFFFFF through the unsigned cast, and 16 bytes
      // hold that plus the terminator.
      std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(settings.*(field.integer)));
      return text;
    }
    case SettingField::Kind::Float: {
      // Nine significant digits read back as the same float.
      char text[32];
      // For example, 0.1f prints as 0.100000001.
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(settings.*(field.real)));
      return text;
    }
    case SettingField::Kind::Short: return std::to_string(settings.*(field.small));
    // Retired fields always write 0, which setSettingField reads back and drops.
    case SettingField::Kind::Retired: return "0";
    case SettingField::Kind::DialogChoice: return std::to_string(dialog.*(field.dialogChoice));
    // Mode is written as its underlying number, so setSettingField can read it back through
    // wholeNumber.
    case SettingField::Kind::Mode: return std::to_string(static_cast<int32_t>(settings.*(field.mode)));
  }
  // Reached only when kind holds a value outside the seven enumerators, since every case returns.
  return {};
}

}  // namespace zefrin
