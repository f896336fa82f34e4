/*
 * Implements the zefrin-image command: it reads one picture, applies image operations to it in
 * order, and writes the result. parseImageOptions turns the arguments into ImageOptions, reading
 * --max-pixels first so the memory budget is known while each operation is prepared.
 * runImageCommand maps option errors to kExitBadUsage and running out of memory to kExitFailed. It
 * keeps a work string that runImageOptions updates at each stage, so the memory message names what
 * was under way. runImageOptions loads the input into a run document, sets the selection, runs
 * each prepared step, and saves with the encoder chosen by the output's extension.
 */
#include "cli/image_command.h"

#include <unistd.h>

#include <new>
#include <optional>
#include <utility>

#include "cli/image_console_progress.h"
#include "cli/option_error.h"
#include "cli/render_options.h"
#include "cli/text_values.h"
#include "qt/available_memory.h"
#include "qt/image_files.h"

#ifndef ZEFRIN_VERSION
// Shown by --version when the build defines no version.
#define ZEFRIN_VERSION "unknown"
#endif

namespace zefrin {

namespace {

// How far a selection may reach beyond a picture's largest size.
constexpr int64_t kSelectionLimit = 1 << 20;

// Parses LEFT,TOP,WIDTH,HEIGHT: left and top may go down to -kSelectionLimit, while width and
// height start at 0. The part count is checked before any part is read, so "1,2,3" fails with the
// whole text quoted.
void readSelection(std::string_view text, ImageOptions& options) {
  const std::vector<std::string_view> parts = splitText(text, ',');
  auto part = [&](size_t i, int64_t lo, const char* what) {
    const std::optional<int32_t> value = parseInt32(parts[i], lo, kSelectionLimit);
    if (!value)
      throw OptionError(std::string("--selection's ") + what + " must be a whole number from " + std::to_string(lo) +
                        " to " + std::to_string(kSelectionLimit) + ", not " + quotedValue(parts[i]));
    return *value;
  };
  if (parts.size() != 4) throw OptionError("--selection takes LEFT,TOP,WIDTH,HEIGHT, not " + quotedValue(text));
  options.selectionLeft = part(0, -kSelectionLimit, "left");
  options.selectionTop = part(1, -kSelectionLimit, "top");
  options.selectionWidth = part(2, 0, "width");
  options.selectionHeight = part(3, 0, "height");
  options.hasSelection = true;
}

// --max-pixels wherever it stands, since the pictures read while the other
// options are read must already fit it; else the machine's default.
MemoryBudget budgetOf(std::span<const std::string_view> args) {
  // When --max-pixels is repeated, the last one wins, in either the separate or the '=' form. A
  // trailing --max-pixels with no value fails here, before any other option is read.
  std::optional<std::string_view> text;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--max-pixels") {
      if (i + 1 >= args.size()) throw OptionError("--max-pixels needs a value");
      text = args[++i];
    } else if (args[i].starts_with("--max-pixels=")) {
      // 13 is the length of "--max-pixels=".
      text = args[i].substr(13);
    }
  }
  if (!text) return defaultMemoryBudget();
  return MemoryBudget{parseMaxPixels(*text)};
}

// Any kind other than JPEG or BMP asks for png. If imageEncoders() has no such format, the result
// is empty, which runImageOptions reports as an unwritable file.
std::optional<ImageCodec> encoderFor(OutputKind kind) {
  const char* format = kind == OutputKind::Jpeg ? "jpeg" : kind == OutputKind::Bmp ? "bmp" : "png";
  for (const ImageCodec& codec : imageEncoders())
    if (codec.format == format) return codec;
  return std::nullopt;
}

}  // namespace

