/*
 * Turns --tile, --tile-into-selection, --texturise and the text options into ImageStep closures.
 * Each factory checks its argument while the options are read and throws OptionError at once. The
 * closure it returns runs later on an ImageRun and reports a problem as a non-empty string, or
 * success as an empty one. Texture files are loaded during parsing and shared with their closure.
 * --text registers its job as the latest one; --font, --text-colour and --text-at edit that job
 * during parsing and return steps that do nothing, so they must follow a --text.
 */
#include "cli/tool_operations.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "cli/option_error.h"
#include "cli/text_values.h"
#include "imaging/image_operation_descriptions.h"
#include "imaging/text_printing.h"
#include "imaging/texturise.h"
#include "imaging/tiling.h"
#include "qt/image_files.h"
#include "qt/qt_text_painter.h"
#include "selection/shaped_fill.h"

namespace zefrin {

namespace {

// Returned when the selection yields no pixels to tile.
constexpr const char* kNoImageMessage = "Please select an Image to process.";

// Rejoins parts from..to-1 with colons, restoring a path that splitText cut apart:
// {"2x3","1","C","\pics\a.png"} with from 2 gives "C:\pics\a.png".
std::string joined(const std::vector<std::string_view>& parts, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) {
    if (i > from) text += ':';
    text += parts[i];
  }
  return text;
}

// COLSxROWS and CONFIG, as the window reads its boxes.
struct TileChoice {
  MatrixSize matrix;
  TileMirroring mirroring = TileMirroring::None;
};

TileChoice readTileChoice(std::string_view matrixText, std::string_view configText, const char* option) {
  // The x is sought in a lower-case copy so 3X2 works too; the copy has the same length, so the
  // index fits the original.
  const size_t x = lowerAscii(matrixText).find('x');
  if (x == std::string_view::npos)
    throw OptionError(std::string(option) + " takes COLSxROWS first, not " + quotedValue(matrixText));
  const auto columns = parseWholeNumber(matrixText.substr(0, x));
  const auto rows = parseWholeNumber(matrixText.substr(x + 1));
  // Counts above INT32_MAX are refused before the double conversion, and matrixSize then decides
  // whether the pair is usable.
  const auto matrix = columns && rows && *columns <= INT32_MAX && *rows <= INT32_MAX
                          ? matrixSize(static_cast<double>(*columns), static_cast<double>(*rows))
                          : std::nullopt;
  if (!matrix) throw OptionError(std::string(option) + ": " + kMatrixSizeMessage);
  const auto config = parseInt32(configText, kTileConfiguration.lowest(), kTileConfiguration.highest());
  if (!config)
    throw OptionError(std::string(option) + "'s configuration is 1, 2, 3 or 4, not " + quotedValue(configText));
  // config is already within kTileConfiguration's range when it is converted to a mirroring.
  return TileChoice{*matrix, *tileMirroringFrom(*config)};
}

RasterImage readPicture(const std::string& path, const char* option, const MemoryBudget& budget) {
  // Loading happens while options are read, so an unreadable file stops the command before any
  // step runs; budget is passed through to the loader.
  ImageLoadResult loaded = loadImageFile(path, budget);
  if (!loaded.ok) throw OptionError(std::string(option) + ": cannot read " + quotedValue(path) + ": " + loaded.error);
  return std::move(loaded.image);
}

// The texture stretched to cells and tiled as a new picture; the error text
// when the cells would be below a pixel.
std::optional<RasterImage> tiledPicture(const PixelBuffer& texture, const TileLayout& layout, TileMirroring mirroring,
                                        const ProcessingContext& context, std::string& error) {
  // resampled takes height before width. A null cell and a failed create both end with the memory
  // message.
  const std::unique_ptr<PixelBuffer> cell = texture.resampled(layout.cellHeight, layout.cellWidth);
  PixelBuffer tiled;
  if (!cell || !tiled.create(layout.width, layout.height)) {
    error = "not enough memory to tile the texture";
    return std::nullopt;
  }
  // The cell is repeated over the whole tiled buffer with the chosen mirroring, then painted into
  // a fresh picture of the layout's size.
  tileMirrored(*cell, tiled, mirroring, context.progress, context.clock);
  RasterImage picture(layout.width, layout.height);
  tiled.paintOnto(picture);
  return picture;
}

// The selection's pixels at full size (the part inside the picture).
PixelBuffer selectionTexture(ImageDocument& document) {
  const SelectionArea area = document.selection();
  PixelBuffer texture;
  // The selection is clipped to the picture: left -10 and width 50 on a 30-wide picture give
  // columns 0 to 30. An empty overlap or a failed create returns a buffer without raster, which
  // callers test with hasRaster.
  const int32_t left = std::max(area.left, 0), top = std::max(area.top, 0);
  const int32_t right = std::min(area.left + area.width, document.width());
  const int32_t bottom = std::min(area.top + area.height, document.height());
  if (right <= left || bottom <= top || !texture.create(right - left, bottom - top)) return texture;
  // std::as_const selects the const overload of picture(), so the pixels are read through the
  // read-only accessor.
  texture.loadFrom(std::as_const(document).picture().persistentRaster(), left, top);
  return texture;
}

// What --text draws; --font and friends change the last one made.
struct TextJob {
  std::string text;
  TextStyle style;
  TextPlacement placement;
};
std::weak_ptr<TextJob>& lastTextJob() {
  // A weak pointer, so this registry never keeps a job alive; the job lasts only while the --text
  // step closure holding it exists.
  static std::weak_ptr<TextJob> last;
  return last;
}

TextJob& currentTextJob(const char* option) {
  const std::shared_ptr<TextJob> job = lastTextJob().lock();
  // Throws when no --text came before, or when that step has already been destroyed.
  if (!job) throw OptionError(std::string(option) + " sets the text of a --text given before it");
  return *job;
}

}  // namespace

