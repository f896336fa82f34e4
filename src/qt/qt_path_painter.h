// The complex fills' painter on Qt: a QPainter on a QImage that wraps the
// picture's persistent raster (no copy), with Zefrin's own hatch tiles and
// path-gradient colours handed to it as image brushes.
#pragma once

#include "shapes/path_painter.h"

namespace zefrin {

class QtPathPainter final : public PathPainter {
 public:
  void fill(Picture& picture, const PaintPath& path, const Paint& paint) override;
  void stroke(Picture& picture, const PaintPath& path, const Paint& paint, double width) override;
};

}  // namespace zefrin
