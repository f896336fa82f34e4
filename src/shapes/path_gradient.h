// The path gradient: colour interpolated from a centre point out to a
// path's outline. Along every ray from the centre the colour is the centre
// colour up to the focus (the path shrunk about the centre by focusX
// horizontally and focusY vertically), then runs evenly to the surround
// colour on the outline. The centre is the path's centroid.
#pragma once

#include "raster/raster_image.h"
#include "shapes/paint.h"
#include "shapes/paint_path.h"

namespace zefrin {

// Computes the colours over the path's bounding box cut to `limit` (the
// picture), pixel centres at x + 0.5, y + 0.5. Focus scales are held to
// 0..1. A path without area gives an empty image.
PathGradientPaint makePathGradient(const PaintPath& path, Argb centreColour, Argb surroundColour, double focusX,
                                   double focusY, const RectI& limit);

}  // namespace zefrin
