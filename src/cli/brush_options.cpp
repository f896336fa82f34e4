/*
 * Turns a brush option's text into a BrushOption and lays a BrushOption over a brush slot.
 * parseBrushOption reads comma-separated KEY=VALUE pairs and sets only the fields named, so a
 * later pair or a repeated option overrides earlier values and keeps the rest. applyBrushOption
 * copies each set field into the slot and resolves a texture against the given file list, by
 * position or by file name or stem. Names are matched regardless of ASCII letter case, and a bare
 * number is taken as a position in the name list.
 */
#include "cli/brush_options.h"

#include <algorithm>
#include <array>
#include <span>

#include "cli/option_error.h"
#include "cli/text_values.h"
#include "shapes/hatch_styles.h"

namespace zefrin {

namespace {

// A name from the list (any letter case) or its position.
std::optional<int32_t> nameOrNumber(std::string_view text, std::span<const std::string_view> names) {
  // A name match wins. Otherwise the text must be a number from 0 to size-1, so for kBrushTypes
  // "Hatch" and "1" both give 1, while "5" gives no value.
  const std::string wanted = lowerAscii(text);
  for (size_t i = 0; i < names.size(); ++i) {
    if (lowerAscii(names[i]) == wanted) return static_cast<int32_t>(i);
  }
  return parseInt32(text, 0, static_cast<int64_t>(names.size()) - 1);
}

constexpr std::array<std::string_view, 5> kBrushTypes{"solid", "hatch", "texture", "pathgradient", "lineargradient"};
constexpr std::array<std::string_view, 4> kGradientModes{"horizontal", "vertical", "forwarddiagonal",
                                                         "backwarddiagonal"};

// The names are in hatchStyles() order, so a number picks the same style as the name at that
// position.
std::vector<std::string_view> hatchNames() {
  std::vector<std::string_view> names;
  for (const HatchStyle& style : hatchStyles()) names.push_back(style.name);
  return names;
}

// Drops the last extension, so "Wood.Grain.PNG" gives "wood.grain". A name without a dot is kept
// whole, since find_last_of then returns npos.
std::string lowerStem(const std::string& file) {
  return lowerAscii(std::string_view(file).substr(0, file.find_last_of('.')));
}

}  // namespace

void parseBrushOption(std::string_view option, std::string_view text, bool allowWidth, BrushOption& into) {
  const std::string name(option);
  for (std::string_view pair : splitText(text, ',')) {
    const size_t equals = pair.find('=');
    const std::string key = lowerAscii(pair.substr(0, equals));
    // A pair with no '=' gets an empty value, which the check below rejects along with "key=".
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    // bad only builds the error, so each branch can throw it with its own expected text.
    auto bad = [&](const std::string& expected) {
      return OptionError("bad " + name + " " + key + " '" + std::string(value) + "' (expected " + expected + ")");
    };
    if (equals == std::string_view::npos || value.empty()) {
      throw OptionError(
          "bad " + name + " '" + std::string(pair) +
          "' (expected KEY=VALUE pairs: type, start, end, startalpha, endalpha, gradient, hatch, gamma, texture" +
          (allowWidth ? ", width)" : ")"));
    }
    if (key == "type") {
      into.type = nameOrNumber(value, kBrushTypes);
      if (!into.type) throw bad("solid, hatch, texture, pathgradient, lineargradient or 0..4");
    } else if (key == "start" || key == "end") {
      const std::optional<Colour> colour = parseColour(value);
      if (!colour) throw bad("0xBBGGRR or #RRGGBB");
      (key == "start" ? into.start : into.end) = argbFromColour(*colour);
    } else if (key == "gradient") {
      into.gradient = nameOrNumber(value, kGradientModes);
      if (!into.gradient) throw bad("horizontal, vertical, forwarddiagonal, backwarddiagonal or 0..3");
    } else if (key == "hatch") {
      const std::vector<std::string_view> names = hatchNames();
      into.hatch = nameOrNumber(value, names);
      if (!into.hatch) throw bad("a hatch style name such as SmallGrid, or 0..52");
    } else if (key == "texture") {
      into.texture = std::string(value);
    } else if (key == "startalpha" || key == "endalpha") {
      const std::optional<int32_t> alpha = parseInt32(value, 0, 255);
      if (!alpha) throw bad("an opacity 0..255");
      (key == "startalpha" ? into.startAlpha : into.endAlpha) = *alpha;
    } else if (key == "gamma") {
      // Only the exact texts 0 and 1 are taken; "true" or "01" are rejected.
      if (value != "0" && value != "1") throw bad("0 or 1");
      into.gamma = value == "1";
    } else if (key == "width" && allowWidth) {
      into.width = parseInt32(value, 0, 32767);
      if (!into.width) throw bad("a pen width 0..32767");
    } else {
      throw OptionError("unknown " + name + " key '" + key +
                        "' (use type, start, end, startalpha, endalpha, gradient, hatch, gamma, texture" +
                        (allowWidth ? ", width)" : ")"));
    }
  }
}

std::string applyBrushOption(const BrushOption& option, BrushSlot& slot, const std::string& textureFolder,
                             const std::vector<std::string>& textureFiles) {
  // Fields the option leaves unset keep the slot's current values.
  if (option.type) slot.brushType = *option.type;
  if (option.start) slot.startColour = *option.start;
  if (option.end) slot.endColour = *option.end;
  if (option.gradient) slot.gradientMode = *option.gradient;
  if (option.hatch) slot.hatchStyle = *option.hatch;
  if (option.startAlpha) slot.startAlpha = *option.startAlpha;
  if (option.endAlpha) slot.endAlpha = *option.endAlpha;
  if (option.gamma) slot.gammaCorrected = *option.gamma;
  // With no texture key nothing is looked up, and the empty string means no message.
  if (!option.texture) return {};
  const std::string& wanted = *option.texture;
  const std::string folder = withTrailingSlash(textureFolder);
  // Text that reads as a whole number is always taken as a position, even when some file's stem is
  // that same number.
  if (const std::optional<int32_t> position = parseInt32(wanted, 0, INT32_MAX)) {
    if (*position < static_cast<int32_t>(textureFiles.size())) {
      slot.textureIndex = *position;
      slot.texture = folder + textureFiles[static_cast<size_t>(*position)];
      return {};
    }
    // An out-of-range position is kept as the texture text and reported: with 4 files, "7" gives a
    // message saying the folder holds 4.
    slot.texture = wanted;
    return "there is no texture number " + wanted + " in " + textureFolder + " (it holds " +
           std::to_string(textureFiles.size()) + ")";
  }
  for (size_t i = 0; i < textureFiles.size(); ++i) {
    // Matches either the whole file name or its stem, ignoring case, so "wood" and "WOOD.PNG" both
    // find "wood.png". The first match in list order wins.
    if (lowerAscii(textureFiles[i]) == lowerAscii(wanted) || lowerStem(textureFiles[i]) == lowerAscii(wanted)) {
      slot.textureIndex = static_cast<int32_t>(i);
      slot.texture = folder + textureFiles[i];
      return {};
    }
  }
  slot.texture = wanted;  // a picture file of the user's own
  return {};
}

}  // namespace zefrin
