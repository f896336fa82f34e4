// What zefrin-render is asked to do, read from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/selection_kind.h"
#include "cli/brush_options.h"
#include "cli/colour_choice.h"
#include "settings/colours_dialog_choices.h"
#include "platform/memory_budget.h"
#include "plotting/page_fit.h"
#include "settings/generation_settings.h"

namespace zefrin {

enum class OutputKind { Png, Jpeg, Bmp, Svg };

struct SelectionRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const SelectionRect&) const = default;
};

// How an SVG output is prepared for a pen plotter.
struct PlotterChoice {
  bool drawingOrder = false;       // --drawing-order: the lines as drawn, no optimisation
  int32_t pens = 0;                // --pens N; 0: a pen per colour
  std::optional<PageSize> page;    // --page; none: the picture's pixel size
  bool landscape = false;          // --landscape
  double marginMm = 10.0;          // --margin
  double speedMmPerSecond = 40.0;  // --speed, for the time estimate
};

struct RenderOptions {
  enum class Action { Render, Help, Version };
  Action action = Action::Render;

  GenerationSettings settings;  // the defaults with every option applied, in command-line order
  ColoursDialogChoices coloursDialog;  // --set of the Colours dialog's choices, kept in the recipe
  std::string output;
  OutputKind outputKind = OutputKind::Png;
  std::optional<std::string> linesPath;    // --lines: JSON of every drawn line
  PlotterChoice plotter;                   // SVG output only
  std::optional<SelectionRect> selection;  // none: the whole picture
  ColourChoice colours;
  std::string manualText;              // Manual mode's connection text
  std::optional<std::string> outline;  // stored-outline records
  SelectionKind selectionKind = SelectionKind::Rectangular;
  std::optional<uint64_t> seed;        // none: seeded from the clock
  bool antialias = false;              // smooth lines instead of the exact pixels
  int32_t jpegQuality = 50;
  std::optional<BrushOption> fillBrush;    // the Complex mode's fill
  std::optional<BrushOption> borderBrush;  // the complex border
  std::vector<std::string> warnings;       // said on stderr, the run goes on
  std::vector<std::string> recipeNotes;    // what a --recipe held that this version ignores
  bool colourCountGiven = false;           // --set colourCount given: --colors leaves it alone
  MemoryBudget budget;                     // --max-pixels, else the machine's default

  int32_t pictureWidth() const { return settings.imageWidth; }
  int32_t pictureHeight() const { return settings.imageHeight; }
};

// Reads the arguments after the program name. Throws OptionError with a
// one-line message for anything it cannot use. --help and --version stop
// the reading and need nothing else.
// Render: a run that writes a file. Settings: only what the options set
// (a recipe loaded into the desktop program), so no output is needed.
enum class OptionUse { Render, Settings };
// `budget` is the largest picture allowed, with the way its program raises
// it; by default the machine's, raised by --max-pixels. A program that
// hands in its own keeps it whatever --max-pixels the arguments hold.
RenderOptions parseRenderOptions(std::span<const std::string_view> args, OptionUse use = OptionUse::Render,
                                 const std::optional<MemoryBudget>& budget = std::nullopt);

// The output kind for a file name's extension; nothing when unknown.
std::optional<OutputKind> outputKindForPath(std::string_view path);

std::string usageText();

// The value of --max-pixels (both programs): a whole number of pixels from 1
// to MemoryBudget::kLargestMaxPixels. Throws OptionError.
int64_t parseMaxPixels(std::string_view text);

}  // namespace zefrin
