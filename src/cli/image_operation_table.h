// The operations zefrin-image knows: each described operation
// (imaging/image_operation_descriptions.h gives its name, argument, help and
// parameter ranges) with how its argument becomes a step. Reading the
// argument checks everything a step needs (numbers, kernels, files) before
// any step runs, so bad input never leaves half a job behind. A new
// operation is one description and one entry in the table of steps.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "document/image_document.h"
#include "imaging/processing_context.h"
#include "platform/memory_budget.h"
#include "platform/seams/random_source.h"
#include "settings/generation_settings.h"

namespace zefrin {

// What the steps work on: the current picture (an operation that makes a new
// picture replaces it), the settings that follow its size, the random source
// (--seed), the progress context.
struct ImageRun {
  std::unique_ptr<ImageDocument> document;
  GenerationSettings settings;
  RandomSource& random;
  const ProcessingContext& context;
};

// A picture for the steps: w x h, keeping no undo history and no base
// picture (no step clears drawings back to one), so an operation holds the
// picture once.
std::unique_ptr<ImageDocument> newRunDocument(int32_t width, int32_t height, Colour background);

// Runs one operation; returns an error text, empty when it ran.
using ImageStep = std::function<std::string(ImageRun&)>;

struct ImageOperationEntry {
  std::string option;         // "--soften"
  std::string_view argument;  // "" when it takes none, else its name for the help ("HUE")
  std::string help;           // the description's help, its ranges filled in
  // Reads the argument into a step; throws OptionError on bad input.
  // Pictures it reads (a texture, a picture to combine) must fit the budget.
  ImageStep (*prepare)(std::string_view argument, const MemoryBudget& budget);
};

// In the order of the descriptions.
std::span<const ImageOperationEntry> imageOperationEntries();
const ImageOperationEntry* findImageOperation(std::string_view option);

// The rectangular selection of --selection on a document: the rectangle as
// its outline too.
void selectRectangle(ImageDocument& document, int32_t left, int32_t top, int32_t width, int32_t height);

}  // namespace zefrin
