/*
 * Holds the table of every image operation's description, the lookups over it, and the filling of
 * help placeholders. helpText walks a description's help and hands the inside of each brace pair
 * to placeholderText. That finds the parameter in the description's own span through
 * parameterNamed and renders its range, or one number, through numberText. The table, its
 * parameter arrays and their string literals all have static storage, so returned spans, pointers
 * and views stay valid.
 */
#include "imaging/image_operation_descriptions.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace zefrin {

namespace {

// Each array is one operation's parameter list, viewed by its description's span; a parameter
// constant can sit in several arrays, as columns, rows and config do for both duplicate
// operations, so their ranges still come from one definition.
constexpr OperationParameter kKernelParameters[] = {kKernelEntry, kKernelWeight};
constexpr OperationParameter kColouriseParameters[] = {kColouriseHue};
constexpr OperationParameter kChannelParameters[] = {kChannelRed, kChannelGreen, kChannelBlue};
constexpr OperationParameter kNoiseParameters[] = {kNoisePercent, kNoiseSpread};
constexpr OperationParameter kPaletteParameters[] = {kPaletteFile};
constexpr OperationParameter kResampleParameters[] = {kNewWidth, kNewHeight, kNewSizePercent};
constexpr OperationParameter kCombineParameters[] = {kFirstMultiplier, kFirstOffset, kSecondMultiplier, kSecondOffset};
constexpr OperationParameter kInclineParameters[] = {kInclinePercent};
constexpr OperationParameter kRotateParameters[] = {kRotationDegrees};
constexpr OperationParameter kScaleParameters[] = {kScaleWidth, kScaleHeight, kScaleOrientation};
constexpr OperationParameter kTileParameters[] = {kTileColumns, kTileRows, kTileConfiguration, kTileWidth, kTileHeight};
constexpr OperationParameter kTileIntoSelectionParameters[] = {kTileColumns, kTileRows, kTileConfiguration,
                                                               kTextureFile};
constexpr OperationParameter kTexturiseParameters[] = {kTextureFile, kTextureIntensity, kTextureMidValue,
                                                       kTextureSaturation};
constexpr OperationParameter kTextParameters[] = {kText};
constexpr OperationParameter kFontParameters[] = {kFontSize};
constexpr OperationParameter kTextColourParameters[] = {kTextColour};
constexpr OperationParameter kTextAtParameters[] = {kTextHorizontal, kTextVertical};

// A help placeholder is filled only when it names a parameter in that entry's span: "{percent}" in
// noise becomes "1..100" and "{m1:default}" in combine becomes "1". Entries with {} have an empty
// span, so any braces in their help would stay as written.
const ImageOperationDescription kDescriptions[] = {
    {"soften", "Soften", "", "Soften: 3x3, centre 4", {}},
    {"soften-more", "Soften More", "", "Soften More: 5x5", {}},
    {"blur", "Blur", "", "Blur: 3x3 mean", {}},
    {"blur-more", "Blur More", "", "Blur More: 5x5 mean", {}},
    {"sharpen", "Sharpen", "", "Sharpen: 3x3, centre 15, others -1", {}},
    {"sharpen-more", "Sharpen More", "", "Sharpen More: 3x3, centre 5, edge neighbours -1", {}},
    {"unsharp", "Unsharp", "", "Unsharp: twice the picture less its blur", {}},
    {"emboss2", "&Emboss2...", "", "Emboss2: a diagonal difference over mid grey", {}},
    {"median", "Me&dian Rank Filter...", "", "Median Rank Filter (the 3x3 mean)", {}},
    {"minimum", "Mi&nimum Rank Filter...", "", "Minimum Rank Filter (3x3)", {}},
    {"maximum", "Ma&ximum Rank Filter...", "", "Maximum Rank Filter (3x3)", {}},
    {"sharpen1", "Sharpen1", "", "Sharpen1 (the gallery's Sharpen)", {}},
    {"sharpen-edges", "Sharpen Edges", "", "Sharpen Edges", {}},
    {"sharpen-edges1", "Sharpen Edges1", "", "Sharpen Edges1", {}},
    {"emboss", "&Emboss...", "", "Emboss", {}},
    {"emboss1", "&Emboss1...", "", "Emboss1", {}},
    {"contour", "Contour", "", "Contour", {}},
    {"kernel", "&Custom Defined Filters...", "'ROW;ROW;.../WEIGHT'",
     "a custom kernel as typed into the Custom Filter\n"
     "grid: 1, 3, 5 or 7 rows of as many comma-separated\n"
     "numbers (1, 3, 5 or 7), centred in the grid; grid\n"
     "row r weights the pixel r - 3 columns to the right",
     kKernelParameters},
    {"grey", "&Gray Scale...", "", "Gray Scale", {}},
    {"negative", "&Negative Image...", "", "Negative Image", {}},
    {"darken", "&Darken...", "", "Darken (each channel x 220 / 255)", {}},
    {"lighten", "&Lighten...", "", "Lighten (lightness x 1.2)", {}},
    {"colourise", "&Colourise...", "HUE", "Colourise: HUE {hue} (0 red, 2 green, 4 blue)", kColouriseParameters},
    {"colour-channels", "Colour channels", "R,G,B", "Colour channels: percentages {red} each", kChannelParameters},
    {"noise", "Add &Noise...", "PERCENT[,random]", "Add Noise, PERCENT {percent}; random: some pixels",
     kNoiseParameters},
    {"bw", "&B/W (Floyd-Steinberg)...", "", "B/W (Floyd-Steinberg)", {}},
    {"palette", "&Apply Palette...", "FILE", "Apply Palette: map onto the colours of a .pal file", kPaletteParameters},
    {"resample", "&Resample...", "WxH", "Resample the whole picture to W x H", kResampleParameters},
    {"combine", "Co&mbine...", "OTHER:sum|darker|lighter[:M1:O1:M2:O2]",
     "Combine with the picture OTHER, wholly selected;\n"
     "sum is M1 x (O1 + this) + M2 x (O2 + OTHER),\n"
     "defaults {m1:default}:{o1:default}:{m2:default}:{o2:default}. The result is wholly selected.",
     kCombineParameters},
    {"incline-h", "Incline Horizontal", "PERCENT",
     "Incline Horizontal, {percent}, of the selection; the result replaces the picture", kInclineParameters},
    {"incline-v", "Incline Vertical", "PERCENT", "Incline Vertical", kInclineParameters},
    {"rotate", "Rotation", "DEGREES", "{degrees} whole degrees; 90, 180 and 270 are the exact quarter turns",
     kRotateParameters},
    {"scale", "Set width, height and orientation", "WxH[:initial|flip-h|flip-v|flip-hv]",
     "width, height and orientation; default initial", kScaleParameters},
    {"tile", "&Duplicate", "COLSxROWS:CONFIG[:free|WxH]",
     "Duplicate into a new image with the picture (or its\n"
     "selection) as the texture; CONFIG {config}: 1 as is,\n"
     "2 every second column, 3 every second row, 4 both\n"
     "mirrored; free sizes (at most {width:max} x {height:max}) or W x H.\n"
     "The result is wholly selected.",
     kTileParameters},
    {"tile-into-selection", "&Duplicate", "COLSxROWS:CONFIG:TEXTURE_FILE",
     "Duplicate the texture file into the selection", kTileIntoSelectionParameters},
    {"texturise", "Te&xturising", "TEXTURE_FILE[:INTENSITY[:MIDVALUE[:SATURATION]]]",
     "Texturising: the texture's lightness over the\n"
     "selection; defaults {intensity:default}, {midvalue:default} ({midvalue}) and {saturation:default}",
     kTexturiseParameters},
    {"text", "&Text", "'TEXT'", "Text in the selection (centred unless --text-at)", kTextParameters},
    {"font", "Font", "FAMILY,SIZE[,bold][,italic]", "the font of the --text before it (Arial, {size:default})",
     kFontParameters},
    {"text-colour", "Text and border color", "'#RRGGBB'", "the colour of the --text before it", kTextColourParameters},
    {"text-at", "Text alignment in selection borders (%)", "H,V", "where the --text before it goes: percent {h}",
     kTextAtParameters},
};

// The parameter a placeholder names, or nullptr.
const OperationParameter* parameterNamed(const ImageOperationDescription& description, std::string_view name) {
  // Scans only this description's parameters and returns the first whose name matches, so "width"
  // finds the resample width in resample and the tile width in tile.
  for (const OperationParameter& parameter : description.parameters)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

// "{name}" or "{name:part}" as text, or nothing when it names no parameter.
std::optional<std::string> placeholderText(const ImageOperationDescription& description, std::string_view inside) {
  // Without a colon, find gives npos, so substr keeps the whole inside as the name and the part
  // stays empty; "percent:" with nothing after the colon also gives an empty part and so the
  // range.
  const size_t colon = inside.find(':');
  const std::string_view name = inside.substr(0, colon);
  const std::string_view part = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
  const OperationParameter* parameter = parameterNamed(description, name);
  if (!parameter) return std::nullopt;
  if (part.empty()) return parameter->rangeText();
  if (part == "min") return numberText(parameter->minimum);
  if (part == "max") return numberText(parameter->maximum);
  if (part == "default") return numberText(parameter->initial);
  return std::nullopt;
}

}  // namespace

// Both ends go through numberText, so the colour channels' 0 and 200 read "0..200" and the
// weight's int32 limits print in full without a fraction.
std::string OperationParameter::rangeText() const { return numberText(minimum) + ".." + numberText(maximum); }

// Copies the help piece by piece: the text before each '{', then the filled placeholder or the
// braces as written. It stops at the first '{' with no '}' after it. Example: rotation's
// "{degrees} whole degrees" gives "0..360 whole degrees".
std::string ImageOperationDescription::helpText() const {
  std::string text;
  size_t at = 0;
  while (at < help.size()) {
    const size_t open = help.find('{', at);
    // When no '{' remains, close takes npos as well, so the one test below ends the loop.
    const size_t close = open == std::string_view::npos ? open : help.find('}', open);
    if (close == std::string_view::npos) break;
    // open - at is the plain text before the brace; it is empty when two placeholders touch.
    text.append(help.substr(at, open - at));
    const std::optional<std::string> filled = placeholderText(*this, help.substr(open + 1, close - open - 1));
    // A placeholder that names nothing stays as written, for the tests to find.
    text.append(filled ? *filled : std::string(help.substr(open, close + 1 - open)));
    // Scanning resumes just past the '}'; a '}' that comes before any '{' is copied as plain text,
    // since close is only looked for after open.
    at = close + 1;
  }
  // Appends whatever is left after the last placeholder, including a '{' that had no '}', which
  // stays verbatim.
  if (at < help.size()) text.append(help.substr(at));
  return text;
}

// The span views the static table in its own order, so callers may keep it.
std::span<const ImageOperationDescription> imageOperationDescriptions() { return kDescriptions; }

// A linear scan over the table; if a name were repeated, the earlier entry would be found.
const ImageOperationDescription* findImageOperationDescription(std::string_view name) {
  for (const ImageOperationDescription& description : kDescriptions)
    if (description.name == name) return &description;
  return nullptr;
}

// An unknown name comes back as the caption itself, so a caller gets the name rather than an empty
// string.
std::string_view imageOperationCaption(std::string_view name) {
  const ImageOperationDescription* description = findImageOperationDescription(name);
  return description ? description->caption : name;
}

std::string numberText(double value) {
  // Whole values print through int64, so 300.0 reads "300", not "300.000000"; the 1e15 bound keeps
  // the cast inside int64's range, and larger or fractional values fall to %g, 0.5 as "0.5" and
  // 1e20 as "1e+20".
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<int64_t>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace zefrin
