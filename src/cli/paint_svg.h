// The complex fills in an SVG file: a painter that passes every fill and
// stroke on to the real one and keeps a copy, and the writer that turns the
// copies into SVG elements. Solid colours, hatches (as 8 x 8 patterns),
// linear gradients and the path gradient of a plain ellipse are SVG's own;
// textures and other path gradients are carried as embedded PNG patterns.
#pragma once

#include <string>
#include <vector>

#include "shapes/path_painter.h"

namespace zefrin {

struct PaintedPath {
  bool stroke = false;
  PaintPath path;
  Paint paint;
  double width = 0;
};

class PaintRecorder final : public PathPainter {
 public:
  // keep false passes everything on without copies (no SVG is written).
  PaintRecorder(PathPainter& painter, bool keep) : painter_(painter), keep_(keep) {}
  void fill(Picture& picture, const PaintPath& path, const Paint& paint) override;
  void stroke(Picture& picture, const PaintPath& path, const Paint& paint, double width) override;
  // Fills come before the generated lines, strokes (the border) after them.
  const std::vector<PaintedPath>& fills() const { return fills_; }
  const std::vector<PaintedPath>& strokes() const { return strokes_; }

 private:
  PathPainter& painter_;
  bool keep_;
  std::vector<PaintedPath> fills_;
  std::vector<PaintedPath> strokes_;
};

// SVG elements for the painted paths, each with its own <defs>; ids start
// with idPrefix so two calls can share one file.
std::string paintedPathsToSvg(const std::vector<PaintedPath>& painted, const std::string& idPrefix);

}  // namespace zefrin
