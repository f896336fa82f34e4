// The generated brush: polylines made by the generator from the current
// settings, centred on (0, 0), which the brush tool and a run stamp onto a
// picture.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/picture.h"

namespace zefrin {

struct BrushPoint {
  int32_t x = 0;
  int32_t y = 0;
  int32_t colour = 0;  // -1 lifts the pen: the segment starting here is not drawn
};

struct BrushLine {
  std::vector<BrushPoint> points;
  int32_t penWidth = 1;
  int32_t penStyle = 0;
};

class Brush {
 public:
  std::vector<BrushLine> lines;
  bool made = false;  // set once a brush was made and stays set
};

// Draws the brush centred at (x, y) with the picture's current drawing mode,
// one polyline after another; stops early when shouldStop (may be empty)
// answers true after a polyline. The picture's drawing state is kept.
template <typename StopFn>
void stampBrush(Picture& picture, const Brush& brush, int32_t x, int32_t y, StopFn&& shouldStop);
void stampBrush(Picture& picture, const Brush& brush, int32_t x, int32_t y);

void stampBrushLine(Picture& picture, const BrushLine& line, int32_t x, int32_t y);

template <typename StopFn>
void stampBrush(Picture& picture, const Brush& brush, int32_t x, int32_t y, StopFn&& shouldStop) {
  for (const BrushLine& line : brush.lines) {
    stampBrushLine(picture, line, x, y);
    if (shouldStop()) return;
  }
}

}  // namespace zefrin
