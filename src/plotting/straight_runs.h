// A plotter slows down at every point of a polyline, so points in the middle
// of a straight run go.
#pragma once

#include "plotting/trail_cover.h"

namespace zefrin {

// Drops every point that lies on the straight line from the point before it
// to the point after it and between them (a turn back stays).
void dropStraightRunPoints(PlotPolyline& polyline);

}  // namespace zefrin
