/*
 * Turns a Recipe into text and turns that text back into zefrin-render arguments. writeRecipe
 * emits a '#' first line, a version line and then one "key = value" line per item, escaping each
 * value so it stays on one line. readRecipe walks the lines in order: settings fields become
 * "--set key=value", option keys become "--key value" (outline-records becomes --outline), and
 * antialias becomes a bare flag. Any malformed line, a NUL byte or a missing version line empties
 * the arguments and notes and sets only the error, so a damaged recipe yields nothing usable.
 */
#include "cli/recipe.h"

#include <cstdio>
#include <set>

#include "cli/setting_fields.h"
#include "cli/text_values.h"

namespace zefrin {

namespace {

// Because it starts with '#', readRecipe skips this line like any other comment.
constexpr std::string_view kFirstLine = "# Zefrin recipe: zefrin-render --recipe FILE -o OUT.png draws it again";
constexpr std::string_view kVersionKey = "version";

// The options a recipe may hold besides the settings fields, each read as
// the zefrin-render option of the same name; the free-form outline's key
// differs from its option, since "outline" is a settings field.
constexpr std::string_view kOutlineKey = "outline-records";
// Built once on the first call. readRecipe checks settings fields before this set, so a name that
// is a settings field is always read as a setting.
const std::set<std::string_view>& optionKeys() {
  static const std::set<std::string_view> keys{"colors",     "selection",    "selectorshape", kOutlineKey, "manual",
                                               "fill-brush", "border-brush", "seed",          "antialias"};
  return keys;
}

std::string hexColour(Colour colour) {
  char text[16];
  // Only the low 24 bits are kept, so any upper byte is dropped: 0xFF336699 is written as
  // "0x336699".
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
  return text;
}

// A texture of the textures folder by its file name; another picture by its path.
std::string textureName(const std::string& texture, const std::string& folder) {
  // rfind at position 0 is a prefix test: with folder "/t/", "/t/wood.png" becomes "wood.png". The
  // empty-folder guard leaves every path unchanged when no folder is known.
  if (!folder.empty() && texture.rfind(folder, 0) == 0) return texture.substr(folder.size());
  return texture;
}

// Builds a comma-separated list of name=value pairs, with colours as #RRGGBB and the alphas apart.
// The width is added only when given, and writeRecipe gives it only for the border brush.
std::string brushValue(const BrushSlot& slot, const std::string& folder, std::optional<int32_t> width) {
  auto colour = [](Argb argb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", argb.red(), argb.green(), argb.blue());
    return std::string(text);
  };
  std::string value = "type=" + std::to_string(slot.brushType) + ",start=" + colour(slot.startColour) +
                      ",end=" + colour(slot.endColour) + ",startalpha=" + std::to_string(slot.startAlpha) +
                      ",endalpha=" + std::to_string(slot.endAlpha) + ",gradient=" + std::to_string(slot.gradientMode) +
                      ",hatch=" + std::to_string(slot.hatchStyle) + ",gamma=" + (slot.gammaCorrected ? "1" : "0");
  if (!slot.texture.empty()) value += ",texture=" + textureName(slot.texture, folder);
  if (width) value += ",width=" + std::to_string(*width);
  return value;
}

// Values stay on one line: backslash and line breaks are escaped.
std::string escaped(std::string_view value) {
  std::string out;
  // Each character is handled on its own, so "a\b" followed by a line break becomes "a\\b\n"
  // written with the two escapes. Escaping '\r' matters because trimmed() strips a trailing '\r'
  // on reading.
  for (char c : value) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// Returns nullopt for a lone trailing backslash or an unknown escape such as "\t"; readRecipe then
// reports the line as not KEY = VALUE.
std::optional<std::string> unescaped(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    if (++i >= value.size()) return std::nullopt;
    if (value[i] == '\\') {
      out += '\\';
    } else if (value[i] == 'n') {
      out += '\n';
    } else if (value[i] == 'r') {
      out += '\r';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// '\r' is stripped only at the end, so lines ending in CRLF read the same as lines ending in LF.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string writeRecipe(const Recipe& recipe) {
  std::string text(kFirstLine);
  text += '\n';
  auto line = [&text](std::string_view key, std::string_view value) {
    text.append(key).append(" = ").append(escaped(value)).append("\n");
  };
  line(kVersionKey, std::to_string(kRecipeVersion));
  // Every settings field is written, including those left at their defaults.
  for (const SettingField& field : settingFields()) line(field.key, settingFieldText(recipe.settings, recipe.coloursDialog, field));
  std::string colours = "list:";
  for (size_t i = 0; i < recipe.colours.size(); ++i) {
    if (i > 0) colours += ',';
    colours += hexColour(recipe.colours[i]);
  }
  // Two colours give "list:0xFF0000,0x00FF00"; an empty set writes no colors line at all.
  if (!recipe.colours.empty()) line("colors", colours);
  if (const auto& s = recipe.selection) {
    line("selection", std::to_string(s->left) + "," + std::to_string(s->top) + "," + std::to_string(s->width) + "," +
                          std::to_string(s->height));
  }
  // selectorshape is always written, while selection appears only when the recipe has one.
  line("selectorshape", std::to_string(selectionKindNumber(recipe.selectionKind)));
  if (!recipe.outline.empty()) line(kOutlineKey, recipe.outline);
  if (!recipe.manualText.empty()) line("manual", recipe.manualText);
  // The brushes only where the run used them.
  if (const auto& brushes = recipe.brushes) {
    const GenerationSettings& settings = recipe.settings;
    // These conditions are the same ones RenderJob::recipe uses when deciding to keep brushes. The
    // fill brush never carries a width; only the border brush carries the pen width.
    if (settings.mode == GenerationMode::Complex && settings.drawLines == 1) {
      line("fill-brush", brushValue(brushes->fill, brushes->textureFolder, std::nullopt));
    }
    if (settings.drawBorder == 1 && settings.simpleBorder == 0) {
      line("border-brush", brushValue(brushes->border, brushes->textureFolder, brushes->penWidth));
    }
  }
  if (recipe.seed) line("seed", std::to_string(*recipe.seed));
  // Always written as "1" or "0", the only two values readRecipe accepts.
  line("antialias", recipe.smoothLines ? "1" : "0");
  return text;
}

RecipeReading readRecipe(std::string_view text) {
  RecipeReading reading;
  // The lambda returns a copy of reading after clearing it, so no partly read arguments survive
  // next to an error.
  auto damaged = [&reading](std::string message) {
    reading.arguments.clear();
    reading.notes.clear();
    reading.error = std::move(message);
    return reading;
  };
  // A NUL byte anywhere rejects the whole text before any line is looked at.
  if (text.find('\0') != std::string_view::npos) return damaged("it is not text");
  bool versionSeen = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // When there is no '\n', the rest of the text is the final line, so a file without a closing
    // newline still reads fully.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    // The split is at the first '=', so values may contain '=': "fill-brush =
    // type=1,start=#FF0000" has key "fill-brush".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      return damaged("line " + std::to_string(lineNumber) + " is not KEY = VALUE");
    }
    const std::string key(trimmed(line.substr(0, equals)));
    const std::optional<std::string> value = unescaped(trimmed(line.substr(equals + 1)));
    if (key.empty() || !value) return damaged("line " + std::to_string(lineNumber) + " is not KEY = VALUE");
    if (key == kVersionKey) {
      // The version line may appear anywhere among the lines. A version above kRecipeVersion gives
      // only a note; zero, negative or non-numeric values are errors.
      const std::optional<int32_t> version = parseInt32(*value, 1, INT32_MAX);
      if (!version) return damaged("its version '" + *value + "' is not a number");
      if (*version > kRecipeVersion) {
        reading.notes.push_back("the recipe is of a newer version (" + *value +
                                "); what this version knows of it is used");
      }
      versionSeen = true;
    } else if (findSettingField(key) != nullptr) {
      reading.arguments.push_back("--set");
      reading.arguments.push_back(key + "=" + *value);
    } else if (optionKeys().contains(key)) {
      // "1" adds --antialias and "0" adds nothing; anything else damages the recipe.
      if (key == "antialias") {
        if (*value == "1")
          reading.arguments.push_back("--antialias");
        else if (*value != "0")
          return damaged("antialias is '" + *value + "' (expected 0 or 1)");
      } else {
        // Arguments keep the order of the lines, so with repeated keys the later value comes later
        // on the command line.
        reading.arguments.push_back(key == kOutlineKey ? std::string("--outline") : "--" + key);
        reading.arguments.push_back(*value);
      }
    } else {
      // Unknown keys become notes rather than errors, so a newer recipe still reads.
      reading.notes.push_back("unknown key '" + key + "' ignored");
    }
  }
  // The version check runs only after the loop, so a text with no version line fails even if every
  // other line is well formed.
  if (!versionSeen) return damaged("it has no version line");
  return reading;
}

}  // namespace zefrin