ImageStep tileStep(std::string_view argument) {
  const std::vector<std::string_view> parts = splitText(argument, ':');
  // The argument must have two or three colon parts; the third is free or WxH.
  if (parts.size() < 2 || parts.size() > 3)
    throw OptionError("--tile takes COLSxROWS:CONFIG[:free|WxH], not " + quotedValue(argument));
  const TileChoice choice = readTileChoice(parts[0], parts[1], "--tile");
  DuplicateTarget target = DuplicateTarget::NewImageFreeSize;
  int32_t width = 0, height = 0;
  // A third part of free, in any letter case, or no third part at all, keeps the free-size target
  // with zero width and height.
  if (parts.size() == 3 && lowerAscii(parts[2]) != "free") {
    const size_t x = lowerAscii(parts[2]).find('x');
    const auto w =
        x == std::string_view::npos ? std::nullopt : parseInt32(parts[2].substr(0, x), kTileWidth.lowest(), INT32_MAX);
    const auto h = x == std::string_view::npos ? std::nullopt
                                               : parseInt32(parts[2].substr(x + 1), kTileHeight.lowest(), INT32_MAX);
    if (!w || !h) throw OptionError("--tile's size is 'free' or WxH of 1 or more, not " + quotedValue(parts[2]));
    // The Duplicate window makes no larger picture; said, never cut silently.
    if (*w > kTileWidth.highest() || *h > kTileHeight.highest())
      throw OptionError("--tile's size is at most " + numberText(kTileWidth.maximum) + "x" +
                        numberText(kTileHeight.maximum) + ", not " + quotedValue(parts[2]));
    target = DuplicateTarget::NewImageFixedSize;
    width = *w;
    height = *h;
  }
  // The closure copies the parsed choice and size. Each run tiles the current selection, so the
  // result depends on the steps before it.
  return [choice, target, width, height](ImageRun& run) -> std::string {
    const PixelBuffer texture = selectionTexture(*run.document);
    if (!texture.hasRaster()) return kNoImageMessage;
    const auto layout =
        tileLayout(target, choice.matrix.columns, choice.matrix.rows, texture.width(), texture.height(), width, height);
    // tileLayout's empty result is reported as cells too small.
    if (!layout) return kCellTooSmallMessage;
    std::string error;
    const auto picture = tiledPicture(texture, *layout, choice.mirroring, run.context, error);
    if (!picture) return error;
    // The tiled picture becomes a new document with the old background and replaces run.document.
    // The whole picture is then selected, so later steps act on all of it.
    auto document = newRunDocument(picture->width(), picture->height(), run.document->picture().background());
    document->picture().load(*picture);
    document->picture().commit();
    run.document = std::move(document);
    selectRectangle(*run.document, 0, 0, picture->width(), picture->height());
    return {};
  };
}

