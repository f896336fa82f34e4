// A path painter for engine tests: keeps every fill and stroke it is asked
// for instead of painting. Textures come from a map of file names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shapes/path_painter.h"

namespace zefrin::testing {

class RecordingPathPainter final : public PathPainter {
 public:
  struct Call {
    bool stroke = false;
    PaintPath path;
    Paint paint;
    double width = 0;
  };
  void fill(Picture&, const PaintPath& path, const Paint& paint) override { calls.push_back({false, path, paint, 0}); }
  void stroke(Picture&, const PaintPath& path, const Paint& paint, double width) override {
    calls.push_back({true, path, paint, width});
  }
  std::vector<Call> calls;
};

class MapTextureLoader final : public TextureLoader {
 public:
  std::optional<ArgbImage> load(const std::string& path) override {
    const auto it = images.find(path);
    if (it == images.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, ArgbImage> images;
};

}  // namespace zefrin::testing
