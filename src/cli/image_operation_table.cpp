/*
 * Builds zefrin-image's table of operations by pairing each description from
 * imageOperationDescriptions() with the StepReader of the same name in kStepReaders. A reader's
 * prepare function parses and checks its argument at once and throws OptionError on bad input. It
 * returns an ImageStep closure holding the parsed values, which the command later calls in order
 * on one ImageRun; each step returns error text, or an empty string when it ran. Steps that read
 * pictures load them at prepare time under the given budget. The finished table is built once, on
 * first use, and lasts for the rest of the program.
 */
#include "cli/image_operation_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "cli/option_error.h"
#include "cli/text_values.h"
#include "cli/transform_steps.h"
#include "cli/tool_operations.h"
#include "document/image_operations.h"
#include "document/selection_kind.h"
#include "imaging/image_operation_descriptions.h"
#include "qt/image_files.h"
#include "qt/palette_file.h"

namespace zefrin {

std::unique_ptr<ImageDocument> newRunDocument(int32_t width, int32_t height, Colour background) {
  auto document = std::make_unique<ImageDocument>(width, height, background, UndoKeeping::None);
  document->picture().keepNoBase();
  return document;
}

namespace {

// Wraps a fixed filter as a step; the closure keeps only the type, and the step always reports
// success with empty error text.
ImageStep bufferFilter(FilterType type) {
  return [type](ImageRun& run) {
    processImage(*run.document, type, run.context);
    return std::string();
  };
}

ImageStep effect(ImageEffect which) {
  return [which](ImageRun& run) {
    applyEffect(*run.document, which, run.context);
    return std::string();
  };
}

// Adapts a filter or effect to the prepare shape; the argument text is ignored, since these
// operations take none.
template <FilterType kType>
ImageStep filterStep(std::string_view) {
  return bufferFilter(kType);
}
template <ImageEffect kEffect>
ImageStep effectStep(std::string_view) {
  return effect(kEffect);
}

// Parses an int32 within [lo, hi] or throws naming the field. For example, wholeNumber("12a", "the
// new width") fails with "the new width must be a whole number from -2147483648 to 2147483647,
// not" followed by the quoted text.
int32_t wholeNumber(std::string_view text, const char* what, int64_t lo = INT32_MIN, int64_t hi = INT32_MAX) {
  const std::optional<int32_t> value = parseInt32(text, lo, hi);
  if (!value) {
    throw OptionError(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + ", not " + quotedValue(text));
  }
  return *value;
}

// Same check, with the range taken from an operation parameter's lowest and highest values, so
// limits and messages follow the description.
int32_t wholeNumber(std::string_view text, const char* what, const OperationParameter& parameter) {
  return wholeNumber(text, what, parameter.lowest(), parameter.highest());
}

// What a box of the custom filter's grid can hold: three digits and a sign.
// Entries beyond the kernel's own range are refused afterwards, with the
// dialog's message.
constexpr int32_t kLargestKernelBox = 999;

// 'ROW;ROW;.../WEIGHT': rows of comma-separated numbers, centred in the
// custom filter dialog's 7 x 7 grid, then the dialog's OK rules.
ImageStep kernelStep(std::string_view text) {
  // rfind takes the last slash as the split between the rows and the weight.
  const size_t slash = text.rfind('/');
  if (slash == std::string_view::npos)
    throw OptionError("--kernel needs 'ROW;ROW;.../WEIGHT', got " + quotedValue(text));
  const int32_t weight = wholeNumber(text.substr(slash + 1), "the kernel's weight", kKernelWeight);
  const std::vector<std::string_view> rows = splitText(text.substr(0, slash), ';');
  // Only an odd count up to 7 can be centred in the 7-row grid: 1, 3, 5 or 7.
  if (rows.size() > 7 || rows.size() % 2 == 0)
    throw OptionError("a kernel has 1, 3, 5 or 7 rows, not " + std::to_string(rows.size()));
  // Value-initialised, so grid boxes outside the given rows and columns stay zero.
  KernelGrid grid{};
  size_t columns = 0;
  // Centres the rows: 3 rows give (7 - 3) / 2 = 2, filling grid rows 2 to 4.
  const size_t firstRow = (7 - rows.size()) / 2;
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string_view> values = splitText(rows[r], ',');
    // The first row sets the column count that every later row must match.
    if (r == 0) columns = values.size();
    if (values.size() != columns || columns > 7 || columns % 2 == 0)
      throw OptionError("every kernel row holds the same odd number of values, at most 7: " + quotedValue(rows[r]));
    // For example, "0,1,0;1,4,1;0,1,0/8" has weight 8 and three rows of three, placed in grid rows
    // and columns 2 to 4.
    const size_t firstColumn = (7 - columns) / 2;
    for (size_t c = 0; c < columns; ++c)
      grid[firstRow + r][firstColumn + c] =
          wholeNumber(values[c], "a kernel value", -kLargestKernelBox, kLargestKernelBox);
  }
  // customKernelProblem applies the dialog's rules to the whole grid; only after that are the grid
  // and weight turned into a kernel, which the step captures by value.
  if (const auto problem = customKernelProblem(grid)) throw OptionError(*problem);
  const FilterKernel kernel = kernelFromGrid(grid, weight);
  // The step returns applyCustomKernel's error text unchanged.
  return [kernel](ImageRun& run) { return applyCustomKernel(*run.document, kernel, run.context).error; };
}

ImageStep colouriseStep(std::string_view text) {
  // Any float parseFloat reads is then held to kColouriseHue's range, and the message quotes that
  // range and its help text.
  const std::optional<float> hue = parseFloat(text);
  if (!hue || !kColouriseHue.contains(*hue))
    throw OptionError("--colourise takes a hue from " + numberText(kColouriseHue.minimum) + " to " +
                      numberText(kColouriseHue.maximum) + " (" + std::string(kColouriseHue.help) + "), not " +
                      quotedValue(text));
  return [h = *hue](ImageRun& run) {
    colourise(*run.document, h, run.context);
    return std::string();
  };
}

ImageStep channelsStep(std::string_view text) {
  const std::vector<std::string_view> parts = splitText(text, ',');
  if (parts.size() != 3) throw OptionError("--colour-channels takes R,G,B percentages, not " + quotedValue(text));
  // Each percentage is checked against its own channel's parameter range, in R, G, B order.
  const std::array<const OperationParameter*, 3> channels = {&kChannelRed, &kChannelGreen, &kChannelBlue};
  std::array<int32_t, 3> percent{};
  for (size_t i = 0; i < 3; ++i) percent[i] = wholeNumber(parts[i], "a colour channel percentage", *channels[i]);
  return [percent](ImageRun& run) {
    return stripColours(*run.document, percent[0], percent[1], percent[2], run.context).error;
  };
}

ImageStep noiseStep(std::string_view text) {
  const std::vector<std::string_view> parts = splitText(text, ',');
  if (parts.size() > 2) throw OptionError("--noise takes PERCENT or PERCENT,random, not " + quotedValue(text));
  // A single part is a percentage with uniform noise; a second part, in any letter case, picks
  // random or uniform.
  const int32_t percent = wholeNumber(parts[0], "the noise percentage", kNoisePercent);
  bool random = false;
  if (parts.size() == 2) {
    const std::string how = lowerAscii(parts[1]);
    if (how != "random" && how != "uniform")
      throw OptionError("--noise's second part is 'random' or 'uniform', not " + quotedValue(parts[1]));
    random = how == "random";
  }
  return [percent, random](ImageRun& run) {
    // The noise draws from run.random, the random source the run shares across its steps.
    return addNoise(*run.document, random, percent, run.random, run.context).error;
  };
}

ImageStep paletteStep(std::string_view path) {
  // The palette file is read while options are parsed, so a bad file stops the job before any step
  // runs; the palette is then moved into the closure.
  PaletteReading reading = readPaletteFile(std::string(path));
  if (!reading.ok()) throw OptionError("palette file " + quotedValue(path) + ": " + reading.error);
  return [palette = std::move(reading.palette)](ImageRun& run) {
    return applyPalette(*run.document, palette, run.context).error;
  };
}

ImageStep resampleStep(std::string_view text) {
  // Only the first 'x', in either letter case, splits width from height: "640X480" gives 640 and
  // 480.
  const size_t x = lowerAscii(text).find('x');
  if (x == std::string_view::npos) throw OptionError("--resample takes WIDTHxHEIGHT, not " + quotedValue(text));
  const int32_t width = wholeNumber(text.substr(0, x), "the new width");
  const int32_t height = wholeNumber(text.substr(x + 1), "the new height");
  // The budget (--max-pixels may follow) is checked when the step runs.
  if (const auto problem = newSizeProblem(width, height, MemoryBudget{MemoryBudget::kLargestMaxPixels}))
    throw OptionError(*problem);
  return [width, height](ImageRun& run) {
    // resampleImage works from run.settings as well as from the new size.
    std::string error = resampleImage(*run.document, width, height, run.settings, run.context).error;
    // The new picture is wholly selected for the operations after it.
    selectRectangle(*run.document, 0, 0, width, height);
    return error;
  };
}

// Case-insensitive names of the three combine modes: sum is Add, darker is Darkest, lighter is
// Lightest; any other text gives no mode.
std::optional<CombineMode> combineModeNamed(std::string_view name) {
  const std::string lower = lowerAscii(name);
  if (lower == "sum") return CombineMode::Add;
  if (lower == "darker") return CombineMode::Darkest;
  if (lower == "lighter") return CombineMode::Lightest;
  return std::nullopt;
}

// Rejoins colon-split parts with ':', restoring colons that belonged to the file path.
std::string joined(std::span<const std::string_view> parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += ':';
    text += parts[i];
  }
  return text;
}