ImageOptions parseImageOptions(std::span<const std::string_view> args) {
  ImageOptions options;
  // The budget is set before the loop because each operation's prepare takes it.
  options.budget = budgetOf(args);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> attached;
    // Only arguments starting with -- can carry an attached value, split at the first '=', so
    // --background=a=b gives the value a=b.
    if (arg.starts_with("--") && arg.find('=') != std::string_view::npos) {
      attached = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    auto value = [&]() -> std::string_view {
      if (attached) return *attached;
      if (i + 1 >= args.size()) throw OptionError(std::string(arg) + " needs a value");
      return args[++i];
    };
    // --help and --version return at once, so later arguments are not read and no input or output
    // is required.
    if (arg == "--help" || arg == "-h") {
      options.action = ImageOptions::Action::Help;
      return options;
    }
    if (arg == "--version") {
      options.action = ImageOptions::Action::Version;
      return options;
    }
    if (arg == "--max-pixels") {
      // budgetOf already used this value; reading it here only steps past it.
      value();  // read before the others
    } else if (arg == "-o" || arg == "--output") {
      // -o refuses a following argument that starts with '-' and is longer than one character, so
      // "-o --seed" is an error, while a lone '-' is taken as the file name.
      if (!attached && (i + 1 >= args.size() || (args[i + 1].starts_with("-") && args[i + 1].size() > 1)))
        throw OptionError(std::string(arg) + " needs a file name");
      options.output = std::string(value());
    } else if (arg == "--selection") {
      readSelection(value(), options);
    } else if (arg == "--background") {
      const std::string_view text = value();
      const std::optional<Colour> colour = parseColour(text);
      if (!colour) throw OptionError("--background takes a colour such as '#RRGGBB', not " + quotedValue(text));
      options.background = *colour;
    } else if (arg == "--seed") {
      const std::string_view text = value();
      const std::optional<int64_t> seed = parseWholeNumber(text);
      if (!seed || *seed < 0) throw OptionError("--seed takes a whole number of 0 or more, not " + quotedValue(text));
      options.seeded = true;
      options.seed = static_cast<uint64_t>(*seed);
    } else if (const ImageOperationEntry* entry = findImageOperation(arg)) {
      // An operation with an argument name takes a value. One without takes none, and an attached
      // '=value' is rejected.
      const std::string_view argument = entry->argument.empty() ? std::string_view() : value();
      if (attached && entry->argument.empty()) throw OptionError(std::string(arg) + " takes no value");
      // Each operation is prepared while the options are read, with the budget in hand, and kept
      // as the step that runImageOptions runs later.
      options.operations.push_back({std::string(arg), entry->prepare(argument, options.budget)});
    } else if (arg.starts_with("-") && arg.size() > 1) {
      throw OptionError("unknown operation or option " + quotedValue(arg) + " (see --help)");
    } else if (options.input.empty()) {
      options.input = std::string(arg);
    } else {
      // Exactly one positional argument is taken as the input.
      throw OptionError("only one input picture, but also " + quotedValue(arg));
    }
  }
  if (options.input.empty()) throw OptionError("no input picture (see --help)");
  if (options.output.empty()) throw OptionError("no output file: give -o OUTPUT");
  // The extension picks the format. SVG is recognised by outputKindForPath but refused here,
  // leaving PNG, JPEG and BMP.
  const std::optional<OutputKind> kind = outputKindForPath(options.output);
  if (!kind || *kind == OutputKind::Svg)
    throw OptionError("the output name must end in .png, .jpg, .jpeg or .bmp: " + quotedValue(options.output));
  return options;
}

std::string imageUsageText() {
  std::string text =
      "Usage: zefrin-image INPUT -o OUTPUT [--selection L,T,W,H]\n"
      "                    [--background '#RRGGBB'] [--seed N] [--max-pixels N]\n"
      "                    OPERATION...\n"
      "\n"
      "Reads a PNG, JPEG or BMP picture, applies the operations in the order given,\n"
      "each as the Image and Colours menus do it on a window whose rectangular\n"
      "selection is --selection (default: the whole picture), and writes OUTPUT\n"
      "(.png, .jpg/.jpeg or .bmp).\n"
      "\n"
      "Options:\n"
      "  -o, --output FILE       where the result goes\n"
      "  --selection L,T,W,H     the selection: left, top, width, height in pixels\n"
      "  --background COLOUR     the picture's background colour (default '#FFFFFF')\n"
      "  --seed N                repeatable noise\n"
      "  --max-pixels N          the largest picture made or read, in pixels\n"
      "                          (default: 268435456, or less when the machine\n"
      "                          has less memory available)\n"
      "  --help, --version\n"
      "\n"
      "Operations:\n";
  // Operation names start two spaces in and their help starts at column 26: "  --foo" (7
  // characters) is padded with 19 spaces. A name that reaches the column puts its help on the next
  // line, indented, and each newline inside the help is indented the same way.
  constexpr size_t kHelpColumn = 26;
  for (const ImageOperationEntry& entry : imageOperationEntries()) {
    const size_t lineStart = text.size();
    text.append("  ").append(entry.option);
    if (!entry.argument.empty()) text.append(" ").append(entry.argument);
    if (text.size() - lineStart >= kHelpColumn)
      text.append("\n").append(kHelpColumn, ' ');
    else
      text.append(kHelpColumn - (text.size() - lineStart), ' ');
    for (char c : entry.help) {
      text.push_back(c);
      if (c == '\n') text.append(kHelpColumn, ' ');
    }
    text.push_back('\n');
  }
  text +=
      "\n"
      "Resample and combine make a new picture, which the operations after them\n"
      "work on, wholly selected. Bad input gives a one-line message and exit\n"
      "status 2, and no output file; a failed write, or too little memory, gives\n"
      "status 1.\n";
  return text;
}

