/*
 * Checks the table of image operation descriptions: names are unique, captions are not empty, and
 * help texts show ranges and defaults only through placeholders that are filled from parameters.
 * Numeric parameters must start inside their ranges, and defaults held in lower layers (texture
 * strength, font size, kernel entries, new width) must equal the table's. hasWrittenRange is a
 * small scanner that catches a range typed by hand into the raw help.
 */
#include "imaging/image_operation_descriptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "imaging/texturise.h"
#include "raster/text_painter.h"

namespace zefrin {
namespace {

bool isNumber(ParameterKind kind) { return kind == ParameterKind::WholeNumber || kind == ParameterKind::Number; }

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A range as a person writes it: a digit, "..", a digit (or a minus sign
// and a digit), with any spaces between.
bool hasWrittenRange(std::string_view text) {
  // Each ".." is tried in turn, so a later one can still match when an earlier one fails, as in
  // "... 1..2".
  for (size_t dots = text.find(".."); dots != std::string_view::npos; dots = text.find("..", dots + 1)) {
    size_t before = dots;
    while (before > 0 && isSpace(text[before - 1])) --before;
    // Example: in "a..2" the character before the dots is 'a', so this ".." is skipped.
    if (before == 0 || !isDigit(text[before - 1])) continue;
    size_t after = dots + 2;
    while (after < text.size() && isSpace(text[after])) ++after;
    // At most one minus sign is allowed, and it must come directly before the digit: "0 .. -5"
    // counts, "0 .. - 5" does not.
    if (after < text.size() && text[after] == '-') ++after;
    if (after < text.size() && isDigit(text[after])) return true;
  }
  return false;
}

TEST(ImageOperationDescriptions, AWrittenRangeIsRecognised) {
  for (std::string_view text : {"1..100", "from 0 .. -5", "3 ..\n7"}) EXPECT_TRUE(hasWrittenRange(text)) << text;
  // "..." fails because its first ".." has nothing before it and its second has '.' before it.
  // "1.. x" has a letter after the spaces, and "5." holds no "..".
  for (std::string_view text : {"{noise}", "1.. x", "a..2", "...", "5."}) EXPECT_FALSE(hasWrittenRange(text)) << text;
}

// A range written into a help text by hand would not follow the table: the
// help names its ranges only through placeholders, and every placeholder
// names a parameter of its own operation.
TEST(ImageOperationDescriptions, HelpWritesRangesOnlyThroughItsParameters) {
  std::set<std::string_view> names;
  for (const ImageOperationDescription& description : imageOperationDescriptions()) {
    // insert returns false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(description.name).second) << "twice: " << description.name;
    EXPECT_FALSE(description.caption.empty()) << description.name;
    EXPECT_FALSE(hasWrittenRange(description.help)) << description.help;
    const std::string help = description.helpText();
    // Any '{' left in the filled-in text means a placeholder was not replaced.
    EXPECT_EQ(help.find('{'), std::string::npos) << description.name << ": " << help;
    // An operation has an argument text exactly when it has parameters.
    EXPECT_EQ(description.argument.empty(), description.parameters.empty()) << description.name;
  }
}

TEST(ImageOperationDescriptions, NumbersStartWithinTheirRanges) {
  for (const ImageOperationDescription& description : imageOperationDescriptions()) {
    for (const OperationParameter& parameter : description.parameters) {
      if (!isNumber(parameter.kind)) continue;
      EXPECT_LE(parameter.minimum, parameter.maximum) << description.name << " " << parameter.name;
      // Parameters whose start is taken from the picture have no table value to check.
      if (!parameter.startsFromPicture) {
        EXPECT_TRUE(parameter.contains(parameter.initial)) << description.name << " " << parameter.name;
      }
      // The bar has to reach at least the whole-number starting value.
      EXPECT_GE(parameter.barEnd(), parameter.initialWhole()) << description.name << " " << parameter.name;
    }
  }
}

TEST(ImageOperationDescriptions, HelpFillsInRangesAndDefaults) {
  const auto help = [](std::string_view name) {
    const ImageOperationDescription* description = findImageOperationDescription(name);
    return description ? description->helpText() : "no operation " + std::string(name);
  };
  // The 1..100 here is filled in from the PERCENT parameter, since the raw help may not contain a
  // written range.
  EXPECT_EQ(help("noise"), "Add Noise, PERCENT 1..100; random: some pixels");
  EXPECT_EQ(help("colourise"), "Colourise: HUE -1..5 (0 red, 2 green, 4 blue)");
  EXPECT_EQ(help("font"), "the font of the --text before it (Arial, 8)");
  EXPECT_NE(help("texturise").find("defaults 100, 64 (0..255) and 100"), std::string::npos) << help("texturise");
  EXPECT_NE(help("tile").find("(at most 600 x 400)"), std::string::npos) << help("tile");
  EXPECT_NE(help("combine").find("defaults 1:0:1:0."), std::string::npos) << help("combine");
  // Lookup takes the bare name; the option spelling with dashes finds nothing.
  EXPECT_EQ(findImageOperationDescription("--noise"), nullptr);
  EXPECT_EQ(imageOperationCaption("noise"), "Add &Noise...");
}

TEST(ImageOperationDescriptions, NumbersAreWrittenAsTheMessagesWriteThem) {
  EXPECT_EQ(numberText(-1), "-1");
  EXPECT_EQ(numberText(0), "0");
  // The int32 limits are written in full, with no exponent and no decimals.
  EXPECT_EQ(numberText(2147483647.0), "2147483647");
  EXPECT_EQ(numberText(-2147483648.0), "-2147483648");
  EXPECT_EQ(numberText(0.25), "0.25");
  EXPECT_EQ(kColouriseHue.rangeText(), "-1..5");
}

// Defaults kept in layers below the table must say what the table says.
TEST(ImageOperationDescriptions, EngineDefaultsAgreeWithTheTable) {
  // Must match the "defaults 100, 64 (0..255) and 100" that the texturise help shows.
  EXPECT_EQ(TextureStrength{}, (TextureStrength{100, 64, 100}));
  EXPECT_EQ(TextFont{}.pointSize, kFontSize.initialWhole());
  EXPECT_EQ(kKernelEntry.highest(), 255);
  EXPECT_EQ(kNewWidth.highest(), kMaxPixelBufferSide);
}

}  // namespace
}  // namespace zefrin
