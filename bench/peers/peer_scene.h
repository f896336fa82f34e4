// The scene every tool draws: the lines of zefrin-render's 10,000-line
// "Random" run into a 4000 x 3000 picture (seed 2026), as the run collected
// them, and the same lines cut into one-colour polylines for the peers.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/line_export.h"
#include "random_scene.h"
#include "raster/raster_image.h"

namespace zefrin::peers {

// A stretch of consecutive drawn segments of one colour: what a user of a
// stroking library draws with one stroke.
struct Polyline {
  Colour colour = 0;
  std::vector<PointI> points;  // two or more
};

struct Scene {
  Colour background = 0;
  std::vector<DrawnLine> lines;     // as the run drew them, pen-up points included
  std::vector<Polyline> polylines;  // the same drawn segments, in drawing order
  int64_t segments = 0;
  int64_t segmentSteps = 0;  // the drawn segments' lengths in pixel steps, overlaps counted
  RasterImage result;        // the run's own picture, what zefrin-render saves
};

Scene buildScene();

// Cuts lines into polylines: a pen-up point or a change of colour starts a new one.
std::vector<Polyline> splitIntoPolylines(const std::vector<DrawnLine>& lines);

// Pixels whose colour (alpha ignored) differs from `background`. The rows
// are `stride` pixels apart.
int64_t changedPixels(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride, Pixel background);

// Pixels whose colour (alpha ignored) differs between two canvases of the
// scene's size; `stride` is the rows' distance in `pixels`, `reference` has none.
int64_t differingPixels(const uint32_t* pixels, int32_t stride, const RasterImage& reference);

}  // namespace zefrin::peers