namespace {

int runImageOptions(const ImageOptions& options, std::FILE* out, std::FILE* err, std::string& work);

}  // namespace

int runImageCommand(std::span<const std::string_view> args, std::FILE* out, std::FILE* err) {
  // What was under way, for the message when the memory runs out.
  std::string work = "reading the options";
  // Option errors are caught only around parsing. Running out of memory anywhere below, parsing
  // included, gives kExitFailed with the current work text.
  try {
    ImageOptions options;
    try {
      options = parseImageOptions(args);
    } catch (const OptionError& error) {
      std::fprintf(err, "zefrin-image: %s\n", error.what());
      return kExitBadUsage;
    }
    return runImageOptions(options, out, err, work);
  } catch (const std::bad_alloc&) {
    std::fprintf(err, "zefrin-image: not enough memory for %s\n", work.c_str());
    return kExitFailed;
  }
}

namespace {

int runImageOptions(const ImageOptions& options, std::FILE* out, std::FILE* err, std::string& work) {
  if (options.action == ImageOptions::Action::Help) {
    std::fputs(imageUsageText().c_str(), out);
    return kExitOk;
  }
  if (options.action == ImageOptions::Action::Version) {
    std::fprintf(out, "zefrin-image %s\n", ZEFRIN_VERSION);
    return kExitOk;
  }

  // A picture that cannot be read counts as bad usage (status 2). A warning is printed and the run
  // goes on.
  work = "reading " + quotedValue(options.input);
  ImageLoadResult loaded = loadImageFile(options.input, options.budget);
  if (!loaded.ok) {
    std::fprintf(err, "zefrin-image: cannot read %s: %s\n", quotedValue(options.input).c_str(), loaded.error.c_str());
    return kExitBadUsage;
  }
  if (!loaded.warning.empty())
    std::fprintf(err, "zefrin-image: warning: %s: %s\n", quotedValue(options.input).c_str(), loaded.warning.c_str());

  // The progress display rewrites in place only when stderr is a terminal.
  ImageConsoleProgress progress(err, isatty(fileno(err)) != 0);
  SystemClock clock;
  const ProcessingContext context{progress, clock, nullptr, 0, options.budget};
  MersenneRandom random = options.seeded ? MersenneRandom(options.seed) : MersenneRandom();
  // The document starts as a single pixel and takes the read picture's
  // memory over: a poster is held once, not twice.
  ImageRun run{newRunDocument(1, 1, options.background), {}, random, context};
  run.document->picture().exchange(loaded.image);
  // Resetting loaded.image drops whatever exchange left in it, so only the document keeps a
  // picture.
  loaded.image = RasterImage();
  if (options.hasSelection) {
    selectRectangle(*run.document, options.selectionLeft, options.selectionTop, options.selectionWidth,
                    options.selectionHeight);
  } else {
    // The default selection is read after the exchange, so it uses the loaded picture's size.
    selectRectangle(*run.document, 0, 0, run.document->width(), run.document->height());
  }

  const auto count = static_cast<int32_t>(options.operations.size());
  for (int32_t i = 0; i < count; ++i) {
    // Steps are numbered from 1 for the progress line. work names the operation, so running out of
    // memory inside it is reported against it.
    progress.beginStep(options.operations[static_cast<size_t>(i)].option, i + 1, count);
    work = options.operations[static_cast<size_t>(i)].option;
    const std::string error = options.operations[static_cast<size_t>(i)].step(run);
    // A step's non-empty message stops the run with status 2 before anything is written.
    if (!error.empty()) {
      progress.finish();
      std::fprintf(err, "zefrin-image: %s: %s\n", options.operations[static_cast<size_t>(i)].option.c_str(),
                   error.c_str());
      return kExitBadUsage;
    }
  }
  progress.finish();

  work = "writing " + quotedValue(options.output);
  // Parsing already rejected an output name without a kind, so the value is present here.
  const OutputKind kind = *outputKindForPath(options.output);
  const std::optional<ImageCodec> encoder = encoderFor(kind);
  if (!encoder) {
    std::fprintf(err, "zefrin-image: unwritable file %s: no encoder for this format\n", options.output.c_str());
    return kExitFailed;
  }
  // std::as_const makes the const overload of picture() be called.
  const ImageSaveResult saved =
      saveImageFile(std::as_const(*run.document).picture().persistentRaster(), options.output, *encoder);
  if (!saved.ok) {
    std::fprintf(err, "zefrin-image: unwritable file %s: %s\n", options.output.c_str(), saved.error.c_str());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

}  // namespace zefrin
