// The drawn lines as separate straight segments, and the first step of plot
// optimisation: what the picture shows of them once later lines have been
// drawn over earlier ones.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "generator/line_export.h"
#include "platform/colour.h"

namespace zefrin {

struct PlotPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PlotPoint&) const = default;
};

struct PlotSegment {
  PlotPoint a;
  PlotPoint b;
  Colour colour = 0;
  int32_t width = 1;
};

// Every drawn segment in drawing order (a segment takes its start point's
// colour; pen-up points and zero-length steps draw nothing; segments with a
// point more than 2^29 away from the origin are left out, they lie on no page).
std::vector<PlotSegment> drawnSegments(std::span<const DrawnLine> lines);

// The segments as the picture shows them: a segment that repeats an earlier
// one, or runs along the same straight line on top of it, hides the part it
// covers, so each stretch of a straight line is kept once, with the colour and
// width of the last segment drawn over it. Stretches keep the segments' own
// end points as break points, so joints where other lines meet stay.
std::vector<PlotSegment> visibleSegments(std::span<const PlotSegment> drawn);

// How many pairs of segments overlap along a common straight line by more
// than a point (counted per segment: each one that overlaps an earlier one
// on its line counts once). Zero for the result of visibleSegments.
int64_t overlappingSegmentCount(std::span<const PlotSegment> segments);

}  // namespace zefrin
