// The tools that draw the scene: Zefrin's picture and the peers. Each owns a
// 4000 x 3000 canvas of 32-bit pixels laid out as 0x??RRGGBB (so results can
// be compared pixel by pixel), made once and cleared before every drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "peer_scene.h"

namespace zefrin::peers {

class DrawingTool {
 public:
  virtual ~DrawingTool() = default;
  virtual std::string name() const = 0;
  virtual bool isZefrin() const { return false; }
  // Fills the canvas with the scene's background (not timed).
  virtual void clear() = 0;
  // Draws every line of the scene with a pen `width` pixels wide (timed).
  virtual void draw(int32_t width) = 0;
  virtual const uint32_t* pixels() const = 0;
  virtual int32_t stride() const = 0;  // pixels from one row to the next
};

// Zefrin's exact drawing first (the reference the others are compared
// with), Zefrin's smooth drawing second, then the peers.
std::vector<std::unique_ptr<DrawingTool>> makeDrawingTools(const Scene& scene);

}  // namespace zefrin::peers
