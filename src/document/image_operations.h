// Every command of the Image and Colours menus as one call on a document.
// The desktop menus and zefrin-image both use these; neither repeats what
// they do.
//
// Each command works on the document's selection: its rectangle clipped to
// the picture and, for the operations that honour it, the selection region
// (the polygon of the selection outline; see selectionRegion). Each takes an
// undo snapshot first, so one undo brings the picture back, reports progress
// and finally complete(milliseconds) through the context's ProgressListener
// (the desktop shows that as "Complete.  Time = N"), and leaves the result
// in the persistent picture. The effects, resample and combine also make it
// the picture's base (what clearing returns to); the buffer filters leave
// the base as the preparation committed it.
//
// Commands that cannot run with their input (a kernel the custom dialog
// refuses, an unreadable palette, a size no picture can have) change nothing,
// take no snapshot, and return the message to show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "imaging/filter_kernel.h"
#include "imaging/image_operation_descriptions.h"
#include "imaging/palette.h"
#include "imaging/processing_context.h"
#include "platform/seams/random_source.h"
#include "raster/region.h"
#include "settings/generation_settings.h"

namespace zefrin {

// What a fallible command did: nothing, with a message to show, or its work.
struct OperationResult {
  std::string error;  // empty when the command ran
  bool ok() const { return error.empty(); }
};

// The region shaped operations test each pixel against: the selection
// outline as a winding-rule polygon when it has at least three points, else
// the selection rectangle.
Region selectionRegion(const ImageDocument& document);

// The Image menu's buffer filters (Soften .. Blur More, Sharpen, Sharpen
// More, Unsharp, Emboss2, the three rank filters): preparation, the filter
// over the selection, the result painted back. FilterType::Custom runs
// nothing here; use applyCustomKernel.
void processImage(ImageDocument& document, FilterType type, const ProcessingContext& context);

// "Custom Defined Filters...": the kernel as accepted by the dialog (see
// customKernelProblem, kernelFromGrid). A kernel with an entry beyond
// -255..255 or a size other than 3, 5 or 7 is refused with a message; a
// weight of 0 divides by 1.
OperationResult applyCustomKernel(ImageDocument& document, const FilterKernel& kernel,
                                  const ProcessingContext& context);

// The effects that the menus, the toolbar and the "Effects" gallery reach by
// number. Numbering as the image window's effect codes.
enum class ImageEffect : int32_t {
  GreyScale = 1,
  SharpenEdges = 2,   // on the picture: 2 x pixel - right neighbour
  Lighten = 3,        // lightness x 1.2, the "Lighten" and "Highlight" command
  Darken = 4,         // value x 220 / 255, the "Darken" and "Shadow" command
  SharpenEdges1 = 5,  // on the picture
  Emboss = 6,         // on the picture
  Emboss1 = 7,        // on the picture
  Blur = 8,           // the buffer filter Blur
  Contour = 9,        // on the picture
  Sharpen1 = 10,      // on the picture; the gallery's "Sharpen"
  Negative = 11,      // 255 - value
};
// Does nothing when the selection's width or height is 0.
void applyEffect(ImageDocument& document, ImageEffect effect, const ProcessingContext& context);

// "Negative Image...": with a rectangular selection (selection kind 1) the
// rectangle is inverted directly, otherwise the Negative effect inside the
// selection region. Twice restores the picture.
void negativeImage(ImageDocument& document, SelectionKind selectionKind, const ProcessingContext& context);

// "Colourise...": hue in sextants (-1..5) as the hue dialog gives it,
// lightness kept; greys and other hue-0 pixels get saturation 0.5.
void colourise(ImageDocument& document, float hue, const ProcessingContext& context);

// "Add Noise...": percent as typed (refused outside 0..100 with a message);
// with random, only pixels whose draw exceeds the percent change.
OperationResult addNoise(ImageDocument& document, bool random, int32_t percent, RandomSource& source,
                         const ProcessingContext& context);

// "Colour channels": each channel times its percentage / 100, limited to
// 255; percentages 0..200 as the dialog's scroll bars give them (others are
// refused with a message).
OperationResult stripColours(ImageDocument& document, int32_t redPercent, int32_t greenPercent, int32_t bluePercent,
                             const ProcessingContext& context);

// "B/W (Floyd-Steinberg)...": grey scale, then black and white with the
// error diffused down the columns of the selection.
void blackAndWhite(ImageDocument& document, const ProcessingContext& context);

// "Apply Palette...": the selection rectangle (no region) mapped onto the
// palette with error diffusion bound by the rectangle's edges. An empty
// palette, or a colour no entry is closer to than 765, changes nothing and
// returns a message.
OperationResult applyPalette(ImageDocument& document, const Palette& palette, const ProcessingContext& context);

// "Combine...": how the two pictures meet.
enum class CombineMode : int32_t {
  Add = 1,       // "Add Images": m1 x (o1 + first) + m2 x (o2 + second), limited to 0..255
  Darkest = 2,   // the darker pixel (by luminance) stays
  Lightest = 3,  // the lighter pixel stays
};
struct CombineSettings {
  CombineMode mode = CombineMode::Add;
  int32_t firstMultiplier = kFirstMultiplier.initialWhole();
  int32_t firstOffset = kFirstOffset.initialWhole();
  int32_t secondMultiplier = kSecondMultiplier.initialWhole();
  int32_t secondOffset = kSecondOffset.initialWhole();
};
// A new document of the first picture's size holding the whole first picture
// with the combined rectangle in it (see combineRectangles for where the two
// selections meet). Both sources' drawings are committed first. The new
// document is marked dirty and has no name yet: the caller names it. Returns
// nullptr with an error when either picture is empty.
struct CombineOutcome {
  std::unique_ptr<ImageDocument> document;
  std::string error;
};
CombineOutcome combineImages(ImageDocument& first, ImageDocument& second, const CombineSettings& settings,
                             const ProcessingContext& context);

// "Resample...": the whole picture resampled bilinearly to width x height;
// the selection becomes the whole new picture and the settings' image size
// and pattern area follow. A size of 0 or less, beyond the largest pixel
// buffer or beyond the context's memory budget, is refused with a message
// and changes nothing. The same size
// leaves the picture as it is (an undo snapshot is still taken).
OperationResult resampleImage(ImageDocument& document, int32_t width, int32_t height, GenerationSettings& settings,
                              const ProcessingContext& context);

// The message for a new size a picture cannot have; nullopt when it is good.
std::optional<std::string> newSizeProblem(int32_t width, int32_t height, const MemoryBudget& budget = {});

}  // namespace zefrin
