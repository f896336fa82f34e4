/*
 * Reads zefrin-render's arguments into a RenderOptions. parseRenderOptions first splices each
 * --recipe's stored arguments in place of it, then walks the list: bare flags set booleans, and
 * value options are split into a name and a value (from "--name=value" or the next argument) and
 * handed to applyOption, whose parse helpers throw OptionError on bad text. Options apply in
 * command-line order, so a later one overwrites an earlier one. After the loop, a chosen pattern's
 * parameter defaults and the memory budget are settled. checkAndWarn then judges the options as a
 * whole, throwing for conflicts and adding warnings for options that will be ignored.
 */
#include "cli/render_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "cli/recipe.h"
#include "cli/recipe_file.h"
#include "cli/setting_fields.h"
#include "cli/name_tables.h"
#include "cli/option_error.h"
#include "cli/text_values.h"
#include "generator/manual_connection_text.h"
#include "qt/available_memory.h"
#include "qt/file_output.h"
#include "plotting/plot_svg.h"
#include "generator/pattern_choices.h"

namespace zefrin {

namespace {

// Largest picture side that --size and the final size check accept; selection offsets may range
// from its negative up to it.
constexpr int64_t kMaxPictureSide = 32767;

// Options that take a value; everything else is a flag.
constexpr std::string_view kValueOptions[] = {
    "--output",        "--set",        "--pattern", "--shape",        "--mode",       "--size",
    "--selection",     "--background", "--colors",  "--gradient",     "--manual",     "--outline",
    "--selectorshape", "--seed",       "--lines",   "--jpeg-quality", "--fill-brush", "--border-brush",
    "--pens",          "--page",       "--margin",  "--speed",        "--max-pixels"};

// A name missing from kValueOptions is reported as an unknown option. applyOption has no fallback
// branch, so a name listed there but not handled in applyOption is accepted and then does nothing.
bool takesValue(std::string_view name) {
  return std::find(std::begin(kValueOptions), std::end(kValueOptions), name) != std::end(kValueOptions);
}

// A plain decimal number (digits with at most one point), whatever the locale.
std::optional<double> parseDecimal(std::string_view text) {
  // Only digits and '.' pass, so signs, exponents and spaces are refused: "-1" and "1e3" fail.
  // "1.2.3" passes this filter but fails below, because from_chars stops at the second point.
  if (text.empty() || text.size() > 16 || text.find_first_not_of("0123456789.") != std::string_view::npos) {
    return std::nullopt;
  }
  double value = 0.0;
  // from_chars ignores the locale, so "2.5" reads the same on every machine.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at the first '=', so the value may itself hold '=' and may be empty; an empty name ("=5")
// is refused here.
void parseSet(std::string_view text, RenderOptions& options) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    throw OptionError("bad --set " + quotedValue(text) + " (expected NAME=VALUE)");
  }
  setSettingField(options.settings, options.coloursDialog, text.substr(0, equals), text.substr(equals + 1));
}

void parseSize(std::string_view text, GenerationSettings& settings) {
  // Either case of x separates the sides: "800X600" gives 800 and 600. Without an x both sides
  // stay empty and the error below is thrown.
  const size_t x = text.find_first_of("xX");
  std::optional<int32_t> width, height;
  if (x != std::string_view::npos) {
    width = parseInt32(text.substr(0, x), 1, kMaxPictureSide);
    height = parseInt32(text.substr(x + 1), 1, kMaxPictureSide);
  }
  if (!width || !height) {
    throw OptionError("bad size " + quotedValue(text) + " (expected WIDTHxHEIGHT, each 1..32767, e.g. 800x600)");
  }
  settings.imageWidth = *width;
  settings.imageHeight = *height;
}

SelectionRect parseSelection(std::string_view text) {
  // Exactly four comma-separated parts. Left and top may be negative, so the area can start off
  // the picture. Whether it overlaps the picture is checked only in checkAndWarn, because a later
  // --size can still change the picture.
  const auto parts = splitText(text, ',');
  std::optional<int32_t> values[4];
  if (parts.size() == 4) {
    values[0] = parseInt32(parts[0], -kMaxPictureSide, kMaxPictureSide);
    values[1] = parseInt32(parts[1], -kMaxPictureSide, kMaxPictureSide);
    values[2] = parseInt32(parts[2], 1, kMaxPictureSide);
    values[3] = parseInt32(parts[3], 1, kMaxPictureSide);
  }
  if (!values[0] || !values[1] || !values[2] || !values[3]) {
    throw OptionError("bad selection " + quotedValue(text) +
                      " (expected LEFT,TOP,WIDTH,HEIGHT with WIDTH and HEIGHT at least 1)");
  }
  return SelectionRect{*values[0], *values[1], *values[2], *values[3]};
}

// Wraps parseColour so the error message names the option that carried the bad colour.
Colour parseColourOption(std::string_view option, std::string_view text) {
  const auto colour = parseColour(text);
  if (!colour) {
    throw OptionError("bad colour for " + std::string(option) + ": " + quotedValue(text) +
                      " (expected 0xBBGGRR or #RRGGBB)");
  }
  return *colour;
}

// Free-form outline records: x and y, four digits each.
std::string parseOutline(std::string_view text) {
  // Each character is cast to unsigned char before isdigit, because a negative char value is
  // undefined behaviour for isdigit. The text must be a non-empty run of digits whose length is a
  // multiple of 8: 16 digits make two records, 12 are refused.
  const bool digits = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (text.empty() || text.size() % 8 != 0 || !digits) {
    throw OptionError(
        "bad outline: expected 8-digit records, x and y with 4 digits each "
        "(e.g. 0000000001000000)");
  }
  return std::string(text);
}

// Called once per option, in command-line order. Most branches overwrite, so the last --size or
// --background wins. --gradient appends instead, which makes it repeatable.
void applyOption(std::string_view name, std::string_view value, RenderOptions& options) {
  GenerationSettings& settings = options.settings;
  if (name == "--output") {
    options.output = value;
  } else if (name == "--set") {
    parseSet(value, options);
  } else if (name == "--pattern") {
    settings.pattern = patternFromText(value);
  } else if (name == "--shape") {
    settings.firstShape = shapeFromText(value);
  } else if (name == "--mode") {
    settings.mode = generationModeFromText(value);
  } else if (name == "--size") {
    parseSize(value, settings);
  } else if (name == "--selection") {
    options.selection = parseSelection(value);
  } else if (name == "--background") {
    settings.backgroundColour = parseColourOption(name, value);
  } else if (name == "--colors") {
    parseColourSet(value, options.colours);
  } else if (name == "--gradient") {
    options.colours.gradients.push_back(parseGradient(value));
  } else if (name == "--manual") {
    options.manualText = value;
  } else if (name == "--outline") {
    options.outline = parseOutline(value);
  } else if (name == "--selectorshape") {
    // The number is cast straight to SelectionKind.
    const auto kind = parseInt32(value, 1, 5);
    if (!kind) throw OptionError("bad --selectorshape " + quotedValue(value) + " (expected 1..5)");
    options.selectionKind = static_cast<SelectionKind>(*kind);
  } else if (name == "--seed") {
    // parseWholeNumber gives a signed number; negatives are refused before the cast to uint64_t.
    const auto seed = parseWholeNumber(value);
    if (!seed || *seed < 0) {
      throw OptionError("bad seed " + quotedValue(value) + " (expected a whole number 0 or more)");
    }
    options.seed = static_cast<uint64_t>(*seed);
  } else if (name == "--lines") {
    // Stored even when empty; an empty name is refused only by the Render checks in checkAndWarn.
    options.linesPath = std::string(value);
  } else if (name == "--fill-brush" || name == "--border-brush") {
    const bool border = name == "--border-brush";
    std::optional<BrushOption>& brush = border ? options.borderBrush : options.fillBrush;
    // The BrushOption is created only on the first use of its option. Later uses of the same
    // option hand that same object to parseBrushOption rather than a fresh one.
    if (!brush) brush.emplace();
    parseBrushOption(name, value, border, *brush);
  } else if (name == "--pens") {
    const auto pens = parseInt32(value, 1, 64);
    if (!pens) throw OptionError("bad --pens " + quotedValue(value) + " (expected 1..64)");
    options.plotter.pens = *pens;
  } else if (name == "--page") {
    options.plotter.page = pageSizeNamed(value);
    if (!options.plotter.page) {
      throw OptionError("bad --page " + quotedValue(value) +
                        " (expected A4, A3, Letter or WIDTHxHEIGHTmm, e.g. 300x200mm)");
    }
  } else if (name == "--margin") {
    // parseDecimal already refuses signs, so only the upper bound and zero matter here. The margin
    // may be 0; the speed must be at least 0.1.
    const auto margin = parseDecimal(value);
    if (!margin || *margin < 0.0 || *margin > 1000.0) {
      throw OptionError("bad --margin " + quotedValue(value) + " (expected millimetres 0..1000)");
    }
    options.plotter.marginMm = *margin;
  } else if (name == "--speed") {
    const auto speed = parseDecimal(value);
    if (!speed || *speed < 0.1 || *speed > 10000.0) {
      throw OptionError("bad --speed " + quotedValue(value) + " (expected millimetres a second 0.1..10000)");
    }
    options.plotter.speedMmPerSecond = *speed;
  } else if (name == "--max-pixels") {
    // This replaces the default budget, but parseRenderOptions later replaces it again when its
    // caller passed a budget of its own.
    options.budget = MemoryBudget{parseMaxPixels(value)};
  } else if (name == "--jpeg-quality") {
    const auto quality = parseInt32(value, 0, 100);
    if (!quality) throw OptionError("bad --jpeg-quality " + quotedValue(value) + " (expected 0..100)");
    options.jpegQuality = *quality;
  }
}

bool overlapsPicture(const SelectionRect& s, int64_t width, int64_t height) {
  // The far edges are summed in int64_t. Example on a 400-wide picture: left -50 with width 60
  // reaches x 10 and overlaps; left -50 with width 50 ends at 0 and does not.
  return s.left < width && s.top < height && int64_t{s.left} + s.width > 0 && int64_t{s.top} + s.height > 0;
}

// A record the Manual mode draws: its class is one of the eight.
bool hasConnectionRecord(std::string_view text) {
  // Only records of class 1..8 count. A text that reads cleanly but holds none of them still draws
  // nothing in the Manual mode.
  const auto records = readManualConnectionText(text).records;
  return std::any_of(records.begin(), records.end(),
                     [](const ManualRecord& r) { return r.connectionClass >= 1 && r.connectionClass <= 8; });
}

// Whether two output names end at one file: the same text, links to one
// target, or two names of one existing file.
bool sameFile(const std::string& first, const std::string& second) {
  namespace fs = std::filesystem;
  // Both names pass through resolveSaveTarget first. equivalent() succeeds only when both files
  // exist; with the error_code overload it returns false instead of throwing.
  const std::string a = resolveSaveTarget(first).path;
  const std::string b = resolveSaveTarget(second).path;
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  // This fallback catches outputs that do not exist yet. weakly_canonical resolves the part of the
  // path that exists, so "a/../out.png" and "out.png" compare equal. If absolute() or
  // weakly_canonical fails, the name is only normalised lexically.
  auto canonical = [](const std::string& name) {
    std::error_code failed;
    fs::path path = fs::weakly_canonical(fs::absolute(name, failed), failed);
    return failed ? fs::path(name).lexically_normal() : path.lexically_normal();
  };
  return canonical(a) == canonical(b);
}

// The Render-only checks come first; OptionUse::Settings skips them, since a recipe loaded into
// the desktop program writes no file. plotterOptionGiven counts --drawing-order itself, so a count
// above 1 means it was combined with another plotter option. Example: "--drawing-order --pens 2"
// counts 2 and is refused.
void checkAndWarn(RenderOptions& options, OptionUse use, int plotterOptionGiven, bool marginGiven) {
  const GenerationSettings& settings = options.settings;
  const bool render = use == OptionUse::Render;
  if (render) {
    if (options.output.empty()) throw OptionError("no output file: give -o FILE");
    const auto kind = outputKindForPath(options.output);
    if (!kind) {
      throw OptionError("unknown output format " + quotedValue(options.output) +
                        " (use .png, .jpg, .jpeg, .bmp or .svg)");
    }
    options.outputKind = *kind;
    if (options.linesPath && options.linesPath->empty()) throw OptionError("--lines needs a file name");
    if (options.outputKind != OutputKind::Svg && plotterOptionGiven) {
      throw OptionError("--drawing-order, --pens, --page, --landscape, --margin and --speed need an .svg output");
    }
    if (options.plotter.drawingOrder && plotterOptionGiven > 1) {
      throw OptionError(
          "--drawing-order writes the lines as drawn: --pens, --page, --landscape, --margin and "
          "--speed need the plot optimisation");
    }
  }
  // Checked in both uses: without --page there is no paper to turn or to leave a margin on.
  if ((options.plotter.landscape || marginGiven) && !options.plotter.page) {
    options.warnings.push_back("--landscape and --margin are used only with --page; ignored");
  }

  // Rechecked here because --set imageWidth or --set imageHeight can set the sides without passing
  // through parseSize's range check. The sides are widened to int64_t for the budget check.
  const int64_t width = settings.imageWidth;
  const int64_t height = settings.imageHeight;
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
    throw OptionError("bad picture size " + std::to_string(width) + "x" + std::to_string(height) +
                      " (each side 1..32767)");
  }
  if (!options.budget.allows(width, height)) {
    throw OptionError(options.budget.refusal(width, height, "the picture"));
  }
  // The casts are safe only because the range check above has already passed.
  if (const PlotterChoice& p = options.plotter;
      p.page &&
      !fitToPage(static_cast<int32_t>(width), static_cast<int32_t>(height), *p.page, p.landscape, p.marginMm)) {
    throw OptionError("--margin " + svgNumber(p.marginMm) + " leaves no room on the page");
  }
  if (const auto& s = options.selection; s && !overlapsPicture(*s, width, height)) {
    throw OptionError("the selection " + std::to_string(s->left) + "," + std::to_string(s->top) + "," +
                      std::to_string(s->width) + "," + std::to_string(s->height) + " lies outside the " +
                      std::to_string(width) + "x" + std::to_string(height) + " picture");
  }
  // Text given in any other mode is only warned about and never parsed. Otherwise the text is
  // read, and any reading error stops the run.
  if (!options.manualText.empty() && settings.mode != GenerationMode::Manual) {
    options.warnings.push_back("--manual is used only with --mode manual; ignored");
  } else if (const auto reading = readManualConnectionText(options.manualText); !reading.error.empty()) {
    throw OptionError("bad --manual: " + reading.error);
  }
  // Only a Render run needs a drawable record. Settings use may carry a Manual mode with an empty
  // connection text.
  if (render && settings.mode == GenerationMode::Manual && !hasConnectionRecord(options.manualText)) {
    throw OptionError(options.manualText.empty()
                          ? "the Manual mode needs --manual with at least one connection record"
                          : "--manual " + quotedValue(options.manualText) +
                                " holds no connection record (19 characters each: class 1..8, two ends, "
                                "colour, width)");
  }
  // Writing the picture and the line JSON to one file would let one output overwrite the other.
  if (render && options.linesPath && sameFile(options.output, *options.linesPath)) {
    throw OptionError("-o and --lines name the same file " + quotedValue(options.output));
  }

