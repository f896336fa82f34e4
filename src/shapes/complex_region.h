// Which outline a complex fill paints: the target rectangle, the ellipse
// inscribed in it, or a polygon outline (the generated shape contour or a
// free-form selection).
#pragma once

#include <cstdint>
#include <vector>

#include "settings/generation_settings.h"
#include "shapes/paint_path.h"

namespace zefrin {

enum class RegionKind : int32_t { Outline = 0, Rectangle = 1, Ellipse = 2 };

// The plain rectangle: both shape components 0, no third parameters, no
// perspective, distortion or rotation. The plain ellipse: one component the
// oval (3) and the other 0, every shape parameter 0, no perspective,
// distortion or rotation. Any other shape settings need the outline.
RegionKind regionKind(const GenerationSettings& settings);

struct ComplexRegion {
  RegionKind kind = RegionKind::Rectangle;
  RectF rect;                   // the target rectangle
  std::vector<PointI> outline;  // the polygon when kind is Outline
};

// The path of one fill or stroke. An outline whose last point repeats the
// first is a polygon without the repeat; an open one is filled as the polygon
// it closes implicitly and stroked as an open chain.
PaintPath regionPath(const ComplexRegion& region, bool forStroke);

}  // namespace zefrin
