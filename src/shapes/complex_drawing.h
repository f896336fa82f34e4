// The complex fills' two drawings: filling a region with a brush slot, and
// stroking its outline with the border's pen (three passes of a bevelled
// frame when the pen is a linear gradient).
#pragma once

#include <string>

#include "raster/picture.h"
#include "shapes/complex_brush.h"
#include "shapes/complex_region.h"
#include "shapes/path_painter.h"

namespace zefrin {

// The rectangle one run of a linear gradient spans: half the target in the
// gradient's direction (both halves for the diagonals), so that the mirrored
// repeat runs start, end and back to start across the target.
RectF gradientRect(const RectF& target, int32_t mode);

// The paint of a slot for a path: nothing for an unknown brush type, or for
// a texture that cannot be read (then problem says why).
std::optional<Paint> paintForSlot(const BrushSlot& slot, const PaintPath& path, const RectF& target,
                                  TextureLoader& textures, const RectI& limit, std::string& problem);

// Fills the region with the slot's brush. Returns a message for the user when
// nothing could be painted for a reason they can mend (an unreadable
// texture), else an empty text.
std::string fillComplexRegion(Picture& picture, const ComplexRegion& region, const BrushSlot& slot,
                              PathPainter& painter, TextureLoader& textures);

// Strokes the region's outline with the border slot and a pen of penWidth.
// A linear gradient draws three passes: the outline, then a band of the
// reversed colours on a rectangle penWidth smaller on every side, then a
// thin band of half the width a further 0.75 * penWidth inside. Passes whose
// rectangle has shrunk to nothing are left out.
std::string strokeComplexRegion(Picture& picture, const ComplexRegion& region, const BrushSlot& slot, int32_t penWidth,
                                PathPainter& painter, TextureLoader& textures);

}  // namespace zefrin
