/*
 * Builds the command-line steps for incline, rotate and scale. Each factory reads and checks its
 * argument at once, throwing OptionError on a bad value, and returns a lambda that runs later on
 * an ImageRun. When run, a step checks that the selection is not empty and that both the selection
 * and the result size fit the run's memory budget. It then makes the result from the selection and
 * puts it into a new document that replaces run.document, wholly selected. A problem at run time
 * comes back as a non-empty string; an empty string means the step succeeded.
 */
#include "cli/transform_steps.h"

#include <optional>
#include <utility>

#include "cli/option_error.h"
#include "cli/text_values.h"
#include "imaging/image_operation_descriptions.h"
#include "imaging/picture_transforms.h"
#include "painting/picture_clipboard.h"

namespace zefrin {

namespace {

// Parses text as a whole number within the parameter's own lowest-to-highest range. Anything else,
// whether a non-number or out of range, throws an OptionError that names the option by `what`;
// with a range of 1 to 10, "12" is refused and the message quotes both limits.
int32_t numberIn(std::string_view text, const char* what, const OperationParameter& parameter) {
  const int32_t lo = parameter.lowest(), hi = parameter.highest();
  const std::optional<int32_t> value = parseInt32(text, lo, hi);
  if (!value) {
    throw OptionError(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + ", not " + quotedValue(text));
  }
  return *value;
}

using SizeOf = TransformSize (*)(TransformSize, int32_t);
using Transform = RasterImage (*)(const RasterImage&, int32_t, Pixel);

// The selection's pixels, when the selection and the result fit the budget;
// otherwise why not. Both are checked before either is made: a selection may
// reach far beyond the picture.
std::string selectionProblem(const ImageRun& run, TransformSize result) {
  const ImageDocument& document = *run.document;
  // Checked first because an empty selection has nothing to transform and gets its own message
  // rather than a budget refusal.
  if (document.selectionWidth() == 0 || document.selectionHeight() == 0) return "the selection is empty";
  const MemoryBudget& budget = run.context.budget;
  // The selection's own size is checked first because it is copied whenever it is not the whole
  // picture; only then is the result's size checked.
  if (std::string problem = budget.refusal(document.selectionWidth(), document.selectionHeight(), "The selection");
      !problem.empty())
    return problem;
  return transformSizeProblem(result, budget);
}

// What `make` makes of the selected rectangle: of the picture itself when
// the whole picture is selected (a poster is not copied first), else of a
// copy of the rectangle. Nothing when the selection is empty.
template <typename Make>
std::optional<RasterImage> madeFromSelection(const ImageDocument& document, const Make& make) {
  // Read through the const overload, so the picture is only looked at here.
  const RasterImage& picture = std::as_const(document.picture()).persistentRaster();
  // Only a selection at 0,0 with exactly the picture's size counts as whole. For a 100x50 picture,
  // a 0,0 selection of 100x50 is transformed directly, while 0,0 of 100x49 goes through a copy
  // from selectedRectangle.
  if (document.selectionLeft() == 0 && document.selectionTop() == 0 && document.selectionWidth() == picture.width() &&
      document.selectionHeight() == picture.height()) {
    return make(picture);
  }
  const std::optional<RasterImage> source = selectedRectangle(document);
  // selectedRectangle gives nothing for an empty selection, and that becomes nullopt here.
  if (!source) return std::nullopt;
  return make(*source);
}

// The result becomes the picture of a new window, wholly selected; its
// memory is taken over, not copied.
void becomePicture(ImageRun& run, RasterImage& result) {
  // The new document starts at 1x1 with the old background; the exchange then gives it the
  // result's pixels and, with them, its size.
  auto next = newRunDocument(1, 1, run.document->picture().background());
  next->picture().exchange(result);
  // Selected after the exchange, so the selection covers the result's width and height rather than
  // the 1x1 start.
  selectRectangle(*next, 0, 0, next->width(), next->height());
  // The old document is released here, so references taken from it before this call must not be
  // used afterwards.
  run.document = std::move(next);
}

// The selection goes through the transform; the result becomes the picture.
ImageStep replacingStep(int32_t amount, SizeOf sizeOf, Transform transform) {
  // amount, sizeOf and transform are captured by value, so the step does not depend on the
  // argument text after parsing.
  return [amount, sizeOf, transform](ImageRun& run) -> std::string {
    const ImageDocument& document = *run.document;
    // The result's size is worked out from the selection before any pixels are made, so the budget
    // can refuse it first.
    const TransformSize size = sizeOf({document.selectionWidth(), document.selectionHeight()}, amount);
    if (std::string problem = selectionProblem(run, size); !problem.empty()) return problem;
    // Pixels that no source pixel reaches take the document's background, converted to a Pixel.
    const Pixel background = pixelFromColour(document.picture().background());
    std::optional<RasterImage> result =
        madeFromSelection(document, [&](const RasterImage& source) { return transform(source, amount, background); });
    // Reached only if selectedRectangle finds nothing after the earlier emptiness check has
    // passed.
    if (!result) return "the selection is empty";
    becomePicture(run, *result);
    return {};
  };
}

// Adapts rotate to the Transform signature that replacingStep takes.
RasterImage rotateQuietly(const RasterImage& source, int32_t degrees, Pixel background) {
  return rotate(source, degrees, background);
}

}  // namespace

ImageStep inclineHorizontalStep(std::string_view percent) {
  return replacingStep(numberIn(percent, "--incline-h", kInclinePercent), inclineHorizontalSize, inclineHorizontal);
}

ImageStep inclineVerticalStep(std::string_view percent) {
  return replacingStep(numberIn(percent, "--incline-v", kInclinePercent), inclineVerticalSize, inclineVertical);
}

ImageStep rotateStep(std::string_view degrees) {
  return replacingStep(numberIn(degrees, "--rotate", kRotationDegrees), rotatedSize, rotateQuietly);
}

ImageStep scaleStep(std::string_view text) {
  // Splitting on ':' gives one part for "WxH" and two for "WxH:orientation". lowerAscii makes the
  // size case-blind, so "640X480" reads the same as "640x480".
  const std::vector<std::string_view> parts = splitText(text, ':');
  const std::string size = parts.empty() ? std::string() : lowerAscii(parts[0]);
  const size_t x = size.find('x');
  // Refused when there are more than two parts or the size has no 'x', before any number is read.
  if (parts.size() > 2 || x == std::string::npos) {
    throw OptionError("--scale takes WIDTHxHEIGHT[:initial|flip-h|flip-v|flip-hv], not " + quotedValue(text));
  }
  // The width is the text before the first 'x' and the height everything after it. "640x480" gives
  // 640 and 480, while "640x4x8" passes "4x8" as the height, which numberIn refuses.
  const int32_t width = numberIn(std::string_view(size).substr(0, x), "the width of --scale", kScaleWidth);
  const int32_t height = numberIn(std::string_view(size).substr(x + 1), "the height of --scale", kScaleHeight);
  FlipOrientation orientation = FlipOrientation::Initial;
  if (parts.size() == 2) {
    const std::string name = lowerAscii(parts[1]);
    if (name == "flip-h") {
      orientation = FlipOrientation::FlipHorizontal;
    } else if (name == "flip-v") {
      orientation = FlipOrientation::FlipVertical;
    } else if (name == "flip-hv") {
      orientation = FlipOrientation::FlipBoth;
    } else if (name != "initial") {
      throw OptionError("--scale's orientation is initial, flip-h, flip-v or flip-hv, not " + quotedValue(parts[1]));
    }
  }
  return [width, height, orientation](ImageRun& run) -> std::string {
    // The result size is the requested width and height, whatever the selection's size.
    if (std::string problem = selectionProblem(run, {width, height}); !problem.empty()) return problem;
    std::optional<RasterImage> result = madeFromSelection(
        *run.document, [&](const RasterImage& source) { return scaledAndFlipped(source, width, height, orientation); });
    if (!result) return "the selection is empty";
    becomePicture(run, *result);
    return {};
  };
}

}  // namespace zefrin
