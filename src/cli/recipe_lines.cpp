/*
 * Redraws a recipe headlessly to recover its lines. It reads the recipe into arguments, parses
 * them as a render command, runs a RenderJob that sends each line to a LineCollector, and returns
 * the lines together with the picture's size and background. Each failing stage sets its own error
 * message and returns.
 */
#include "cli/recipe_lines.h"

#include "cli/option_error.h"
#include "cli/recipe.h"
#include "cli/render_job.h"
#include "cli/render_options.h"

namespace zefrin {

RecipeLines linesOfRecipe(std::string_view recipeText, const std::optional<MemoryBudget>& budget) {
  RecipeLines result;
  if (recipeText.empty()) {
    result.error = "This picture has no generated lines: run a pattern in it first.";
    return result;
  }
  const RecipeReading reading = readRecipe(recipeText);
  if (!reading.error.empty()) {
    result.error = "The picture's recipe is damaged: " + reading.error;
    return result;
  }
  std::vector<std::string> arguments = reading.arguments;
  // The file name only selects the SVG output kind; nothing is written, because only job.run is
  // called.
  arguments.insert(arguments.end(), {"-o", "lines.svg"});  // names the output kind; nothing is written
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  RenderOptions options;
  try {
    options = parseRenderOptions(views, OptionUse::Render, budget);
  } catch (const OptionError& error) {
    result.error = std::string("The picture's recipe cannot be run again: ") + error.what();
    return result;
  }
  NoProgress progress;
  RenderJob job(options, progress);
  LineCollector collector;
  if (!job.run(&collector)) {
    result.error = "The picture's recipe cannot be run again.";
    return result;
  }
  result.lines = collector.lines();
  result.width = options.pictureWidth();
  result.height = options.pictureHeight();
  result.background = job.document().picture().background();
  // A run that drew no segments still returns its lines and size but carries an error.
  if (drawnSegmentCount(result.lines) == 0) result.error = "The picture's last run drew no lines.";
  return result;
}

}  // namespace zefrin
