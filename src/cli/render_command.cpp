/*
 * Implements the zefrin-render command. runRenderCommand wraps renderCommand and reports running
 * out of memory using `work`, which renderCommand updates as each stage starts. renderCommand
 * parses the options, answers help or version, prints notes and warnings, and runs a RenderJob
 * with console progress. It then writes one of three outputs: a plotted SVG fitted to a page, an
 * SVG in drawing order, or a raster picture with its recipe embedded, and optionally the lines as
 * JSON.
 */
#include "cli/render_command.h"

#include <unistd.h>

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "cli/console_progress.h"
#include "cli/option_error.h"
#include "cli/paint_svg.h"
#include "cli/render_job.h"
#include "cli/render_options.h"
#include "cli/text_values.h"
#include "generator/line_export.h"
#include "qt/file_output.h"
#include "qt/image_files.h"
#include "plotting/plot_optimiser.h"
#include "plotting/plot_summary.h"
#include "plotting/plot_svg.h"

#ifndef ZEFRIN_VERSION
#define ZEFRIN_VERSION "unknown"
#endif

namespace zefrin {

namespace {

// The platform's encoder for an output kind, as the Save command would use it.
std::optional<ImageCodec> encoderFor(OutputKind kind) {
  // Any kind other than Jpeg or Bmp, SVG included, maps to the png encoder.
  const char* format = kind == OutputKind::Jpeg ? "jpeg" : kind == OutputKind::Bmp ? "bmp" : "png";
  for (const ImageCodec& codec : imageEncoders()) {
    if (codec.format == format) return codec;
  }
  return std::nullopt;
}

// Pictures are written like the program saves them: encoded and checked in
// memory first, so a failure leaves any old file as it was.
std::string writePicture(const RasterImage& picture, const std::string& path, OutputKind kind, int jpegQuality,
                         const std::string& recipe) {
  const std::optional<ImageCodec> encoder = encoderFor(kind);
  if (!encoder) return "unwritable file " + path + ": no encoder for this format";
  SaveOptions options;
  options.jpegQuality = jpegQuality;
  options.recipe = recipe;
  const ImageSaveResult saved = saveImageFile(picture, path, *encoder, options);
  // Each writer here returns an empty string on success and the message text on failure.
  if (saved.ok) return {};
  return "unwritable file " + path + ": " + saved.error;
}

std::string writeText(const std::string& path, const std::string& text) {
  return writeFileAtomically(path, std::span<const char>(text.data(), text.size()));
}

}  // namespace

namespace {

// `work` says what was under way, for the message when the memory runs out.
int renderCommand(std::span<const std::string_view> args, std::FILE* out, std::FILE* err, Clock* clock,
                  std::string& work) {
  RenderOptions options;
  try {
    // Option errors exit with kExitBadUsage; failures after parsing exit with kExitFailed.
    options = parseRenderOptions(args);
  } catch (const OptionError& error) {
    std::fprintf(err, "zefrin-render: %s\n", error.what());
    return kExitBadUsage;
  }
  if (options.action == RenderOptions::Action::Help) {
    std::fputs(usageText().c_str(), out);
    return kExitOk;
  }
  if (options.action == RenderOptions::Action::Version) {
    std::fprintf(out, "zefrin-render %s\n", ZEFRIN_VERSION);
    return kExitOk;
  }
  for (const std::string& note : options.recipeNotes) {
    std::fprintf(err, "zefrin-render: note: %s\n", note.c_str());
  }
  for (const std::string& warning : options.warnings) {
    std::fprintf(err, "zefrin-render: warning: %s\n", warning.c_str());
  }

  work = "a picture of " + std::to_string(options.pictureWidth()) + " x " + std::to_string(options.pictureHeight()) +
         " pixels";
  const bool svg = options.outputKind == OutputKind::Svg;
  LineCollector collector;
  const bool terminal = isatty(fileno(err)) != 0;
  // The collector is handed over only when an SVG or a lines file needs the lines.
  ConsoleProgress progress(err, terminal, svg || options.linesPath ? &collector : nullptr);
  RenderJob job(options, progress, clock);
  // The generator lives in the job's state, so it can only be handed over once the job exists.
  progress.setGenerator(&job.state().generator);
  const bool ran = job.run(&progress);
  progress.finish();
  if (!ran) {
    std::fprintf(err, "zefrin-render: the run did not start\n");
    return kExitFailed;
  }
  // A fill that could not be painted as asked is a failed render, not a
  // picture quietly missing its fill.
  if (!job.problems().empty()) {
    for (const std::string& problem : job.problems()) std::fprintf(err, "zefrin-render: %s\n", problem.c_str());
    return kExitFailed;
  }

  work = "writing " + quotedValue(options.output);
  std::string error;
  const RasterImage& raster = job.document().picture().persistentRaster();
  // The plotted path runs for SVG output unless the drawing order was asked for.
  if (svg && !options.plotter.drawingOrder) {
    const PlotterChoice& choice = options.plotter;
    // The page defaults to the picture's pixels. A chosen paper size refits it, and no result
    // means the margins leave no room, which counts as a usage error.
    std::optional<PageFit> page = pixelPage(raster.width(), raster.height());
    if (choice.page) page = fitToPage(raster.width(), raster.height(), *choice.page, choice.landscape, choice.marginMm);
    if (!page) {
      std::fprintf(err, "zefrin-render: the margins of %s mm leave no room on the page\n",
                   svgNumber(choice.marginMm).c_str());
      return kExitBadUsage;
    }
    // The lines are optimised for the chosen pens, with the origin at the page view's top-left
    // corner.
    const PlotResult plot = optimisePlot(collector.lines(), PlotOptions{choice.pens, {page->viewLeft, page->viewTop}});
    const std::string fills = paintedPathsToSvg(job.painted().fills(), "fill");
    const std::string borders = paintedPathsToSvg(job.painted().strokes(), "border");
    PlotSvgContent content{raster.width(), raster.height(), std::nullopt, fills, borders};
    // The background is drawn only on the pixel page, not on a paper page.
    if (!choice.page) content.background = job.document().picture().background();
    error = writeText(options.output, plotToSvg(plot, *page, content));
    if (plot.statistics.segmentsDrawn > 0) {
      std::fputs(plotSummary(plot.statistics, page->millimetresPerUnit, PlotSpeed{choice.speedMmPerSecond}).c_str(),
                 err);
    }
    // The lines file is taken from the plot, so it follows the same order as the SVG.
    if (error.empty() && options.linesPath) error = writeText(*options.linesPath, linesToJson(plotAsLines(plot)));
  } else if (svg) {
    const RasterImage& picture = job.document().picture().persistentRaster();
    error = writeText(options.output, linesToSvg(collector.lines(), picture.width(), picture.height(),
                                                 job.document().picture().background(),
                                                 paintedPathsToSvg(job.painted().fills(), "fill"),
                                                 paintedPathsToSvg(job.painted().strokes(), "border")));
  } else {
    // std::as_const selects the const overload of picture(). The recipe is stored inside the
    // picture file.
    error = writePicture(std::as_const(job.document().picture()).persistentRaster(), options.output, options.outputKind,
                         options.jpegQuality, writeRecipe(job.recipe()));
  }
  const bool plotted = svg && !options.plotter.drawingOrder;
  // The plotted branch has already written its lines file, so here the collector's lines are
  // written only for the other two outputs.
  if (error.empty() && options.linesPath && !plotted) {
    error = writeText(*options.linesPath, linesToJson(collector.lines()));
  }
  if (!error.empty()) {
    std::fprintf(err, "zefrin-render: %s\n", error.c_str());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

// std::bad_alloc thrown at any stage ends here, and `work` names the stage: for example "not
// enough memory for a picture of 4000 x 3000 pixels".
int runRenderCommand(std::span<const std::string_view> args, std::FILE* out, std::FILE* err, Clock* clock) {
  std::string work = "reading the options";
  try {
    return renderCommand(args, out, err, clock, work);
  } catch (const std::bad_alloc&) {
    std::fprintf(err, "zefrin-render: not enough memory for %s\n", work.c_str());
    return kExitFailed;
  }
}

}  // namespace zefrin