// OTHER:MODE[:M1:O1:M2:O2]; OTHER may itself hold colons, so the parts are
// read from the right.
ImageStep combineStep(std::string_view text, const MemoryBudget& budget) {
  const std::vector<std::string_view> parts = splitText(text, ':');
  CombineSettings settings;
  std::string path;
  const size_t n = parts.size();
  // The long form is tried first. It needs at least six parts, a mode fifth from the end, and an
  // integer last. "b.png:darker:1:0:2:5" gives mode Darkest, multipliers 1 and 2, offsets 0 and 5,
  // and path "b.png".
  if (n >= 6 && combineModeNamed(parts[n - 5]) && parseInt32(parts[n - 1])) {
    settings.mode = *combineModeNamed(parts[n - 5]);
    settings.firstMultiplier = wholeNumber(parts[n - 4], "the first multiplier");
    settings.firstOffset = wholeNumber(parts[n - 3], "the first offset");
    settings.secondMultiplier = wholeNumber(parts[n - 2], "the second multiplier");
    settings.secondOffset = wholeNumber(parts[n - 1], "the second offset");
    path = joined(std::span(parts).first(n - 5));
  } else if (n >= 2 && combineModeNamed(parts[n - 1])) {
    settings.mode = *combineModeNamed(parts[n - 1]);
    path = joined(std::span(parts).first(n - 1));
  } else {
    throw OptionError("--combine takes OTHER:sum|darker|lighter[:M1:O1:M2:O2], not " + quotedValue(text));
  }
  // The other picture is loaded now, under the budget, so a load failure is an option error raised
  // before any step runs.
  ImageLoadResult loaded = loadImageFile(path, budget);
  if (!loaded.ok) throw OptionError("cannot read " + quotedValue(path) + ": " + loaded.error);
  // Held by shared_ptr so that copies of the step closure share one loaded picture.
  auto other = std::make_shared<RasterImage>(std::move(loaded.image));
  return [other, settings](ImageRun& run) {
    // The other picture comes in as a freshly opened window: wholly selected.
    ImageDocument second(other->width(), other->height(), run.document->picture().background());
    second.picture().load(*other);
    selectRectangle(second, 0, 0, other->width(), other->height());
    CombineOutcome outcome = combineImages(*run.document, second, settings, run.context);
    // On failure the current document is kept, and the combine's error text is returned.
    if (!outcome.document) return outcome.error;
    // The combined result becomes the run's picture and is wholly selected for the steps after it.
    run.document = std::move(outcome.document);
    selectRectangle(*run.document, 0, 0, run.document->width(), run.document->height());
    return std::string();
  };
}