  // The pauses are left in the settings, so the recipe keeps them; only the run ignores them.
  if (render && (settings.segmentPauseSeconds > 0 || settings.linePauseSeconds > 0)) {
    options.warnings.push_back(
        "the pauses (segpause, linepause) are for watching a run in the desktop program; "
        "zefrin-render draws without them");
  }
  // isFreeForm decides which selection kinds use an outline. The two warnings cover an outline
  // without such a kind and such a kind without an outline.
  if (options.outline && !isFreeForm(options.selectionKind)) {
    options.warnings.push_back("--outline is used only with --selectorshape 3 or more; ignored");
  }
  if (!options.outline && isFreeForm(options.selectionKind)) {
    options.warnings.push_back("--selectorshape " + std::to_string(selectionKindNumber(options.selectionKind)) +
                               " without --outline: the built-in shapes are used");
  }
  // The fill brush is used only when the mode is Complex and drawLines is 1; otherwise it is
  // warned about and ignored.
  if (options.fillBrush && (settings.mode != GenerationMode::Complex || settings.drawLines != 1)) {
    options.warnings.push_back("--fill-brush is used only with --mode complex; ignored");
  }
  // The border brush needs drawBorder 1 and simpleBorder 0, which is the complex border.
  if (options.borderBrush && (settings.drawBorder != 1 || settings.simpleBorder != 0)) {
    options.warnings.push_back(
        "--border-brush is used only for the complex border (--set drawborder=1 --set simpleborder=0); ignored");
  }
}

}  // namespace

