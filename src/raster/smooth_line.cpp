#include "raster/smooth_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "raster/fetch_ahead.h"
#include "raster/rect_ops.h"
#include "raster/span_writer.h"

namespace zefrin {

namespace {

uint32_t alphaOf(double coverage) {
  if (coverage <= 0.0) return 0;
  if (coverage >= 1.0) return 256;
  return static_cast<uint32_t>(coverage * 256.0 + 0.5);
}

// One walk along the major axis: where it starts, how it steps, and the
// band's half length across it.
struct BandWalk {
  int64_t centreFixed = 0;  // the band's centre across, 32 fractional bits
  int64_t slopeFixed = 0;   // its change per step
  int64_t half = 0;         // half the band's length across, 1/256 pixel
  int32_t minorSize = 0;    // pixels across the picture
  Pixel colour = 0;
  Pixel* origin = nullptr;  // the pixel across 0 of the first step
  ptrdiff_t along = 0;      // from one step to the next
  ptrdiff_t across = 0;     // from one pixel across to the next
};

// One step of the band in full: clipped to the picture, each pixel's share
// worked out on its own. Widens [lowest, highest] to the pixels written.
inline void plainStep(const BandWalk& walk, Pixel* line, int64_t centre, int32_t& lowest, int32_t& highest) {
  const int64_t minorLimit = int64_t{walk.minorSize} * 256;
  const Pixel colour = walk.colour, solid = colour | 0xFF000000u;
  // Beyond a pixel outside the picture the band's ends do not matter.
  const int64_t low = std::max(centre - walk.half, int64_t{-256});
  const int64_t high = std::min(centre + walk.half, minorLimit + 256);
  if (high < -128 || low > minorLimit - 128) return;
  // Pixel j spans [j - 0.5, j + 0.5): these are the ones the band
  // overlaps. Only the two at its ends are partly covered.
  const int32_t begin = static_cast<int32_t>((low - 128) >> 8) + 1;
  const int32_t end = static_cast<int32_t>(-((-(high + 128)) >> 8)) - 1;
  const int32_t firstPixel = std::max(begin, 0), lastPixel = std::min(end, walk.minorSize - 1);
  if (firstPixel > lastPixel) return;
  const auto share = [](int64_t part) { return static_cast<uint32_t>(std::clamp<int64_t>(part, 0, 256)); };
  const uint32_t beginAlpha = begin == end ? share(high - low) : share(int64_t{begin} * 256 + 128 - low);
  const uint32_t endAlpha = begin == end ? beginAlpha : share(high - (int64_t{end} * 256 - 128));
  lowest = std::min(lowest, firstPixel);
  highest = std::max(highest, lastPixel);
  Pixel* pixel = line + firstPixel * walk.across;
  for (int32_t j = firstPixel; j <= lastPixel; ++j, pixel += walk.across) {
    const uint32_t alpha = j == begin ? beginAlpha : j == end ? endAlpha : 256;
    if (alpha == 0) continue;
    *pixel = alpha == 256 ? solid : blendPixel(*pixel, colour, alpha);
  }
}

// Blends value over `steps` pixels from first on, `along` apart. A
// share of 256 is the colour itself, so those pixels are simply set.
void blendLine(Pixel* first, int64_t steps, ptrdiff_t along, Pixel colour, uint32_t alpha) {
  if (along < 0) {  // the same pixels, walked forwards
    first += (steps - 1) * along;
    along = -along;
  }
  if (alpha == 256 && along == 1) {
    fillPixels(first, steps, colour | 0xFF000000u);
    return;
  }
  // Pixels a row apart: each fetches the one some steps ahead.
  constexpr ptrdiff_t kAhead = 16;
  for (Pixel* pixel = first; steps > 0; --steps, pixel += along) {
    fetchAheadForWriting(pixel, kAhead * along);
    *pixel = alpha == 256 ? (colour | 0xFF000000u) : blendPixel(*pixel, colour, alpha);
  }
}

// Blends the band over `steps` steps; returns the lowest and highest pixel
// across that it wrote (highest < lowest when none). With kQuick the steps
// whose band lies wholly inside the picture, nearly all of them, take a
// short path that writes the same pixels: its first and last pixels are
// always partly covered (a share of 1 to 256), those between fully.
template <bool kQuick>
std::pair<int32_t, int32_t> walkBand(const BandWalk& walk, int64_t steps) {
  const Pixel colour = walk.colour, solid = colour | 0xFF000000u;
  const ptrdiff_t across = walk.across;
  const int64_t half = walk.half;
  int64_t centreFixed = walk.centreFixed;
  Pixel* line = walk.origin;
  int32_t lowest = walk.minorSize, highest = -1;
  // Centres (1/256 pixel) whose band runs from pixel 0 to the last one at most.
  const int64_t insideLow = half - 128;
  const auto insideRange = static_cast<uint64_t>(int64_t{walk.minorSize} * 256 - 128 - half - insideLow);
  // Steps along a steep band cross rows: each fetches the pixels some steps ahead.
  constexpr int64_t kAhead = 16;
  const ptrdiff_t aheadAlong = kAhead * walk.along;
  const int64_t aheadSlope = kAhead * walk.slopeFixed;
  if (kQuick && walk.slopeFixed == 0 && static_cast<uint64_t>((centreFixed >> 24) - insideLow) <= insideRange) {
    // A band along an axis covers the same share of each pixel across at
    // every step: one line of pixels along it per pixel across, which for a
    // horizontal band is a plain span of a row.
    const int64_t centre = centreFixed >> 24;
    const int64_t low = centre - half, high = centre + half;
    const int64_t begin = ((low - 128) >> 8) + 1;
    const int64_t end = ((high + 128 + 255) >> 8) - 1;
    if (begin == end) {
      blendLine(line + begin * across, steps, walk.along, colour, static_cast<uint32_t>(high - low));
    } else {
      blendLine(line + begin * across, steps, walk.along, colour, static_cast<uint32_t>(begin * 256 + 128 - low));
      for (int64_t j = begin + 1; j < end; ++j) blendLine(line + j * across, steps, walk.along, colour, 256);
      blendLine(line + end * across, steps, walk.along, colour, static_cast<uint32_t>(high - (end * 256 - 128)));
    }
    return {static_cast<int32_t>(begin), static_cast<int32_t>(end)};
  }
  for (int64_t i = 0; i < steps; ++i, centreFixed += walk.slopeFixed, line += walk.along) {
    const ptrdiff_t aheadAcross = static_cast<ptrdiff_t>((centreFixed + aheadSlope) >> 32) * across;
    fetchAheadForWriting(line, aheadAlong + aheadAcross);
    const int64_t centre = centreFixed >> 24;  // 1/256 pixel
    if (!kQuick || static_cast<uint64_t>(centre - insideLow) > insideRange) {
      plainStep(walk, line, centre, lowest, highest);
      continue;
    }
    const int64_t low = centre - half, high = centre + half;
    const int64_t begin = ((low - 128) >> 8) + 1;
    const int64_t end = ((high + 128 + 255) >> 8) - 1;
    lowest = std::min(lowest, static_cast<int32_t>(begin));
    highest = std::max(highest, static_cast<int32_t>(end));
    Pixel* pixel = line + begin * across;
    if (begin == end) {
      *pixel = blendPixel(*pixel, colour, static_cast<uint32_t>(high - low));
      continue;
    }
    *pixel = blendPixel(*pixel, colour, static_cast<uint32_t>(begin * 256 + 128 - low));
    for (int64_t j = begin + 1; j < end; ++j) {
      pixel += across;
      *pixel = solid;
    }
    pixel += across;
    *pixel = blendPixel(*pixel, colour, static_cast<uint32_t>(high - (end * 256 - 128)));
  }
  return {lowest, highest};
}

// One segment, drawn with the quick steps or the plain ones alone.
template <bool kQuick>
RectI drawSegment(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width) {
  const int64_t dx = static_cast<int64_t>(to.x) - from.x;
  const int64_t dy = static_cast<int64_t>(to.y) - from.y;
  if ((dx == 0 && dy == 0) || target.empty()) return {};
  // Walk the major axis one pixel at a time; across it the band is
  // width / cos(angle) long, centred on the line.
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t majorDelta = xMajor ? dx : dy;
  const int64_t minorDelta = xMajor ? dy : dx;
  const int64_t steps = std::llabs(majorDelta);
  const int32_t direction = majorDelta > 0 ? 1 : -1;
  const int32_t majorStart = xMajor ? from.x : from.y;
  const double minorStart = xMajor ? from.y : from.x;
  const int32_t majorSize = xMajor ? target.width() : target.height();
  const int32_t minorSize = xMajor ? target.height() : target.width();
  const double slope = static_cast<double>(minorDelta) / static_cast<double>(steps);
  const double halfSpan = std::max(1, width) * std::hypot(static_cast<double>(dx), static_cast<double>(dy)) /
                          (2.0 * static_cast<double>(steps));

  // Only the steps whose column (row) lies in the picture.
  int64_t first = 0, last = steps;  // half-open
  if (direction > 0) {
    first = std::max<int64_t>(first, -static_cast<int64_t>(majorStart));
    last = std::min<int64_t>(last, static_cast<int64_t>(majorSize) - majorStart);
  } else {
    first = std::max<int64_t>(first, static_cast<int64_t>(majorStart) - (majorSize - 1));
    last = std::min<int64_t>(last, static_cast<int64_t>(majorStart) + 1);
  }
  if (first >= last) return {};
  // The walk in fixed point: the band's centre with 32 fractional bits
  // (exact enough over any picture's width), its ends in 1/256 pixel, which
  // is also the unit of coverage. A start this far off never reaches the
  // picture within the steps a picture has.
  const double startCentre = minorStart + slope * static_cast<double>(first);
  if (std::fabs(startCentre) > 1e9) return {};
  constexpr double kWalkUnit = 4294967296.0;  // 2^32
  BandWalk walk;
  walk.centreFixed = static_cast<int64_t>(std::llround(startCentre * kWalkUnit));
  walk.slopeFixed = static_cast<int64_t>(std::llround(slope * kWalkUnit));
  walk.half = static_cast<int64_t>(std::llround(halfSpan * 256.0));
  walk.minorSize = minorSize;
  walk.colour = colour;
  // Pixels one step along the walk and one across the band apart.
  const ptrdiff_t rowLength = target.width();
  walk.along = (xMajor ? 1 : rowLength) * direction;
  walk.across = xMajor ? rowLength : 1;
  const int32_t majorFirst = static_cast<int32_t>(majorStart + direction * first);
  walk.origin = target.data() + (xMajor ? majorFirst : majorFirst * rowLength);
  const auto [lowest, highest] = walkBand<kQuick>(walk, last - first);
  if (highest < lowest) return {};
  const int32_t majorLast = static_cast<int32_t>(majorStart + direction * (last - 1));
  const int32_t majorLow = std::min(majorFirst, majorLast), majorHigh = std::max(majorFirst, majorLast) + 1;
  return xMajor ? RectI{majorLow, lowest, majorHigh, highest + 1} : RectI{lowest, majorLow, highest + 1, majorHigh};
}

}  // namespace

RectI drawSmoothSegment(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width) {
  return drawSegment<true>(target, from, to, colour, width);
}

RectI drawSmoothSegmentStepByStep(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width) {
  return drawSegment<false>(target, from, to, colour, width);
}

RectI drawSmoothPolylineSegment(RasterImage& target, PointI from, PointI to, Pixel colour, int32_t width,
                                bool penWasUp) {
  RectI changed = drawSmoothSegment(target, from, to, colour, width);
  if (width > 1) {
    if (penWasUp) changed = uniteRects(changed, drawSmoothDot(target, from, colour, width));
    changed = uniteRects(changed, drawSmoothDot(target, to, colour, width));
  }
  return changed;
}

RectI drawSmoothDot(RasterImage& target, PointI centre, Pixel colour, int32_t width) {
  const double radius = std::max(1, width) / 2.0;
  const int32_t reach = static_cast<int32_t>(std::ceil(radius + 0.5));
  const RectI area = intersectRects(
      RectI{centre.x - reach, centre.y - reach, centre.x + reach + 1, centre.y + reach + 1}, target.bounds());
  if (area.empty()) return {};
  for (int32_t y = area.top; y < area.bottom; ++y) {
    Pixel* row = target.row(y);
    const double ry = y - centre.y;
    for (int32_t x = area.left; x < area.right; ++x) {
      const double distance = std::hypot(static_cast<double>(x - centre.x), ry);
      const uint32_t alpha = alphaOf(radius + 0.5 - distance);
      if (alpha == 0) continue;
      row[x] = alpha == 256 ? (colour | 0xFF000000u) : blendPixel(row[x], colour, alpha);
    }
  }
  return area;
}

}  // namespace zefrin
