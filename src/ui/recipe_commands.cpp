// File menu: settings kept as recipes, and the recipe each run leaves in its
// picture (written into PNG saves).
#include <QFile>

#include "ui/dialog_provider.h"
#include "ui/main_window.h"
#include "cli/brush_options.h"
#include "cli/colour_choice.h"
#include "cli/option_error.h"
#include "cli/recipe.h"
#include "cli/recipe_file.h"
#include "cli/render_job.h"
#include "cli/render_options.h"
#include "generator/manual_connection_text.h"
#include "generator/stored_outline.h"
#include "qt/file_output.h"
#include "qt/texture_files.h"
#include "platform/seams/messenger.h"
#include "ui/shapes/manual_connection_window.h"

namespace zefrin {

namespace {

// Each filter pairs the caption the dialog shows with the pattern list it matches.
const std::vector<FileFilter> kSettingsFilters{{"Zefrin settings (*.zefrin)", "*.zefrin"}, {"All Files (*.*)", "*.*"}};
// The outline's 8-digit records as points from the top left of their box.
std::vector<PointI> outlinePoints(const std::string& records) {
  // Every 8 characters make one point: the first four digits are x and the next four y, so
  // "00120034" gives (12, 34); a shorter tail is ignored.
  std::vector<PointI> points;
  for (size_t at = 0; at + 8 <= records.size(); at += 8) {
    points.push_back({std::stoi(records.substr(at, 4)), std::stoi(records.substr(at + 4, 4))});
  }
  return points;
}

// A connection text's records as the connection window's links. The text
// was checked when the recipe was read.
std::vector<ManualLink> manualLinks(const std::string& text) {
  std::vector<ManualLink> links;
  // Each record's class, ends, colour and width are copied field by field into a link.
  for (const ManualRecord& r : readManualConnectionText(text).records) {
    links.push_back({r.connectionClass, r.firstEnd, r.secondEnd, r.colour, r.width});
  }
  return links;
}

}  // namespace

void MainWindow::recordRecipe(ImageDocument& document, const std::string& manualText) {
  // Captures what a run depended on, including the selection rectangle and the last random seed,
  // so loading it back can repeat the picture; saveSettings writes the same fields except
  // selection and seed.
  Recipe recipe;
  recipe.settings = state_->settings;
  recipe.coloursDialog = coloursDialogChoices_;
  recipe.colours = state_->generator.colours().colours();
  recipe.selection = RecipeSelection{document.selectionLeft(), document.selectionTop(), document.selectionWidth(),
                                     document.selectionHeight()};
  recipe.selectionKind = selectionKind;
  // Connection text and outline are stored only when the mode and the selection kind use them.
  if (state_->settings.mode == GenerationMode::Manual) recipe.manualText = manualText;
  if (isFreeForm(selectionKind)) recipe.outline = state_->storedOutline;
  recipe.brushes = complexFills_->fill.brushes;
  recipe.seed = random_.lastSeed();
  recipe.smoothLines = state_->smoothLines;
  // Replaces any recipe an earlier run left in the document.
  document.recipe = writeRecipe(recipe);
}

bool MainWindow::applyRecipe(const std::string& text, const std::string& source) {
  // Two stages can reject the text: readRecipe for its form and parseRenderOptions for the options
  // it holds; both return before any state is touched, so a damaged file leaves every setting as
  // it was.
  const RecipeReading reading = readRecipe(text);
  if (!reading.error.empty()) {
    messenger_.error("The settings in " + source + " are damaged (" + reading.error + "); nothing was changed.");
    return false;
  }
  RenderOptions options;
  try {
    // parseRenderOptions takes string_views that point into reading.arguments, which stays alive
    // for the whole call.
    const std::vector<std::string_view> args(reading.arguments.begin(), reading.arguments.end());
    options = parseRenderOptions(args, OptionUse::Settings, pictureBudget());
  } catch (const OptionError& error) {
    messenger_.error("The settings in " + source + " are damaged (" + error.what() + "); nothing was changed.");
    return false;
  }
  // Brushes first: a texture that is not there is said, and the rest still loads.
  ComplexBrushes brushes = complexFills_->fill.brushes;
  // Problems from here on are not fatal: they join readRecipe's notes and are shown together in
  // one information box after loading.
  std::vector<std::string> notes = reading.notes;
  const std::string folder = brushes.textureFolder;
  // The texture list is read once and shared by the fill and the border brush options.
  const std::vector<std::string> files = listTextureFiles(folder);
  if (options.fillBrush) {
    if (std::string problem = applyBrushOption(*options.fillBrush, brushes.fill, folder, files); !problem.empty()) {
      notes.push_back(problem);
    }
  }
  if (options.borderBrush) {
    if (std::string problem = applyBrushOption(*options.borderBrush, brushes.border, folder, files); !problem.empty()) {
      notes.push_back(problem);
    }
    // A border width in the recipe also sets the pen width, narrowed to int16_t.
    if (options.borderBrush->width) brushes.penWidth = static_cast<int16_t>(*options.borderBrush->width);
  }

  // State changes start only here, after all parsing has succeeded.
  state_->settings = options.settings;
  coloursDialogChoices_ = options.coloursDialog;
  // The colour set is replaced only when the recipe's colour choice changes it; otherwise the
  // current colours stay.
  if (options.colours.changesSet()) applyColourChoice(options.colours, state_->generator.colours(), random_);
  if (options.outline) {
    // The outline's extent gives the box its points are measured in, placed at the origin.
    const StoredOutlineSize extent = outlineExtent(*options.outline);
    storeOutline(*state_, outlinePoints(*options.outline), RectI{0, 0, extent.width, extent.height});
  }
  selectionKind = options.selectionKind;
  complexFills_->fill.brushes = brushes;
  setSmoothLines(options.antialias);
  if (state_->settings.mode == GenerationMode::Manual) {
    // The connections go into the connection window, where Go finds them.
    const GenerationSettings before = state_->settings;
    const int32_t left = manualConnectionWindow().loadConnections(manualLinks(options.manualText));
    if (state_->settings.columnCount != before.columnCount || state_->settings.rowCount != before.rowCount) {
      notes.push_back("the connection window holds at most " + std::to_string(ManualConnections::kMaxColumns) +
                      " columns and " + std::to_string(ManualConnections::kMaxRows) + " rows; the counts were " +
                      "lowered to " + std::to_string(state_->settings.columnCount) + " and " +
                      std::to_string(state_->settings.rowCount));
    }
    // left counts the connections that found no node; for example 2 gives "2 connections have ...
    // were left out".
    if (left > 0) {
      notes.push_back(std::to_string(left) + (left == 1 ? " connection has" : " connections have") +
                      " no place among the connection window's nodes and " + (left == 1 ? "was" : "were") +
                      " left out");
    }
  }
  if (!notes.empty()) {
    std::string message = "The settings of " + source + " were loaded.";
    for (const std::string& note : notes) message += "\n- " + note;
    messenger_.information(message);
  }
  setStatus("Settings loaded from " + source, "#", "#");
  return true;
}

void MainWindow::saveSettings() {
  const std::optional<SaveChoice> choice = dialogs_.saveFileName(this, kSettingsFilters, "settings.zefrin", 0);
  if (!choice) return;
  std::string path = choice->path;
  // Adds .zefrin only when the name part has no dot: the search for '.' starts at the last '/', so
  // "/a.b/name" becomes "/a.b/name.zefrin" while "/a/name.txt" is kept.
  if (path.find('.', path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/')) == std::string::npos) {
    path += ".zefrin";
  }
  Recipe recipe;
  recipe.settings = state_->settings;
  recipe.coloursDialog = coloursDialogChoices_;
  recipe.colours = state_->generator.colours().colours();
  recipe.selectionKind = selectionKind;
  if (isFreeForm(selectionKind)) recipe.outline = state_->storedOutline;
  if (state_->settings.mode == GenerationMode::Manual) {
    // The connection text is taken from the window only if it exists; without it the recipe has no
    // manual text.
    if (const ManualConnectionWindow* manual = manualWindow()) {
      recipe.manualText = manual->connections().connectionText();
    }
  }
  recipe.brushes = complexFills_->fill.brushes;
  recipe.smoothLines = state_->smoothLines;
  const std::string text = writeRecipe(recipe);
  // An empty string means the write succeeded; anything else describes the failure.
  const std::string error = writeFileAtomically(path, std::span<const char>(text.data(), text.size()));
  if (!error.empty()) {
    messenger_.error("Could not save the settings: " + error);
    return;
  }
  setStatus("Settings saved to " + path, "#", "#");
}

void MainWindow::loadSettings() {
  const std::optional<std::string> path = dialogs_.openFileName(this, kSettingsFilters, "");
  if (path) loadSettingsFile(*path);
}

void MainWindow::loadSettingsFromPicture() {
  // Only the filters differ from loadSettings; both go through loadSettingsFile, where a picture
  // without settings comes back as NoRecipeInPicture.
  const std::vector<FileFilter> filters{{"PNG (*.PNG)", "*.PNG;*.png"}, {"All Files (*.*)", "*.*"}};
  const std::optional<std::string> path = dialogs_.openFileName(this, filters, "");
  if (path) loadSettingsFile(*path);
}

void MainWindow::loadSettingsFile(const std::string& path) {
  const RecipeFile file = readRecipeFile(path);
  // Every case returns; an unreadable file and one too large share the same error.
  switch (file.problem) {
    case RecipeFile::Problem::None: applyRecipe(file.text, path); return;
    case RecipeFile::Problem::NoRecipeInPicture:
      messenger_.information("The picture " + path +
                             " holds no Zefrin settings (only PNG pictures saved by "
                             "Zefrin after a run keep them).");
      return;
    case RecipeFile::Problem::Unreadable:
    case RecipeFile::Problem::TooLarge: messenger_.error("Could not read the settings file " + path + "."); return;
  }
}

}  // namespace zefrin