std::optional<OutputKind> outputKindForPath(std::string_view path) {
  // Only '/' counts as a folder separator. A dot before the last slash belongs to a folder, so
  // "v1.2/picture" has no extension and gives nothing.
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::nullopt;
  }
  // Matching ignores case: "OUT.PNG" gives Png. A trailing dot leaves an empty extension, which
  // matches nothing.
  const std::string extension = lowerAscii(path.substr(dot + 1));
  if (extension == "png") return OutputKind::Png;
  if (extension == "jpg" || extension == "jpeg") return OutputKind::Jpeg;
  if (extension == "bmp") return OutputKind::Bmp;
  if (extension == "svg") return OutputKind::Svg;
  return std::nullopt;
}

namespace {

// The recipe text of a file, or why there is none.
std::string recipeText(const std::string& path) {
  RecipeFile file = readRecipeFile(path);
  switch (file.problem) {
    case RecipeFile::Problem::None: return std::move(file.text);
    case RecipeFile::Problem::Unreadable: throw OptionError("cannot read the recipe " + quotedValue(path));
    case RecipeFile::Problem::NoRecipeInPicture:
      throw OptionError("the picture " + quotedValue(path) + " holds no Zefrin recipe");
    case RecipeFile::Problem::TooLarge: throw OptionError("the recipe " + quotedValue(path) + " is too large");
  }
  // Reached only for a problem value outside the enumerators handled by the switch.
  return {};
}

// Every --recipe FILE replaced by the options its recipe stands for, so
// options after it change what it set.
std::vector<std::string> expandRecipes(std::span<const std::string_view> args, std::vector<std::string>& notes) {
  // Each "--recipe FILE" or "--recipe=FILE" is replaced in place by the recipe's arguments, and
  // everything else is copied unchanged. The inserted arguments are not expanded again, so a
  // --recipe stored inside a recipe reaches the main loop, which rejects it as unknown. Each note
  // is prefixed with the file it came from.
  std::vector<std::string> expanded;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string> path;
    if (arg == "--recipe") {
      if (i + 1 >= args.size()) throw OptionError("option '--recipe' needs a value");
      path = std::string(args[++i]);
    } else if (arg.starts_with("--recipe=")) {
      path = std::string(arg.substr(9));
    }
    if (!path) {
      expanded.emplace_back(arg);
      continue;
    }
    const RecipeReading reading = readRecipe(recipeText(*path));
    if (!reading.error.empty()) throw OptionError("damaged recipe in " + quotedValue(*path) + ": " + reading.error);
    for (const std::string& note : reading.notes) notes.push_back(*path + ": " + note);
    expanded.insert(expanded.end(), reading.arguments.begin(), reading.arguments.end());
  }
  return expanded;
}

}  // namespace

