/*
 * Turns a run's drawn lines into plot layers, one per pen, and fills in statistics along the way.
 * optimisePlot keeps only the visible segments, maps their colours onto pens and measures the
 * travel of the lines as drawn. It then groups segments by pen (colour and width) and orders the
 * layers by where the drawn segments first use each pen. Each layer's segments are covered with
 * trails, and the trails are ordered to cut pen-up travel. plotAsLines flattens the result back
 * into one drawn line per polyline.
 */
#include "plotting/plot_optimiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "plotting/pen_mapping.h"
#include "plotting/plot_segments.h"
#include "plotting/straight_runs.h"

namespace zefrin {

namespace {

// The defaulted comparison orders keys by colour, then width, which sets the std::map order used
// for the layers and for the final return trips.
struct PenKey {
  Colour colour = 0;
  int32_t width = 1;
  auto operator<=>(const PenKey&) const = default;
};

// Euclidean distance; for example, (0,0) to (3,4) gives 5.
double distance(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// The pen-up travel of the lines as drawn: each layer's runs in drawing
// order, from the origin back to it. Counts the runs, as the drawing-order
// SVG writes them.
void measureDrawingOrder(std::span<const DrawnLine> lines, const std::unordered_map<Colour, Colour>& pens,
                         PlotOrigin origin, PlotStatistics& statistics) {
  struct Pen {
    double x, y;
  };
  std::map<PenKey, Pen> penAt;
  for (const DrawnLine& line : lines) {
    const auto& points = line.points;
    // Each run of one colour inside a line is one polyline. Its pen is the mapped colour, or the
    // colour itself when the map lacks it.
    forEachColourRun(points, [&](size_t start, size_t end) {
      const Colour colour = points[start].colour;
      const auto mapped = pens.find(colour);
      const PenKey key{mapped == pens.end() ? colour : mapped->second, line.width};
      // Each pen keeps its own position, and a pen's first run starts from the origin.
      Pen& pen = penAt.try_emplace(key, Pen{origin.x, origin.y}).first->second;
      statistics.penUpDrawingOrder += distance(pen.x, pen.y, points[start].x, points[start].y);
      pen = {static_cast<double>(points[end].x), static_cast<double>(points[end].y)};
      for (size_t i = start; i < end; ++i) {
        statistics.penDownDrawingOrder += distance(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
      }
      ++statistics.polylinesBefore;
    });
  }
  // Each pen used makes one return trip to the origin at the end.
  for (const auto& [key, pen] : penAt) statistics.penUpDrawingOrder += distance(pen.x, pen.y, origin.x, origin.y);
}

}  // namespace

// Gives 0 for zero or one point; (0,0),(3,4),(3,10) gives 5 + 6 = 11.
double polylineLength(const PlotPolyline& polyline) {
  double length = 0.0;
  for (size_t i = 1; i < polyline.size(); ++i) {
    length += distance(polyline[i - 1].x, polyline[i - 1].y, polyline[i].x, polyline[i].y);
  }
  return length;
}

PlotResult optimisePlot(std::span<const DrawnLine> lines, const PlotOptions& options) {
  PlotResult result;
  PlotStatistics& statistics = result.statistics;
  const std::vector<PlotSegment> drawn = drawnSegments(lines);
  statistics.segmentsDrawn = static_cast<int64_t>(drawn.size());
  std::vector<PlotSegment> visible = visibleSegments(drawn);
  statistics.segmentsKept = static_cast<int64_t>(visible.size());

  const std::unordered_map<Colour, Colour> pens = penColours(visible, options.pens);
  // std::unordered_map::at throws if a visible colour has no entry, so this relies on penColours
  // mapping every visible colour.
  for (PlotSegment& s : visible) s.colour = pens.at(s.colour);
  measureDrawingOrder(lines, pens, options.origin, statistics);

  // Layers in the order the drawing first used their pen.
  std::vector<PenKey> layerOrder;
  std::map<PenKey, std::vector<PlotSegment>> layerSegments;
  for (const PlotSegment& s : visible) layerSegments[{s.colour, s.width}].push_back(s);
  for (const PlotSegment& s : drawn) {
    // Stops scanning once every pen with visible segments has its place.
    if (layerOrder.size() == layerSegments.size()) break;
    const auto mapped = pens.find(s.colour);
    if (mapped == pens.end()) continue;  // a colour drawn over everywhere
    const PenKey key{mapped->second, s.width};
    // Skips pens that kept no visible segments; the find stops a pen from being added twice.
    if (layerSegments.count(key) && std::find(layerOrder.begin(), layerOrder.end(), key) == layerOrder.end()) {
      layerOrder.push_back(key);
    }
  }

  for (const PenKey& key : layerOrder) {
    const std::vector<PlotSegment>& segments = layerSegments[key];
    statistics.leastPolylines += leastTrailCount(segments);
    std::vector<PlotPolyline> trails = coverWithTrails(segments);
    for (PlotPolyline& trail : trails) dropStraightRunPoints(trail);
    std::vector<PlotStep> order = nearestNeighbourOrder(trails, options.origin);
    // Records the greedy order's travel before any improvement, as a baseline for comparison.
    statistics.penUpNearestNeighbour += penUpLength(trails, order, options.origin);
    // Small layers get the exact order in place of the greedy one. Larger ones first fix loop
    // starts for the greedy order, then run 2-opt on top of it.
    if (trails.size() <= kExactOrderLimit) {
      order = shortestOrder(trails, options.origin);
    } else {
      chooseLoopStarts(trails, order, options.origin);
      improveByTwoOpt(trails, options.origin, order);
    }
    chooseLoopStarts(trails, order, options.origin);
    // A loop's old start may now lie inside a straight run.
    for (PlotPolyline& trail : trails) dropStraightRunPoints(trail);
    statistics.penUpLength += penUpLength(trails, order, options.origin);

    PlotLayer layer{key.colour, key.width, {}};
    layer.polylines.reserve(trails.size());
    for (const PlotStep& step : order) {
      PlotPolyline& trail = trails[step.polyline];
      // The step's direction is applied to the trail itself before it is moved out, so each stored
      // polyline runs in its drawing direction.
      if (step.reversed) std::reverse(trail.begin(), trail.end());
      statistics.penDownLength += polylineLength(trail);
      layer.polylines.push_back(std::move(trail));
    }
    statistics.polylinesAfter += static_cast<int64_t>(layer.polylines.size());
    result.layers.push_back(std::move(layer));
  }
  return result;
}

std::vector<DrawnLine> plotAsLines(const PlotResult& plot) {
  std::vector<DrawnLine> lines;
  for (const PlotLayer& layer : plot.layers) {
    for (const PlotPolyline& polyline : layer.polylines) {
      // Every point takes the layer's colour, and every line takes the layer's width.
      DrawnLine line{layer.width, {}};
      line.points.reserve(polyline.size());
      for (const PlotPoint& p : polyline) line.points.push_back({p.x, p.y, layer.colour});
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace zefrin
