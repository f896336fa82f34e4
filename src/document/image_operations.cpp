/*
 * Runs the Image and Colours menu operations on an ImageDocument. Most go through runOnBuffers:
 * prepareProcessing takes an undo step and fills the image buffer (and the work buffer when
 * asked), the operation works inside a mask of the selection, the processed rectangle is painted
 * back into the picture, and the buffers are released. Direct filters and the rectangular negative
 * work on the picture itself, without the buffers. Argument checks come first and return an
 * OperationResult message before the picture is touched. combineImages builds a new document, and
 * resampleImage changes the picture's size together with the settings.
 */
#include "document/image_operations.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>

#include "imaging/buffer_filters.h"
#include "imaging/colour_operations.h"
#include "imaging/combine_rectangles.h"
#include "imaging/direct_filters.h"
#include "imaging/dithering.h"
#include "imaging/image_combination.h"
#include "imaging/pixel_buffer_resample.h"
#include "imaging/progress_meter.h"
#include "imaging/selection_mask.h"

namespace zefrin {

namespace {

// ProcessingArea's right and bottom are exclusive, while ProcessingRect's edges are inclusive: an
// area from 0 to 100 becomes a rectangle from 0 to 99.
ProcessingRect rectOf(const ImageDocument::ProcessingArea& area) {
  return ProcessingRect{area.left, area.top, area.right - 1, area.bottom - 1};
}

// The reverse of rectOf: inclusive edges become exclusive, so a rectangle from 0 to 99 gives 0 to
// 100.
RectI pictureRectOf(const ProcessingRect& rect) { return RectI{rect.left, rect.top, rect.right + 1, rect.bottom + 1}; }

// The processed rectangle of the image buffer goes back into the picture;
// the rest of the buffer is the picture's own copy.
void paintBack(ImageDocument& document, const ProcessingRect& rect) {
  // An empty rectangle paints nothing and reports no change.
  if (rect.empty()) return;
  RasterImage& raster = document.picture().persistentRaster();
  // The edges are inclusive, so the width is right - left + 1; the pixels go back to the same
  // position in the picture.
  document.imageBuffer().paintOnto(raster, rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1,
                                   rect.left, rect.top);
  // Only the painted rectangle is reported as changed.
  document.picture().persistentRasterChanged(pictureRectOf(rect));
}

// Preparation, the operation on the two buffers inside the selection
// region, the result painted back.
void runOnBuffers(ImageDocument& document, bool withRegion,
                  const std::function<void(PixelBuffer& image, PixelBuffer& work, const SelectionMask&)>& operation,
                  ImageDocument::WorkBuffer work = ImageDocument::WorkBuffer::Filled) {
  // Preparation comes first because it takes the undo step and fills the buffers the operation
  // reads.
  const ProcessingRect rect = rectOf(document.prepareProcessing(work));
  const Region region = selectionRegion(document);
  // When withRegion is false the mask gets no region and is bounded only by the rectangle, so a
  // shaped outline does not limit the operation.
  const SelectionMask mask(withRegion ? &region : nullptr, rect);
  operation(document.imageBuffer(), document.workBuffer(), mask);
  paintBack(document, rect);
  // Released after painting back, so the picture holds only its own pixels between operations.
  document.releaseProcessingBuffers();
}

// The same for an operation that changes the image buffer in place: no work
// buffer is made.
void runInImageBuffer(ImageDocument& document,
                      const std::function<void(PixelBuffer& image, const SelectionMask&)>& operation) {
  // The work buffer passed in is ignored and never filled.
  runOnBuffers(
      document, true, [&](PixelBuffer& image, PixelBuffer&, const SelectionMask& mask) { operation(image, mask); },
      ImageDocument::WorkBuffer::None);
}

void runBufferFilterOn(ImageDocument& document, FilterType type, const FilterKernel* kernel,
                       const ProcessingContext& context) {
  runOnBuffers(document, true, [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
    runBufferFilter(type, kernel, image, work, mask, context);
  });
}

// The effects that run straight on the picture's raster map to a DirectFilter; every other effect
// gives nullopt and goes through the buffers.
std::optional<DirectFilter> directFilterOf(ImageEffect effect) {
  switch (effect) {
    case ImageEffect::SharpenEdges: return DirectFilter::SharpenEdges;
    case ImageEffect::SharpenEdges1: return DirectFilter::SharpenEdges1;
    case ImageEffect::Emboss: return DirectFilter::Emboss;
    case ImageEffect::Emboss1: return DirectFilter::Emboss1;
    case ImageEffect::Contour: return DirectFilter::Contour;
    case ImageEffect::Sharpen1: return DirectFilter::Sharpen1;
    default: return std::nullopt;
  }
}

}  // namespace

Region selectionRegion(const ImageDocument& document) {
  // An outline of three or more points gives a polygon; with fewer points the region falls back to
  // the rectangle between the corners.
  if (document.selectionOutline.size() >= 3) return Region::polygon(document.selectionOutline);
  const int32_t left = document.selectionLeft(), top = document.selectionTop();
  return Region::rectangle(RectI{left, top, left + document.selectionWidth(), top + document.selectionHeight()});
}

void processImage(ImageDocument& document, FilterType type, const ProcessingContext& context) {
  // Custom is ignored here because it needs a kernel; applyCustomKernel is the way to run it.
  if (type == FilterType::Custom) return;
  runBufferFilterOn(document, type, nullptr, context);
}

OperationResult applyCustomKernel(ImageDocument& document, const FilterKernel& kernel,
                                  const ProcessingContext& context) {
  // The size is checked first, then every entry from -half to half on both axes. Any entry beyond
  // plus or minus kMaxKernelEntry refuses the whole kernel before any undo step is taken.
  if (kernel.size() != 3 && kernel.size() != 5 && kernel.size() != 7)
    return {"Custom filters must be 3x3, 5x5 or 7x7 in size."};
  for (int32_t b = -kernel.half(); b <= kernel.half(); ++b)
    for (int32_t a = -kernel.half(); a <= kernel.half(); ++a)
      if (kernel.at(a, b) > kMaxKernelEntry || kernel.at(a, b) < -kMaxKernelEntry) return {kKernelEntryRangeMessage};
  runBufferFilterOn(document, FilterType::Custom, &kernel, context);
  return {};
}

void applyEffect(ImageDocument& document, ImageEffect effect, const ProcessingContext& context) {
  // An empty selection does nothing, not even an undo step.
  if (document.selectionWidth() == 0 || document.selectionHeight() == 0) return;
  // The raster mode is set to copy for every path below and stays that way afterwards.
  document.picture().state().rasterMode = raster_mode::kCopyPen;
  if (const std::optional<DirectFilter> filter = directFilterOf(effect)) {
    // The direct path takes its own undo step because it does not go through prepareProcessing.
    document.beginUndoStep();
    const Region region = selectionRegion(document);
    RasterImage& raster = document.picture().persistentRaster();
    const RectI changed = applyDirectFilter(raster, *filter, document.selectionLeft(), document.selectionTop(),
                                            document.selectionWidth(), document.selectionHeight(), &region, context);
    // Only the rectangle that applyDirectFilter returns is marked as changed.
    document.picture().persistentRasterChanged(changed);
  } else if (effect == ImageEffect::Blur) {
    runBufferFilterOn(document, FilterType::Blur, nullptr, context);
  } else {
    runInImageBuffer(document, [&](PixelBuffer& image, const SelectionMask& mask) {
      switch (effect) {
        case ImageEffect::GreyScale: greyScale(image, mask, context); break;
        case ImageEffect::Lighten: lighten(image, 20, mask, context); break;
        case ImageEffect::Darken: fade(image, 220, mask, context); break;
        // Negative, and any other effect not listed above, ends up here.
        default: negative(image, mask, context); break;
      }
    });
  }
  // Committed after whichever path ran.
  document.picture().commit();
}

void negativeImage(ImageDocument& document, SelectionKind selectionKind, const ProcessingContext& context) {
  // Other selection kinds go through applyEffect, which masks by the outline.
  if (selectionKind != SelectionKind::Rectangular) {
    applyEffect(document, ImageEffect::Negative, context);
    return;
  }
  document.beginUndoStep();
  Picture& picture = document.picture();
  // saveState and restoreState bracket the raster-mode change, so the picture's mode afterwards is
  // what it was before.
  picture.saveState();
  picture.state().rasterMode = raster_mode::kNot;
  const int32_t left = document.selectionLeft(), top = document.selectionTop();
  // A fill in kNot mode over the selection's rectangle performs the negative; the undo step was
  // taken just above.
  picture.fillRect(RectI{left, top, left + document.selectionWidth(), top + document.selectionHeight()}, 0);
  picture.restoreState();
}

void colourise(ImageDocument& document, float hue, const ProcessingContext& context) {
  runInImageBuffer(document,
                   [&](PixelBuffer& image, const SelectionMask& mask) { colouriseHue(image, hue, mask, context); });
}

OperationResult addNoise(ImageDocument& document, bool random, int32_t percent, RandomSource& source,
                         const ProcessingContext& context) {
  // The range 1 to 100 is checked before any undo step or buffer is made.
  if (percent < 1 || percent > 100) return {"Percent must be a whole number from 1 to 100."};
  runInImageBuffer(document, [&](PixelBuffer& image, const SelectionMask& mask) {
    zefrin::addNoise(image, percent, random, source, mask, context);
  });
  return {};
}

OperationResult stripColours(ImageDocument& document, int32_t redPercent, int32_t greenPercent, int32_t bluePercent,
                             const ProcessingContext& context) {
  // Each of the three percentages must lie from 0 to 200: red 150 passes, while red 201 refuses
  // the whole call.
  for (int32_t percent : {redPercent, greenPercent, bluePercent})
    if (percent < 0 || percent > 200) return {"Colour channel percentages must lie between 0 and 200."};
  runInImageBuffer(document, [&](PixelBuffer& image, const SelectionMask& mask) {
    stripChannels(image, redPercent, greenPercent, bluePercent, mask, context);
  });
  return {};
}

void blackAndWhite(ImageDocument& document, const ProcessingContext& context) {
  runOnBuffers(document, true, [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
    zefrin::blackAndWhite(image, work, mask, context);
  });
}

OperationResult applyPalette(ImageDocument& document, const Palette& palette, const ProcessingContext& context) {
  if (palette.count() == 0) return {"The palette holds no colours."};
  // withRegion is false and only mask.rect() is passed, so the palette covers the selection's
  // rectangle and ignores any outline.
  runOnBuffers(document, false, [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
    zefrin::applyPalette(image, work, palette, mask.rect(), context);
  });
  return {};
}

CombineOutcome combineImages(ImageDocument& first, ImageDocument& second, const CombineSettings& settings,
                             const ProcessingContext& context) {
  CombineOutcome outcome;
  // Refused when either raster is empty, before either picture is committed.
  if (std::as_const(first).picture().persistentRaster().empty() ||
      std::as_const(second).picture().persistentRaster().empty()) {
    outcome.error = "Both pictures must hold pixels to be combined.";
    return outcome;
  }
  ProgressMeter meter(context, 0);
  first.picture().commit();
  second.picture().commit();
  auto sourceOf = [](const ImageDocument& d) {
    return CombineSource{d.width(),        d.height(),         d.selectionLeft(),
                         d.selectionTop(), d.selectionWidth(), d.selectionHeight()};
  };
  // Gives the matching areas of the two pictures from each picture's selection. Their right and
  // bottom are exclusive, hence the - 1 in the rectangles below.
  const CombineRectangles r = combineRectangles(sourceOf(first), sourceOf(second));
  // The result has the first picture's size and background and keeps no undo history. Its own
  // buffers hold the first picture (image) and the second (work), so neither source document's
  // buffers are used.
  auto document =
      std::make_unique<ImageDocument>(first.width(), first.height(), first.picture().background(), UndoKeeping::None);
  PixelBuffer& image = document->imageBuffer();
  PixelBuffer& work = document->workBuffer();
  image.createFromPicture(std::as_const(first).picture().persistentRaster());
  work.createFromPicture(std::as_const(second).picture().persistentRaster());
  const ProcessingRect toRect{r.firstLeft, r.firstTop, r.firstRight - 1, r.firstBottom - 1};
  const ProcessingRect fromRect{r.secondLeft, r.secondTop, r.secondRight - 1, r.secondBottom - 1};
  // Every mode reads from work (the second picture) and writes into image (the first).
  switch (settings.mode) {
    case CombineMode::Add:
      addImages(work, fromRect, settings.secondMultiplier, settings.secondOffset, image, toRect,
                settings.firstMultiplier, settings.firstOffset);
      break;
    case CombineMode::Darkest: keepDarker(work, fromRect, image, toRect); break;
    case CombineMode::Lightest: keepLighter(work, fromRect, image, toRect); break;
  }
  // The whole buffer is painted, and the whole bounds are reported as changed.
  image.paintOnto(document->picture().persistentRaster());
  document->picture().persistentRasterChanged(document->picture().persistentRaster().bounds());
  document->releaseProcessingBuffers();
  document->picture().commit();
  // Marked unsaved because no file holds the new picture yet.
  document->markUnsaved();
  meter.finish();
  outcome.document = std::move(document);
  return outcome;
}

std::optional<std::string> newSizeProblem(int32_t width, int32_t height, const MemoryBudget& budget) {
  // The lower limits are checked first, then the upper ones, then the memory budget; nullopt means
  // the size is acceptable.
  if (width < kNewWidth.lowest() || height < kNewHeight.lowest())
    return "Width and height must be whole numbers above 0.";
  if (width > kNewWidth.highest() || height > kNewHeight.highest())
    return "Width and height can be at most " + numberText(kNewWidth.maximum) + " pixels.";
  if (std::string refusal = budget.refusal(width, height, "The new picture"); !refusal.empty()) return refusal;
  return std::nullopt;
}

OperationResult resampleImage(ImageDocument& document, int32_t width, int32_t height, GenerationSettings& settings,
                              const ProcessingContext& context) {
  // Checked before preparation, so a refused size leaves no undo step.
  if (const auto problem = newSizeProblem(width, height, context.budget)) return {*problem};
  // The picture is resampled from the image buffer straight into a buffer
  // of the new size: a work buffer of the old size would go unused.
  document.prepareProcessing(ImageDocument::WorkBuffer::None);
  PixelBuffer& image = document.imageBuffer();
  // For the same size nothing is resampled, and the meter is finished at once.
  if (width == image.width() && height == image.height()) {
    ProgressMeter(context, 0).finish();
  } else {
    PixelBuffer resampled;
    // If the buffer of the new size cannot be made, the result is a message rather than an
    // exception.
    if (!resampled.create(width, height)) return {"There is not enough memory for a picture of that size."};
    resampleBilinear(image, resampled, context);
    image = std::move(resampled);
    // If a work buffer of the new size cannot be made, std::bad_alloc is thrown rather than a
    // message returned.
    if (!document.workBuffer().create(width, height)) throw std::bad_alloc();
    // resizePicture selects the whole new picture and updates the pattern area before the
    // resampled pixels are painted in.
    document.resizePicture(width, height, settings);
    image.paintOnto(document.picture().persistentRaster());
    document.picture().persistentRasterChanged(document.picture().persistentRaster().bounds());
  }
  document.releaseProcessingBuffers();
  // The settings learn the size in both branches.
  settings.imageWidth = width;
  settings.imageHeight = height;
  document.picture().commit();
  return {};
}

}  // namespace zefrin
