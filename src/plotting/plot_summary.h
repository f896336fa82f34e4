// What the plot optimisation gained, as the summary zefrin-render prints and
// the export dialog shows.
#pragma once

#include <string>

#include "plotting/plot_optimiser.h"

namespace zefrin {

struct PlotSpeed {
  double millimetresPerSecond = 40.0;  // pen down and pen up alike
  double secondsPerLift = 0.2;         // raising and lowering the pen once
};

// Seconds to plot: both lengths at the speed, and a lift per polyline.
double plotSeconds(const PlotStatistics& statistics, double millimetresPerUnit, const PlotSpeed& speed);

// A few lines of plain text; lengths in millimetres at millimetresPerUnit.
std::string plotSummary(const PlotStatistics& statistics, double millimetresPerUnit, const PlotSpeed& speed);

}  // namespace zefrin
