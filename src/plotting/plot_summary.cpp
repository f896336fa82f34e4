/*
 * Turns plot statistics into a short text report and an estimated plotting time. plotSeconds
 * prices travel and pen lifts. plotSummary calls it twice: once on the optimised figures and once
 * on a copy that carries the as-drawn figures. Counts are formatted with grouped, lengths with
 * millimetres and times with duration.
 */
#include "plotting/plot_summary.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zefrin {

namespace {

// Whole numbers with thousands separated by commas.
std::string grouped(int64_t value) {
  // Works on the magnitude so commas fall only between digits; e.g. 1234567 has 7 digits, a comma
  // goes before positions 1 and 4, giving 1,234,567.
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string millimetres(double length) {
  // From 10 m up the length is shown in whole metres, e.g. 1234567 mm rounds to 1235 and reads
  // 1,235 m; below that, in whole millimetres.
  if (length >= 10000.0) return grouped(std::llround(length / 1000.0)) + " m";
  return std::to_string(std::llround(length)) + " mm";
}

// A decimal with a point whatever the locale, without trailing zeros.
std::string decimal(double value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return written.ec == std::errc() ? std::string(text, written.ptr) : "0";
}

std::string duration(double seconds) {
  const int64_t s = std::llround(seconds);
  char text[48];
  // An hour or more drops the seconds: 5430 s reads 1 h 30 min, while 754 s reads 12 min 34 s.
  if (s >= 3600) {
    std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60));
  }
  return text;
}

}  // namespace

double plotSeconds(const PlotStatistics& statistics, double millimetresPerUnit, const PlotSpeed& speed) {
  const double travel = (statistics.penDownLength + statistics.penUpLength) * millimetresPerUnit;
  // Both lengths are in picture units and are scaled to millimetres first; e.g. 3000 units at 0.1
  // mm is 300 mm, or 7.5 s at 40 mm/s, and 50 polylines at 0.2 s add 10 s, giving 17.5 s.
  return travel / speed.millimetresPerSecond + speed.secondsPerLift * static_cast<double>(statistics.polylinesAfter);
}

std::string plotSummary(const PlotStatistics& statistics, double millimetresPerUnit, const PlotSpeed& speed) {
  const double mm = millimetresPerUnit;
  // The copy swaps in the drawing-order lengths and polyline count, so the same plotSeconds gives
  // the as-drawn time for comparison.
  PlotStatistics asDrawn = statistics;
  asDrawn.penUpLength = statistics.penUpDrawingOrder;
  asDrawn.penDownLength = statistics.penDownDrawingOrder;
  asDrawn.polylinesAfter = statistics.polylinesBefore;
  const std::string speedText =
      decimal(speed.millimetresPerSecond) + " mm/s and " + decimal(speed.secondsPerLift) + " s a pen lift";
  std::string out;
  out += "segments: " + grouped(statistics.segmentsDrawn) + " drawn, " + grouped(statistics.segmentsKept) +
         " left once repeats and overlaps went\n";
  out += "polylines: " + grouped(statistics.polylinesBefore) + " as drawn, " + grouped(statistics.polylinesAfter) +
         " plotted (fewest possible " + grouped(statistics.leastPolylines) + ")\n";
  out += "pen down: " + millimetres(statistics.penDownLength * mm) + "\n";
  out += "pen up: " + millimetres(statistics.penUpLength * mm) + " (as drawn " +
         millimetres(statistics.penUpDrawingOrder * mm) + ", nearest neighbour " +
         millimetres(statistics.penUpNearestNeighbour * mm) + ")\n";
  out += "time: about " + duration(plotSeconds(statistics, mm, speed)) + " (as drawn about " +
         duration(plotSeconds(asDrawn, mm, speed)) + ") at " + speedText + "\n";
  return out;
}

}  // namespace zefrin
