// Joins segments into as few polylines as their network allows: the segments
// are a graph whose vertices are their end points, and every connected piece
// is covered by trails (walks that use each segment once). A piece where an
// odd number of segments meet at 2k points needs k trails, a piece without
// such points one closed trail, and that is what this finds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plotting/plot_segments.h"

namespace zefrin {

using PlotPolyline = std::vector<PlotPoint>;

// The trails covering the segments (colours and widths are not looked at),
// each segment in exactly one trail. At a junction the walk goes on along the
// straightest free segment, so trails cross junctions rather than turn back.
std::vector<PlotPolyline> coverWithTrails(std::span<const PlotSegment> segments);

// The fewest trails that can cover the segments: per connected piece, half
// its points of odd degree, and at least one.
int64_t leastTrailCount(std::span<const PlotSegment> segments);

}  // namespace zefrin