RenderOptions parseRenderOptions(std::span<const std::string_view> rawArgs, OptionUse use,
                                 const std::optional<MemoryBudget>& budget) {
  RenderOptions options;
  // Set before parsing so that --max-pixels can replace the default.
  options.budget = defaultMemoryBudget();
  const std::vector<std::string> expanded = expandRecipes(rawArgs, options.recipeNotes);
  // The views point into expanded, which must stay alive, and unchanged, for as long as args is
  // used.
  const std::vector<std::string_view> views(expanded.begin(), expanded.end());
  const std::span<const std::string_view> args(views);
  bool patternChosen = false, firstParameterSet = false, secondParameterSet = false;
  int plotterOptionsGiven = 0;
  bool marginGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // --help and --version return before the final checks, so they need no -o. Recipes are already
    // expanded by now, so a bad --recipe still fails, and any option before this one has already
    // been checked.
    if (arg == "--help" || arg == "-h") {
      options.action = RenderOptions::Action::Help;
      return options;
    }
    if (arg == "--version") {
      options.action = RenderOptions::Action::Version;
      return options;
    }
    if (arg == "--antialias") {
      options.antialias = true;
      continue;
    }
    // Both flags count as plotter options for the .svg and --drawing-order checks.
    if (arg == "--drawing-order" || arg == "--landscape") {
      (arg == "--landscape" ? options.plotter.landscape : options.plotter.drawingOrder) = true;
      ++plotterOptionsGiven;
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only the exact "-o" is an alias. "-ofile" falls through to takesValue and is reported as an
    // unknown option.
    if (arg == "-o") {
      name = "--output";
    } else if (arg.starts_with("--") && arg.find('=') != std::string_view::npos) {
      name = arg.substr(0, arg.find('='));
      value = arg.substr(arg.find('=') + 1);
    }
    // A word without a leading dash is reported as a stray argument; anything else unknown is
    // reported as an unknown option.
    if (!takesValue(name)) {
      if (!arg.starts_with("-")) {
        throw OptionError("unexpected argument " + quotedValue(arg) + " (options start with --)");
      }
      throw OptionError("unknown option " + quotedValue(name) + " (see --help)");
    }
    if (!value) {
      // An output name that looks like an option is the option, with the
      // name forgotten before it.
      const bool output = name == "--output";
      // A following argument that starts with '-' and is longer than one character means the file
      // name was left out: "-o --antialias" fails. A lone "-" is taken as a name. Other options
      // take the next argument whatever it looks like.
      if (output && (i + 1 >= args.size() || (args[i + 1].starts_with("-") && args[i + 1].size() > 1)))
        throw OptionError(std::string(arg) + " needs a file name");
      if (i + 1 >= args.size()) throw OptionError("option " + quotedValue(arg) + " needs a value");
      value = args[++i];
    }
    applyOption(name, *value, options);
    // Counted after applyOption, so a bad value has already thrown. --margin is also recorded for
    // the warning about margins without --page.
    if (name == "--pens" || name == "--page" || name == "--margin" || name == "--speed") ++plotterOptionsGiven;
    if (name == "--margin") marginGiven = true;
    if (name == "--pattern") patternChosen = true;
    if (name == "--set") {
      // applyOption has checked the name; either of a field's names counts.
      const SettingField* field = findSettingField(value->substr(0, value->find('=')));
      const auto member = field ? field->integer : nullptr;
      if (member == &GenerationSettings::patternParameter1) firstParameterSet = true;
      if (member == &GenerationSettings::patternParameter2) secondParameterSet = true;
      if (member == &GenerationSettings::colourCount) options.colourCountGiven = true;
    }
  }
  // A chosen pattern brings its parameter defaults, as the desktop program's
  // pattern list does; a --set of a parameter wins wherever it stands.
  if (patternChosen) {
    // Applied after the loop, with the two flags, so a parameter set by --set is kept even when it
    // came before --pattern.
    applyPatternDefaults(options.settings, options.settings.pattern, firstParameterSet, secondParameterSet);
  }
  // A budget handed in by the caller wins over any --max-pixels. Only the default budget gets the
  // hint that names --max-pixels.
  if (budget) {
    options.budget = *budget;
  } else {
    options.budget.howToRaise = "--max-pixels raises it.";
  }
  // Run last, because a combination can only be judged once every option, recipes included, has
  // been applied.
  checkAndWarn(options, use, plotterOptionsGiven, marginGiven);
  return options;
}

