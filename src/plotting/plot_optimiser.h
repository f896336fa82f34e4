// Plot optimisation of a run's lines: what the picture shows of them, joined
// into as few polylines as the drawing allows, straight runs without their
// middle points, in a drawing order that keeps the pen-up travel short. One
// layer per pen (colour and width), in the order the drawing first used them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "generator/line_export.h"
#include "plotting/pen_order.h"
#include "plotting/trail_cover.h"

namespace zefrin {

struct PlotOptions {
  int32_t pens = 0;   // at most this many pen colours (nearest colour); 0: one per colour
  PlotOrigin origin;  // where the pen starts and ends each layer, in drawing units
};

struct PlotLayer {
  Colour colour = 0;
  int32_t width = 1;
  std::vector<PlotPolyline> polylines;  // in plotting order, each in its drawing direction
};

// Lengths are in drawing units (picture pixels).
struct PlotStatistics {
  int64_t segmentsDrawn = 0;    // segments the run drew
  int64_t segmentsKept = 0;     // straight stretches left once repeats and overlaps went
  int64_t polylinesBefore = 0;  // polylines in drawing order: one per run of a colour in a line
  int64_t polylinesAfter = 0;
  int64_t leastPolylines = 0;  // the fewest trails that can cover each layer
  double penDownLength = 0.0;
  double penDownDrawingOrder = 0.0;  // every drawn segment, repeats included
  double penUpLength = 0.0;
  double penUpDrawingOrder = 0.0;      // the lines as drawn, layer by layer
  double penUpNearestNeighbour = 0.0;  // the same polylines in greedy nearest-neighbour order
};

struct PlotResult {
  std::vector<PlotLayer> layers;
  PlotStatistics statistics;
};

PlotResult optimisePlot(std::span<const DrawnLine> lines, const PlotOptions& options);

// The plot as drawn lines (one per polyline, in plotting order), for the JSON
// line file.
std::vector<DrawnLine> plotAsLines(const PlotResult& plot);

double polylineLength(const PlotPolyline& polyline);

}  // namespace zefrin
