#include "cli/setting_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "cli/option_error.h"
#include "cli/text_values.h"

namespace zefrin {

namespace {

using Kind = SettingField::Kind;

// Digits with an optional sign: a whole number, if perhaps out of range.
bool looksWhole(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr SettingField integer(std::string_view name, int32_t GenerationSettings::*member) {
  return SettingField{name, Kind::Integer, member, nullptr, nullptr};
}
constexpr SettingField colour(std::string_view name, int32_t GenerationSettings::*member) {
  return SettingField{name, Kind::Colour, member, nullptr, nullptr};
}
constexpr SettingField real(std::string_view name, float GenerationSettings::*member) {
  return SettingField{name, Kind::Float, nullptr, member, nullptr};
}
constexpr SettingField small(std::string_view name, int16_t GenerationSettings::*member) {
  return SettingField{name, Kind::Short, nullptr, nullptr, member};
}

constexpr std::array kFields = {
    integer("contup", &GenerationSettings::columnCount),
    integer("contleft", &GenerationSettings::rowCount),
    integer("numblines", &GenerationSettings::outlineCount),
    integer("breakrun", &GenerationSettings::stopRequested),
    real("segpause", &GenerationSettings::segmentPauseSeconds),
    real("linepause", &GenerationSettings::linePauseSeconds),
    integer("linewidth", &GenerationSettings::lineWidth),
    integer("drawmode", &GenerationSettings::rasterMode),
    integer("linelength", &GenerationSettings::colourPieceLength),
    integer("penstyle", &GenerationSettings::penStyle),
    integer("clearup", &GenerationSettings::clearBeforeRun),
    integer("chlinecol", &GenerationSettings::coloursAlongLine),
    integer("gradpick", &GenerationSettings::nextGradientEnd),
    integer("linecolorfunc", &GenerationSettings::multicolourVariant),
    colour("backcolor", &GenerationSettings::backgroundColour),
    integer("addmode", &GenerationSettings::clickAddsColours),
    integer("gradstyle", &GenerationSettings::gradientStyle),
    integer("numcolors", &GenerationSettings::colourCount),
    colour("obvcolleft", &GenerationSettings::leftSideColour),
    colour("obvcolright", &GenerationSettings::rightSideColour),
    colour("obvcolup", &GenerationSettings::topSideColour),
    colour("obvcoldown", &GenerationSettings::bottomSideColour),
    integer("outlinewidth", &GenerationSettings::typedBorderWidth),
    integer("outlinewidthset", &GenerationSettings::borderWidthConfirmed),
    integer("outline", &GenerationSettings::borderChecked),
    integer("chekoutll", &GenerationSettings::drawLeftSide),
    integer("chekoutlr", &GenerationSettings::drawRightSide),
    integer("chekoutlu", &GenerationSettings::drawTopSide),
    integer("chekoutld", &GenerationSettings::drawBottomSide),
    integer("outlinepercent", &GenerationSettings::innermostOutlinePercent),
    integer("obvgradien", &GenerationSettings::outlinesUseColourSet),
    integer("outlproportion", &GenerationSettings::equalOutlineSteps),
    integer("outldirection", &GenerationSettings::innermostFirst),
    integer("imagewidth", &GenerationSettings::imageWidth),
    integer("imageheight", &GenerationSettings::imageHeight),
    integer("logicalX", &GenerationSettings::patternWidth),
    integer("logicalY", &GenerationSettings::patternHeight),
    integer("offsetlogicalX", &GenerationSettings::patternLeft),
    integer("offsetlogicalY", &GenerationSettings::patternTop),
    integer("destort", &GenerationSettings::distortion),
    integer("Operationmode", &GenerationSettings::mode),
    integer("funcs", &GenerationSettings::pattern),
    integer("modeparam1", &GenerationSettings::patternParameter1),
    integer("modeparam2", &GenerationSettings::patternParameter2),
    integer("orientxy", &GenerationSettings::columnsLeftToRight),
    integer("povorxy", &GenerationSettings::turn),
    integer("shapes", &GenerationSettings::firstShape),
    integer("shapes1", &GenerationSettings::secondShape),
    integer("shpparam1", &GenerationSettings::firstShapeParameter1),
    integer("shpparam2", &GenerationSettings::firstShapeParameter2),
    integer("shpparam3", &GenerationSettings::firstShapeParameter3),
    integer("shpar1", &GenerationSettings::secondShapeParameter1),
    integer("shpar2", &GenerationSettings::secondShapeParameter2),
    integer("shpar3", &GenerationSettings::secondShapeParameter3),
    integer("alpha", &GenerationSettings::rotationDegrees),
    integer("prospect", &GenerationSettings::perspective),
    integer("drawlines", &GenerationSettings::drawLines),
    integer("drawborder", &GenerationSettings::drawBorder),
    integer("borderwidth", &GenerationSettings::borderWidth),
    small("simpleborder", &GenerationSettings::simpleBorder),
};

[[noreturn]] void badValue(std::string_view name, std::string_view value, std::string_view expected) {
  throw OptionError("bad value for " + std::string(name) + ": " + quotedValue(value) + " (expected " +
                    std::string(expected) + ")");
}

}  // namespace

std::span<const SettingField> settingFields() { return kFields; }

const SettingField* findSettingField(std::string_view name) {
  for (const SettingField& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

void setSettingField(GenerationSettings& settings, std::string_view name, std::string_view value) {
  const SettingField* field = findSettingField(name);
  if (field == nullptr) throw OptionError("unknown genset field " + quotedValue(name));
  switch (field->kind) {
    case Kind::Integer: {
      const auto number = parseInt32(value);
      if (!number) {
        badValue(name, value, looksWhole(value) ? "a whole number -2147483648..2147483647" : "a whole number");
      }
      settings.*(field->integer) = *number;
      return;
    }
    case Kind::Colour: {
      auto number = parseColour(value);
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
      const auto number = parseInt32(value, INT16_MIN, INT16_MAX);
      if (!number) badValue(name, value, "a whole number -32768..32767");
      settings.*(field->small) = static_cast<int16_t>(*number);
      return;
    }
  }
}

}  // namespace zefrin
