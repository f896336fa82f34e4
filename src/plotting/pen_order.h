// The order in which one pen draws its polylines: from where the pen stands
// to the nearest free end (a polyline may be drawn backwards), then 2-opt
// moves while one shortens the pen-up travel; a few polylines are simply put
// in the best order of all. The pen starts and ends at the origin.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plotting/trail_cover.h"

namespace zefrin {

struct PlotOrigin {
  double x = 0.0;
  double y = 0.0;
};

struct PlotStep {
  uint32_t polyline = 0;
  bool reversed = false;
  bool operator==(const PlotStep&) const = default;
};

// Greedy nearest neighbour: each time the free polyline end nearest to the pen.
std::vector<PlotStep> nearestNeighbourOrder(std::span<const PlotPolyline> polylines, PlotOrigin origin);

// 2-opt on the closed tour origin -> polylines -> origin: reversing a stretch
// of the order (and each polyline in it) wherever that shortens the travel,
// and moving single polylines elsewhere (or-opt). Candidates come from each
// end's nearest ends; it stops when no move pays.
void improveByTwoOpt(std::span<const PlotPolyline> polylines, PlotOrigin origin, std::vector<PlotStep>& order);

// The shortest order of all, by dynamic programming over the subsets of
// polylines already drawn and the end the pen stands at: for layers of at
// most kExactOrderLimit polylines.
inline constexpr size_t kExactOrderLimit = 12;
std::vector<PlotStep> shortestOrder(std::span<const PlotPolyline> polylines, PlotOrigin origin);

// A closed polyline can start at any of its points: each one in the order
// is turned to start (and end) at the point that shortens the moves to and
// from its neighbours most. The travel never grows.
void chooseLoopStarts(std::vector<PlotPolyline>& polylines, std::span<const PlotStep> order, PlotOrigin origin);

// The pen-up travel of an order, from the origin back to the origin.
double penUpLength(std::span<const PlotPolyline> polylines, std::span<const PlotStep> order, PlotOrigin origin);

}  // namespace zefrin
