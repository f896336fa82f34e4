/*
 * Thins a polyline in place, keeping its two ends and only the points where it turns.
 */
#include "plotting/straight_runs.h"

namespace zefrin {

void dropStraightRunPoints(PlotPolyline& polyline) {
  if (polyline.size() < 3) return;
  size_t kept = 1;  // polyline[0, kept) is the result so far
  for (size_t i = 1; i + 1 < polyline.size(); ++i) {
    // a is the last kept point, so a run of collinear points collapses to its ends; a zero-length
    // or reversing step (dot product not positive) keeps b.
    const PlotPoint a = polyline[kept - 1];
    const PlotPoint b = polyline[i];
    const PlotPoint c = polyline[i + 1];
    const int64_t abx = int64_t{b.x} - a.x, aby = int64_t{b.y} - a.y;
    const int64_t bcx = int64_t{c.x} - b.x, bcy = int64_t{c.y} - b.y;
    const bool straight = abx * bcy == aby * bcx && abx * bcx + aby * bcy > 0;
    if (!straight) polyline[kept++] = b;
  }
  polyline[kept++] = polyline.back();
  polyline.resize(kept);
}

}  // namespace zefrin
