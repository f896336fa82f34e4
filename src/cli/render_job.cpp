/*
 * Drives one headless generation run. The constructor builds the document, the random source and
 * the brushes, and routes fill problems into problems_. run calls prepare, which copies the
 * options into the settings, colours, outline, brushes and selection, and then hands the document
 * to a RunLoop. recipe reads that prepared state back, so it describes the run only after run has
 * been called.
 */
#include "cli/render_job.h"

#include <algorithm>

#include "platform/numbers.h"

namespace zefrin {

namespace {

// With no seed the generator picks its own, and recipe() later stores it through lastSeed().
std::unique_ptr<MersenneRandom> makeRandom(const std::optional<uint64_t>& seed) {
  return seed ? std::make_unique<MersenneRandom>(*seed) : std::make_unique<MersenneRandom>();
}

}  // namespace

StoredOutlineSize outlineExtent(std::string_view records) {
  StoredOutlineSize size;
  // Each record takes 8 characters, the first 4 for width and the next 4 for height; the extent is
  // the largest of each. A 20-character string holds two records, and its last 4 characters are
  // ignored.
  for (size_t at = 0; at + 8 <= records.size(); at += 8) {
    size.width = std::max(size.width, leadingInteger(records.substr(at, 4)));
    size.height = std::max(size.height, leadingInteger(records.substr(at + 4, 4)));
  }
  return size;
}

RenderJob::RenderJob(const RenderOptions& options, ProgressListener& progress, Clock* clock)
    : options_(options),
      progress_(progress),
      clock_(clock != nullptr ? clock : &systemClock_),
      random_(makeRandom(options.seed)),
      state_(services()),
      document_(options.pictureWidth(), options.pictureHeight(), options.settings.backgroundColour, UndoKeeping::None),
      collaborators_(options.selectionKind, complexFill_) {
  // Problems are only gathered here; renderCommand reports them and fails the run.
  complexFill_.onProblem = [this](const std::string& problem) { problems_.push_back(problem); };
}

void RenderJob::prepare() {
  GenerationSettings& settings = state_.settings;
  settings = options_.settings;
  state_.smoothLines = options_.antialias;
  ColourSet& colours = state_.generator.colours();
  applyColourChoice(options_.colours, colours, *random_);
  // The colour count follows the set only when the choice changes the set and no count was typed.
  if (options_.colours.changesSet() && !options_.colourCountGiven) settings.colourCount = colours.size();
  if (options_.outline) {
    state_.storedOutline = *options_.outline;
    state_.storedOutlineSize = outlineExtent(*options_.outline);
  }
  // The brushes as the program starts with them, then the options.
  const std::string textureFolder = findTextureFolder();
  const std::vector<std::string> textureFiles = listTextureFiles(textureFolder);
  ComplexBrushes& brushes = complexFill_.brushes;
  applyComplexDefaults(brushes, textureFolder, textureFiles);
  // The border's pen: the width typed for the border, as the Pattern
  // dialog's OK hands it over (there borderWidth is that same box).
  const int32_t borderPen = settings.borderWidthConfirmed == 1 ? settings.typedBorderWidth : settings.borderWidth;
  // Clamped to 0..32767 so the int16_t pen width cannot wrap.
  brushes.penWidth = static_cast<int16_t>(std::clamp(borderPen, 0, 32767));
  if (options_.fillBrush) {
    std::string problem = applyBrushOption(*options_.fillBrush, brushes.fill, textureFolder, textureFiles);
    if (!problem.empty()) problems_.push_back(std::move(problem));
  }
  if (options_.borderBrush) {
    std::string problem = applyBrushOption(*options_.borderBrush, brushes.border, textureFolder, textureFiles);
    if (!problem.empty()) problems_.push_back(std::move(problem));
    if (options_.borderBrush->width) brushes.penWidth = static_cast<int16_t>(*options_.borderBrush->width);
  }
  if (const auto& s = options_.selection) {
    // Width and height turn into right and bottom edges: 10,20,100,50 becomes 10,20 to 110,70.
    document_.setSelection(s->left, s->top, s->left + s->width, s->top + s->height);
  } else {
    document_.selectAll(settings);
  }
}

Recipe RenderJob::recipe() const {
  Recipe recipe;
  recipe.settings = state_.settings;
  recipe.coloursDialog = options_.coloursDialog;
  recipe.colours = state_.generator.colours().colours();
  recipe.selection = RecipeSelection{document_.selectionLeft(), document_.selectionTop(), document_.selectionWidth(),
                                     document_.selectionHeight()};
  recipe.selectionKind = options_.selectionKind;
  if (state_.settings.mode == GenerationMode::Manual) recipe.manualText = options_.manualText;
  if (options_.outline && isFreeForm(options_.selectionKind)) recipe.outline = *options_.outline;
  const GenerationSettings& settings = state_.settings;
  const bool complexFill = settings.mode == GenerationMode::Complex && settings.drawLines == 1;
  const bool complexBorder = settings.drawBorder == 1 && settings.simpleBorder == 0;
  // Brushes are kept only under the same conditions writeRecipe uses to write them.
  if (complexFill || complexBorder) recipe.brushes = complexFill_.brushes;
  // A run without a given seed records the seed it drew, so its recipe reproduces the same random
  // draws.
  recipe.seed = options_.seed ? *options_.seed : random_->lastSeed();
  recipe.smoothLines = state_.smoothLines;
  return recipe;
}

bool RenderJob::run(LineObserver* observer) {
  prepare();
  RunLoop loop(state_, services());
  loop.setCollaborators(&collaborators_);
  loop.setObserver(observer);
  // Nobody watches a headless run line by line.
  loop.setPausesWaitedFor(false);
  const bool manual = state_.settings.mode == GenerationMode::Manual;
  // Only Manual mode passes the manual text; every other mode gets an empty view.
  return loop.run(document_, manual ? std::string_view(options_.manualText) : std::string_view());
}

}  // namespace zefrin
