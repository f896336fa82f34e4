/*
 * Checks that a recipe written by writeRecipe reads back as the options that made it, and that
 * readRecipe accepts older and newer recipes but refuses damaged ones with one message. readRecipe
 * yields command-line words, not settings. So each round trip goes through writeRecipe, then
 * readRecipe, then parseRenderOptions, and the result is compared with the recipe it started from.
 */
#include "cli/recipe.h"

#include <gtest/gtest.h>

#include "cli/render_options.h"
#include "cli/setting_fields.h"

namespace zefrin {
namespace {

// Parses the words as a command line would give them; the views point into args, which outlives
// the call.
RenderOptions parse(const std::vector<std::string>& args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  return parseRenderOptions(views);
}

TEST(Recipe, ReadsBackAsTheOptionsThatMadeIt) {
  Recipe recipe;
  applyDefaults(recipe.settings);
  recipe.settings.pattern = 7;
  // 0.1 has no exact binary float, so the recipe must write enough digits for the parse to give
  // back the same float.
  recipe.settings.segmentPauseSeconds = 0.1f;  // not exact in binary: must come back the same
  recipe.settings.backgroundColour = 0x203040;
  recipe.colours = {0x0000FF, 0x00FF00, 0x123456};
  recipe.selection = RecipeSelection{5, 6, 70, 80};
  recipe.selectionKind = SelectionKind::Freehand;
  recipe.outline = "0000000001000050";
  recipe.manualText = "a\\b\nc";  // escaped on its one line
  recipe.seed = 4242;
  // smoothLines comes back as options.antialias, as asserted below.
  recipe.smoothLines = true;
  const std::string text = writeRecipe(recipe);
  EXPECT_EQ(text.rfind("# Zefrin recipe", 0), 0u);
  EXPECT_NE(text.find("\nversion = 1\n"), std::string::npos);
  EXPECT_NE(text.find("\nfuncs = 7\n"), std::string::npos);

  const RecipeReading reading = readRecipe(text);
  ASSERT_EQ(reading.error, "");
  EXPECT_TRUE(reading.notes.empty());
  std::vector<std::string> args = reading.arguments;
  args.insert(args.end(), {"-o", "x.png"});
  const RenderOptions options = parse(args);
  // Each pass blanks one field on both sides and compares the rest. If exactly one field differs,
  // every pass fails except that field's own, so the field missing from the failures is the one
  // that differs.
  for (const SettingField& field : settingFields()) {
    GenerationSettings one = recipe.settings;
    setSettingField(one, field.name, "0");
    GenerationSettings other = options.settings;
    setSettingField(other, field.name, "0");
    EXPECT_EQ(one, other) << "only " << field.name << " may differ";
  }
  EXPECT_EQ(options.settings, recipe.settings);
  EXPECT_EQ(options.colours.list, recipe.colours);
  ASSERT_TRUE(options.selection);
  EXPECT_EQ(*options.selection, (SelectionRect{5, 6, 70, 80}));
  EXPECT_EQ(options.selectionKind, SelectionKind::Freehand);
  EXPECT_EQ(options.outline, recipe.outline);
  EXPECT_EQ(options.manualText, "a\\b\nc");
  EXPECT_EQ(options.seed, 4242u);
  EXPECT_TRUE(options.antialias);
  EXPECT_TRUE(options.colourCountGiven);
}

TEST(Recipe, OlderAndNewerRecipesAndDamagedOnes) {
  // Missing keys keep their defaults; unknown ones are noted and ignored.
  RecipeReading reading = readRecipe("version = 2\r\n\r\n# a comment\n  funcs = 3  \nglitter = 9\n");
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(reading.arguments, (std::vector<std::string>{"--set", "funcs=3"}));
  ASSERT_EQ(reading.notes.size(), 2u);
  EXPECT_NE(reading.notes[0].find("newer version"), std::string::npos);
  EXPECT_EQ(reading.notes[1], "unknown key 'glitter' ignored");

  const std::pair<std::string, std::string> damaged[] = {
      {"funcs = 3\n", "it has no version line"},
      {"version = one\n", "its version 'one' is not a number"},
      {"version = 1\nfuncs 3\n", "line 2 is not KEY = VALUE"},
      {"version = 1\nmanual = a\\q\n", "line 2 is not KEY = VALUE"},
      {std::string("version = 1\n\0\x01", 14), "it is not text"},
      {"version = 1\nantialias = yes\n", "antialias is 'yes' (expected 0 or 1)"}};
  for (const auto& [text, message] : damaged) {
    reading = readRecipe(text);
    EXPECT_EQ(reading.error, message) << text;
    // A refused recipe yields no arguments at all.
    EXPECT_TRUE(reading.arguments.empty());
  }
}

}  // namespace
}  // namespace zefrin
