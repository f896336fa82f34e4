// A picture's recipe: what one run needs to draw the same picture again, as
// a small versioned text of "key = value" lines. The keys are the settings
// names `zefrin-render --set` accepts and the names of its other options
// (colors, selection, selectorshape, manual, fill-brush, border-brush, seed,
// antialias; outline-records for --outline), so a recipe reads as the command line that
// redraws it. PNG files keep it in a text chunk; "Save settings..." writes it
// to a .zefrin file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/selection_kind.h"
#include "files/codec_choice.h"
#include "platform/colour.h"
#include "settings/colours_dialog_choices.h"
#include "settings/generation_settings.h"
#include "shapes/complex_brush.h"

namespace zefrin {

inline constexpr int32_t kRecipeVersion = 1;

struct RecipeSelection {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// What a run was made of.
struct Recipe {
  GenerationSettings settings;
  ColoursDialogChoices coloursDialog;  // kept in settings files, not part of the picture
  std::vector<Colour> colours;  // the colour set
  std::optional<RecipeSelection> selection;
  SelectionKind selectionKind = SelectionKind::Rectangular;
  std::string manualText;                 // Manual mode
  std::string outline;                    // free-form outline records; empty: none
  std::optional<ComplexBrushes> brushes;  // Complex mode's fill and the complex border, where used
  std::optional<uint64_t> seed;           // the run's random draws
  bool smoothLines = false;
};

// The recipe's text. Texture pictures of the textures folder are named by
// file name, so the recipe travels to another machine.
std::string writeRecipe(const Recipe& recipe);

struct RecipeReading {
  std::vector<std::string> arguments;  // the zefrin-render options it stands for, in order
  std::vector<std::string> notes;      // keys this version does not know, ignored
  std::string error;                   // a damaged recipe; then nothing of it may be used
};
// Reads a recipe's text into the command-line options that redraw it.
// Values are checked when the options are read, not here.
RecipeReading readRecipe(std::string_view text);

}  // namespace zefrin