int64_t parseMaxPixels(std::string_view text) {
  const std::optional<int64_t> pixels = parseWholeNumber(text);
  // Zero, negative and non-numeric text are all refused, as is anything above the largest budget
  // MemoryBudget allows.
  if (!pixels || *pixels < 1 || *pixels > MemoryBudget::kLargestMaxPixels) {
    throw OptionError("--max-pixels takes a number of pixels from 1 to " +
                      std::to_string(MemoryBudget::kLargestMaxPixels) + ", not " + quotedValue(text));
  }
  return *pixels;
}

namespace {

// The --set names, a few to a line, each with the stored key it also answers to.
std::string settingNamesText() {
  // Built from settingFields(), so the listing follows that table; retired fields are left out.
  std::string text =
      "Setting names (--set NAME=VALUE; the older key in brackets, as settings\n"
      "files and recipes store it, is accepted too):\n";
  std::string line = " ";
  for (const SettingField& field : settingFields()) {
    if (field.kind == SettingField::Kind::Retired) continue;
    std::string entry(" ");
    entry.append(field.name).append(" (").append(field.key).append(")");
    if (field.name != settingFields().back().name) entry += ",";
    // An entry that would push the line past 78 characters starts a new line. Example: a line of
    // 70 characters plus a 12-character entry makes 82, so the 70 characters are written out
    // first.
    if (line.size() + entry.size() > 78) {
      text.append(line).append("\n");
      line.erase(1);  // keeps the leading space
    }
    line += entry;
  }
  return text + line + "\n";
}

std::string usageIntroduction() {
  // The defaults stated in this text (quality 50, margin 10, speed 40) are written by hand. They
  // must be kept in step with the initialisers in RenderOptions and PlotterChoice.
  return R"(Usage: zefrin-render [options] -o FILE

Runs one generation of Zefrin's line patterns into an offscreen picture and
writes it. The output format follows FILE's extension: .png, .jpg/.jpeg
(quality 50 unless --jpeg-quality), .bmp, or .svg (the lines as vectors,
solid, in their colours and widths, and the complex fills as paths with
gradients and patterns; raster modes and pen styles apply to the pixel
formats only). An SVG is made for pen plotters: what the picture shows of
the lines (repeats and lines drawn over each other kept once, in the colour
on top), joined into as few polylines as possible, in an order that keeps
the pen-up travel short, one Inkscape layer per pen; a summary goes to
standard error.

Settings (applied in the order given):
  --recipe FILE           the settings, colours, selection, texts, brushes and
                          seed kept in a PNG that Zefrin saved (or in a
                          .zefrin settings file): the same picture again;
                          options after it change what it set
  --set NAME=VALUE        any generation setting by its exact name (listed
                          below), e.g. --set pattern=15 --set columnCount=60
                          --set segmentPauseSeconds=0.5; colours as 0xBBGGRR
                          or #RRGGBB
  --pattern NAME|N        pattern by name (Random, Spider, "50 Variants", ...)
                          with its parameter defaults, unless --set gives
                          patternParameter1 or patternParameter2
                          or number 0..25
  --shape NAME|N          first shape component: Rectangle, Rhombus, Octagon,
                          Oval or a number 0..41
  --mode MODE             automatic, multioutline, manual or complex (the
                          shape filled with the fill brush instead of lines)
  --size WxH              picture size (default 400x300; the same as
                          --set imageWidth=W --set imageHeight=H)
  --selection L,T,W,H     the area that receives the pattern (default: the
                          whole picture)
  --background COLOUR     picture background (default 0x800000)

Colours:
  --colors 8|16|35        one of the fixed colour sets
  --colors random:N       N random colours
  --colors list:C1,C2,... these colours, in this order
  --gradient STYLE,C1,C2,FROM,TO
                          a gradient over positions FROM..TO (from 1), laid
                          over the set; STYLE 0..5 or sinusoid, triangle,
                          dexponent, HLS, gradient, exponent; repeatable

Complex fills (--mode complex, and the border with --set drawBorder=1
--set simpleBorder=0):
  --fill-brush BRUSH      the fill's brush (default: texture, the sixth picture
  --border-brush BRUSH    of the textures folder) and the border's (default:
                          lineargradient from red to LightSteelBlue, as
                          wide as borderWidth);
                          BRUSH is KEY=VALUE pairs joined by commas:
                            type=solid|hatch|texture|pathgradient|lineargradient
                            start=COLOUR end=COLOUR
                            gradient=horizontal|vertical|forwarddiagonal|
                                     backwarddiagonal
                            hatch=NAME|0..52 (SmallGrid, Cross, Weave, ...)
                            texture=NAME|N|FILE (brick, canvas, marble, noise,
                                    paper, wood, or a picture file)
                            width=N (--border-brush only; default
                                    borderWidth)
                          e.g. --fill-brush type=hatch,hatch=Weave,start=#203040