ImageStep tileIntoSelectionStep(std::string_view argument, const MemoryBudget& budget) {
  const std::vector<std::string_view> parts = splitText(argument, ':');
  // Everything after the second colon is the texture path, joined back so that colons inside it
  // survive.
  if (parts.size() < 3)
    throw OptionError("--tile-into-selection takes COLSxROWS:CONFIG:TEXTURE_FILE, not " + quotedValue(argument));
  const TileChoice choice = readTileChoice(parts[0], parts[1], "--tile-into-selection");
  // The file is read once during parsing and shared, so copies of the step do not reload it; each
  // run converts it into a fresh PixelBuffer.
  auto texture =
      std::make_shared<RasterImage>(readPicture(joined(parts, 2, parts.size()), "--tile-into-selection", budget));
  return [choice, texture](ImageRun& run) -> std::string {
    PixelBuffer buffer;
    buffer.createFromPicture(*texture);
    // The FillSelection layout is given only the matrix and the texture size; no fixed width or
    // height is passed.
    const auto layout = tileLayout(DuplicateTarget::FillSelection, choice.matrix.columns, choice.matrix.rows,
                                   buffer.width(), buffer.height());
    if (!layout) return kCellTooSmallMessage;
    std::string error;
    const auto picture = tiledPicture(buffer, *layout, choice.mirroring, run.context, error);
    if (!picture) return error;
    const SelectionArea area = run.document->selection();
    // The tiled picture is stretched into the selection's rectangle, with right and bottom taken
    // as left+width and top+height.
    stretchIntoSelection(*run.document,
                         Region::rectangle(RectI{area.left, area.top, area.left + area.width, area.top + area.height}),
                         *picture);
    return {};
  };
}

ImageStep texturiseStep(std::string_view argument, const MemoryBudget& budget) {
  const std::vector<std::string_view> parts = splitText(argument, ':');
  // The values are the whole numbers at the end (a file name may hold colons).
  size_t values = 0;
  while (values < 3 && values + 1 < parts.size() && parseWholeNumber(parts[parts.size() - 1 - values])) ++values;
  const size_t pathParts = parts.size() - values;
  const TextureStrength defaults;
  // Missing values fall back to TextureStrength's defaults as text, so readTextureStrength checks
  // all three the same way.
  const std::string intensity = values > 0 ? std::string(parts[pathParts]) : std::to_string(defaults.intensity);
  const std::string midValue = values > 1 ? std::string(parts[pathParts + 1]) : std::to_string(defaults.midValue);
  const std::string saturation = values > 2 ? std::string(parts[pathParts + 2]) : std::to_string(defaults.saturation);
  std::string problem;
  const auto strength = readTextureStrength(intensity, midValue, saturation, problem);
  if (!strength) throw OptionError("--texturise: " + problem);
  auto texture = std::make_shared<PixelBuffer>();
  texture->createFromPicture(readPicture(joined(parts, 0, pathParts), "--texturise", budget));
  // An image that loads but yields no raster is refused here, during parsing.
  if (!texture->hasRaster()) throw OptionError("--texturise: Please select an texture image to process.");
  return [strength = *strength, texture](ImageRun& run) -> std::string {
    ImageDocument& document = *run.document;
    // prepareProcessing supplies the area to texture. The result in imageBuffer is then painted
    // onto the persistent raster and committed.
    const ImageDocument::ProcessingArea area = document.prepareProcessing();
    applyTexture(document.workBuffer(), document.imageBuffer(), *texture, strength,
                 RectI{area.left, area.top, area.right, area.bottom}, run.context.progress, run.context.clock);
    Picture& picture = document.picture();
    document.imageBuffer().paintOnto(picture.persistentRaster());
    picture.commit();
    return {};
  };
}

