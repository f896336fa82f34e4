// What the complex fills need of a 2D graphics library: filling and
// stroking a path with a paint, straight into a picture's persistent raster.
// The program's painter is Qt's (qt/qt_path_painter); engine tests
// record the calls instead.
#pragma once

#include <optional>
#include <string>

#include "raster/picture.h"
#include "shapes/paint.h"
#include "shapes/paint_path.h"

namespace zefrin {

class PathPainter {
 public:
  virtual ~PathPainter() = default;
  // Fills the inside of the path (winding rule), without anti-aliasing.
  // A polyline is filled as the polygon it would make when closed.
  virtual void fill(Picture& picture, const PaintPath& path, const Paint& paint) = 0;
  // Strokes the path's outline with an anti-aliased pen of the given width
  // whose strokes are painted with the paint.
  virtual void stroke(Picture& picture, const PaintPath& path, const Paint& paint, double width) = 0;
};

// Reads texture images. Nothing when the file is missing or unreadable.
class TextureLoader {
 public:
  virtual ~TextureLoader() = default;
  virtual std::optional<ArgbImage> load(const std::string& path) = 0;
};

}  // namespace zefrin