Manual mode and free-form borders:
  --manual TEXT           the connection text of the Manual mode
  --outline TEXT          a free-form border: 8-digit records, x and y with
                          4 digits each; used with --selectorshape 3..5
  --selectorshape N       selection kind 1..5 (default 1, Rectangular)

Drawing:
  --antialias             smooth lines: each pixel takes the line's colour in
                          proportion to how much of it the line covers (for
                          printing; solid pens in the plain copy mode, the
                          others stay exact). Default: the exact pixels

Output:
  -o, --output FILE       the picture (required); like every output, it may
                          replace a regular file (through a link, too) but
                          never a device, pipe or folder, nor --lines' file
  --lines FILE.json       also write every drawn line as JSON:
                          {"lines": [{"width": W, "points": [[x, y, colour], ...]}, ...]}
                          (with a plotter SVG: its polylines, in plotting order)
  --jpeg-quality N        0..100 (default 50)
  --max-pixels N          the largest picture, in pixels (default: 268435456,
                          or less when the machine has less memory available)

Plotter SVG:
  --page SIZE             fit the picture onto paper: A4, A3, Letter or
                          WIDTHxHEIGHTmm (e.g. 300x200mm); width and height
                          in mm, no background. Default: the pixel size
  --landscape             the page's longer side across
  --margin MM             the empty border of the page (default 10)
  --pens N                plot with N pens (1..64): each colour is drawn with
                          the nearest of N colours the picture uses most
                          distinctly
  --speed MM/S            the plotter's speed for the time estimate
                          (default 40, and 0.2 s a pen lift)
  --drawing-order         the lines as drawn instead, in one group, without
                          the optimisation (--lines too)
  --seed N                reproducible random patterns and colour sets
  -h, --help              this text
  --version               the version

Pauses (segmentPauseSeconds, linePauseSeconds) are kept in the recipe but
not waited for: a run nobody watches draws at full speed.
)";
}

std::string usageExitStatus() {
  return R"(Exit status: 0 on success, 2 for a bad command line, 1 when the run or a
file could not be written, or the memory ran out.
)";
}

}  // namespace

// The setting names come between the introduction and the exit status, so the help text always
// lists the fields of the current table.
std::string usageText() {
  return usageIntroduction() + "\n" + settingNamesText() + usageExitStatus();
}

}  // namespace zefrin
