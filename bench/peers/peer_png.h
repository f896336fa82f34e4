// The writers of the scene's result as a PNG file: Zefrin's checked save
// and the peers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "raster/raster_image.h"

namespace zefrin::peers {

class PngWriter {
 public:
  virtual ~PngWriter() = default;
  virtual std::string name() const = 0;
  virtual bool isZefrin() const { return false; }
  // Writes `image` to `path`. Returns an empty text on success, else why not.
  virtual std::string write(const RasterImage& image, const std::string& path) = 0;
};

// Zefrin first, then the peers. `image` is what they will be asked to write
// (OpenCV gets it as a 3-channel Mat made in advance, as its users hold pictures).
std::vector<std::unique_ptr<PngWriter>> makePngWriters(const RasterImage& image);

}  // namespace zefrin::peers