ImageStep textStep(std::string_view argument) {
  // The job is registered as the latest one before the closure is returned. --font, --text-colour
  // and --text-at read after it edit the job through the shared pointer, so the run sees their
  // changes.
  auto job = std::make_shared<TextJob>();
  job->text = std::string(argument);
  lastTextJob() = job;
  return [job](ImageRun& run) -> std::string {
    // The font engine is made ready each time the step runs, before painting.
    ensureFontEngine();
    QtTextPainter painter;
    Picture& picture = run.document->picture();
    printText(picture, run.document->selection(), job->text, job->style, job->placement, nullptr, painter,
              run.context.progress, run.context.clock);
    return {};
  };
}

ImageStep fontStep(std::string_view argument) {
  TextJob& job = currentTextJob("--font");
  const std::vector<std::string_view> parts = splitText(argument, ',');
  // SIZE must be present and within kFontSize, and FAMILY must not be empty.
  const auto size = parts.size() >= 2 ? parseInt32(parts[1], kFontSize.lowest(), kFontSize.highest()) : std::nullopt;
  if (parts.empty() || parts[0].empty() || !size)
    throw OptionError("--font takes FAMILY,SIZE[,bold][,italic] with SIZE " + kFontSize.rangeText() + ", not " +
                      quotedValue(argument));
  TextFont font;
  font.family = std::string(parts[0]);
  font.pointSize = *size;
  // Effects after SIZE are matched without regard to letter case. The new TextFont replaces the
  // old one whole, so bold from an earlier --font is not kept.
  for (size_t i = 2; i < parts.size(); ++i) {
    const std::string effect = lowerAscii(parts[i]);
    if (effect == "bold") {
      font.bold = true;
    } else if (effect == "italic") {
      font.italic = true;
    } else {
      throw OptionError("--font's effects are bold and italic, not " + quotedValue(parts[i]));
    }
  }
  job.style.font = font;
  // The edit has already been made, so the returned step does nothing.
  return [](ImageRun&) { return std::string(); };
}

ImageStep textColourStep(std::string_view argument) {
  TextJob& job = currentTextJob("--text-colour");
  const std::optional<Colour> colour = parseColour(argument);
  if (!colour) throw OptionError("--text-colour takes a colour such as '#RRGGBB', not " + quotedValue(argument));
  job.style.textColour = *colour;
  return [](ImageRun&) { return std::string(); };
}

ImageStep textPlacementStep(std::string_view argument) {
  TextJob& job = currentTextJob("--text-at");
  const std::vector<std::string_view> parts = splitText(argument, ',');
  // This text is reported when the argument does not split into exactly two parts;
  // readTextPlacement also receives it for its own problems.
  std::string problem = "--text-at takes H,V percentages, not " + quotedValue(argument);
  const auto placement =
      parts.size() == 2 ? readTextPlacement(std::string(parts[0]), std::string(parts[1]), problem) : std::nullopt;
  if (!placement) throw OptionError("--text-at: " + problem);
  job.placement = *placement;
  return [](ImageRun&) { return std::string(); };
}

}  // namespace zefrin
