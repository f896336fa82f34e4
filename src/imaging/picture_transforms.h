// The geometry transforms of the "Rotate" tool window: incline (shear)
// horizontally or vertically, rotate by whole degrees, scale with a flip.
// Each makes a new picture from a source and never changes the source.
// Pixels that no source pixel reaches take the given background.
//
// The incline and rotation rules are Zefrin's own nearest-pixel rules
// (below); where they would lose pixels they are widened, never cut:
// - an incline result is at least W + s wide (or H + s high), so the most
//   shifted line always fits;
// - a 1-pixel-high source inclines horizontally with its one line shifted
//   by s (it is the top line), a 1-pixel-wide one vertically with its one
//   column in place;
// - the general rotation also fills the outermost rows and columns of its
//   result and stays inside it; a 1 x 1 source rotates to itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/memory_budget.h"
#include "raster/raster_image.h"

namespace zefrin {

// The widest or highest result a transform makes.
inline constexpr int32_t kMaxTransformSide = MemoryBudget::kMaxSide;

struct TransformSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const TransformSize&) const = default;
};

// Empty when the size can be made within the budget, otherwise the message
// that says why not.
std::string transformSizeProblem(TransformSize size, const MemoryBudget& budget = {});

// Incline Horizontal by percent p (0..300): the top line moves right by
// s = round(W * p / 100), the bottom line stays, lines between in
// proportion; the result is round(W * (p + 100) / 100) wide (at least W + s).
TransformSize inclineHorizontalSize(TransformSize source, int32_t percent);
RasterImage inclineHorizontal(const RasterImage& source, int32_t percent, Pixel background);

// Incline Vertical: the left column stays, the right column moves down by
// s = round(H * p / 100).
TransformSize inclineVerticalSize(TransformSize source, int32_t percent);
RasterImage inclineVertical(const RasterImage& source, int32_t percent, Pixel background);

// The size of a rotation by 0..360 degrees: H x W for 90 and 270, W x H for
// 0, 180 and 360, otherwise the box the rule computes (at least 1 x 1).
TransformSize rotatedSize(TransformSize source, int32_t degrees);

// Rotation by whole degrees, counter-clockwise (90 turns the top edge into
// the left edge). 90, 180 and 270 are exact quarter turns; other angles map
// each result pixel back onto the nearest source pixel around the centres.
// letEventsRun, when given, is called after every band of rows (an
// EventPacer decides whether events run then).
RasterImage rotate(const RasterImage& source, int32_t degrees, Pixel background,
                   const std::function<void()>& letEventsRun = {});

// For one offset (di, dj) of a result pixel from the result's centre, the
// source pixel offset from the source's centre, computed as the rotation
// rule does for that pixel (trigonometry per pixel). Exposed so tests can
// check the fast path of rotate against it.
PointI rotationRuleSourceOffset(int32_t di, int32_t dj, int32_t degrees);

enum class FlipOrientation { Initial, FlipHorizontal, FlipVertical, FlipBoth };

// The source stretched to width x height by nearest pixel, then mirrored as
// asked. Sizes must be positive (an empty picture otherwise).
RasterImage scaledAndFlipped(const RasterImage& source, int32_t width, int32_t height, FlipOrientation orientation);

}  // namespace zefrin