ImageStep negativeStep(std::string_view) {
  return [](ImageRun& run) {
    // Always passes a rectangular selection kind to negativeImage.
    negativeImage(*run.document, SelectionKind::Rectangular, run.context);
    return std::string();
  };
}

ImageStep blackAndWhiteStep(std::string_view) {
  return [](ImageRun& run) {
    blackAndWhite(*run.document, run.context);
    return std::string();
  };
}

// The steps that read no picture take no budget.
template <ImageStep (*kPrepare)(std::string_view)>
ImageStep readingNoPicture(std::string_view argument, const MemoryBudget&) {
  // Adapts a one-argument prepare function to the table's two-argument shape by dropping the
  // budget. In kStepReaders only combine, tile-into-selection and texturise take the budget
  // directly.
  return kPrepare(argument);
}

// How each described operation's argument becomes a step.
struct StepReader {
  // Must equal a description's name exactly for entriesFromDescriptions to use this reader.
  std::string_view name;
  ImageStep (*prepare)(std::string_view argument, const MemoryBudget& budget);
};

// The order here does not set the order of entries, which follow the descriptions; a description
// with no reader here gets no entry.
const StepReader kStepReaders[] = {
    {"soften", readingNoPicture<filterStep<FilterType::Soften>>},
    {"soften-more", readingNoPicture<filterStep<FilterType::SoftenMore>>},
    {"blur", readingNoPicture<filterStep<FilterType::Blur>>},
    {"blur-more", readingNoPicture<filterStep<FilterType::BlurMore>>},
    {"sharpen", readingNoPicture<filterStep<FilterType::Sharpen>>},
    {"sharpen-more", readingNoPicture<filterStep<FilterType::SharpenMore>>},
    {"unsharp", readingNoPicture<filterStep<FilterType::Unsharp>>},
    {"emboss2", readingNoPicture<filterStep<FilterType::Emboss2>>},
    {"median", readingNoPicture<filterStep<FilterType::Median>>},
    {"minimum", readingNoPicture<filterStep<FilterType::Minimum>>},
    {"maximum", readingNoPicture<filterStep<FilterType::Maximum>>},
    {"sharpen1", readingNoPicture<effectStep<ImageEffect::Sharpen1>>},
    {"sharpen-edges", readingNoPicture<effectStep<ImageEffect::SharpenEdges>>},
    {"sharpen-edges1", readingNoPicture<effectStep<ImageEffect::SharpenEdges1>>},
    {"emboss", readingNoPicture<effectStep<ImageEffect::Emboss>>},
    {"emboss1", readingNoPicture<effectStep<ImageEffect::Emboss1>>},
    {"contour", readingNoPicture<effectStep<ImageEffect::Contour>>},
    {"kernel", readingNoPicture<kernelStep>},
    {"grey", readingNoPicture<effectStep<ImageEffect::GreyScale>>},
    {"negative", readingNoPicture<negativeStep>},
    {"darken", readingNoPicture<effectStep<ImageEffect::Darken>>},
    {"lighten", readingNoPicture<effectStep<ImageEffect::Lighten>>},
    {"colourise", readingNoPicture<colouriseStep>},
    {"colour-channels", readingNoPicture<channelsStep>},
    {"noise", readingNoPicture<noiseStep>},
    {"bw", readingNoPicture<blackAndWhiteStep>},
    {"palette", readingNoPicture<paletteStep>},
    {"resample", readingNoPicture<resampleStep>},
    {"combine", combineStep},
    {"incline-h", readingNoPicture<inclineHorizontalStep>},
    {"incline-v", readingNoPicture<inclineVerticalStep>},
    {"rotate", readingNoPicture<rotateStep>},
    {"scale", readingNoPicture<scaleStep>},
    {"tile", readingNoPicture<tileStep>},
    {"tile-into-selection", tileIntoSelectionStep},
    {"texturise", texturiseStep},
    {"text", readingNoPicture<textStep>},
    {"font", readingNoPicture<fontStep>},
    {"text-colour", readingNoPicture<textColourStep>},
    {"text-at", readingNoPicture<textPlacementStep>},
};

