/*
 * Builds the benchmark's scene by running one render job and keeping what it drew, then gives the
 * counting helpers that measure drawn pictures. buildScene collects the job's lines, then derives
 * the background, one-colour polylines, segment counts, step lengths and the job's own picture.
 * splitIntoPolylines cuts lines at pen-up points and colour changes. changedPixels and
 * differingPixels compare canvases whose rows lie `stride` pixels apart, counting a pixel only
 * when its low 24 bits differ.
 */
#include "peer_scene.h"

#include <algorithm>
#include <cstdlib>

#include "cli/render_job.h"
#include "cli/render_options.h"

namespace zefrin::peers {

Scene buildScene() {
  const RenderOptions options = randomSceneOptions();  // the job keeps a reference to it
  NoProgress progress;
  RenderJob job(options, progress);
  LineCollector collector;
  job.run(&collector);

  Scene scene;
  scene.background = job.document().picture().background();
  scene.lines = collector.lines();
  scene.polylines = splitIntoPolylines(scene.lines);
  scene.segments = drawnSegmentCount(scene.lines);
  for (const DrawnLine& line : scene.lines) {
    for (size_t i = 0; i + 1 < line.points.size(); ++i) {
      // A negative colour at point i makes the move to point i + 1 a pen-up move, so it adds no
      // length.
      if (line.points[i].colour < 0) continue;
      // The length is the larger of the two axis distances: from (0,0) to (5,3) counts 5 steps.
      scene.segmentSteps += std::max(std::abs(line.points[i + 1].x - line.points[i].x),
                                     std::abs(line.points[i + 1].y - line.points[i].y));
    }
  }
  scene.result = job.document().picture().persistentRaster();
  return scene;
}

std::vector<Polyline> splitIntoPolylines(const std::vector<DrawnLine>& lines) {
  std::vector<Polyline> polylines;
  for (const DrawnLine& line : lines) {
    // It is reset for each line, so a polyline never spans two lines.
    bool open = false;  // whether the last polyline ends at point i
    for (size_t i = 0; i + 1 < line.points.size(); ++i) {
      const LinePoint& from = line.points[i];
      const LinePoint& to = line.points[i + 1];
      if (from.colour < 0) {
        open = false;
        continue;
      }
      // Points coloured A, A, B over p0..p3 give an A polyline p0, p1, p2 and a B one p2, p3. The
      // last point's own colour is never read.
      if (!open || polylines.back().colour != from.colour) {
        polylines.push_back(Polyline{from.colour, {PointI{from.x, from.y}}});
        open = true;
      }
      polylines.back().points.push_back(PointI{to.x, to.y});
    }
  }
  return polylines;
}

int64_t changedPixels(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride, Pixel background) {
  int64_t count = 0;
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride);
    // The mask keeps the low 24 bits, so a pixel differing only in its top byte is not counted.
    for (int32_t x = 0; x < width; ++x) count += ((row[x] ^ background) & 0xFFFFFFu) != 0;
  }
  return count;
}

int64_t differingPixels(const uint32_t* pixels, int32_t stride, const RasterImage& reference) {
  int64_t count = 0;
  // The loop bounds come from `reference`, so `pixels` must hold at least its height rows at
  // `stride`.
  for (int32_t y = 0; y < reference.height(); ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride);
    const Pixel* expected = reference.row(y);
    for (int32_t x = 0; x < reference.width(); ++x) count += ((row[x] ^ expected[x]) & 0xFFFFFFu) != 0;
  }
  return count;
}

}  // namespace zefrin::peers