std::vector<ImageOperationEntry> entriesFromDescriptions() {
  std::vector<ImageOperationEntry> entries;
  for (const ImageOperationDescription& description : imageOperationDescriptions()) {
    for (const StepReader& reader : kStepReaders) {
      // Every reader is compared with each description, so a name repeated in kStepReaders would
      // give two entries.
      if (reader.name != description.name) continue;
      entries.push_back(
          {"--" + std::string(description.name), description.argument, description.helpText(), reader.prepare});
    }
  }
  return entries;
}

const std::vector<ImageOperationEntry>& entries() {
  // A function-local static: it is built on the first call, and pointers and references into it
  // stay valid for the rest of the program.
  static const std::vector<ImageOperationEntry> all = entriesFromDescriptions();
  return all;
}

}  // namespace

std::span<const ImageOperationEntry> imageOperationEntries() { return entries(); }

// Exact, case-sensitive comparison that includes the leading "--"; the first match wins, and the
// result is nullptr when the option is unknown.
const ImageOperationEntry* findImageOperation(std::string_view option) {
  for (const ImageOperationEntry& entry : entries())
    if (entry.option == option) return &entry;
  return nullptr;
}

void selectRectangle(ImageDocument& document, int32_t left, int32_t top, int32_t width, int32_t height) {
  // Right and bottom are left + width and top + height, so selectRectangle(doc, 10, 20, 100, 50)
  // sets the selection 10, 20, 110, 70.
  const int32_t right = left + width, bottom = top + height;
  document.setSelection(left, top, right, bottom);
  // The outline lists the four corners and then the first corner again, closing the shape.
  document.selectionOutline = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

}  // namespace zefrin
