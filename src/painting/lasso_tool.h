// The lasso: a freehand trail drawn on the picture while dragging; the
// release wipes the trail and cuts the enclosed pixels (winding rule) out
// into a picture of their bounding box, for a new image window. The source
// picture is left as it was.
#pragma once

#include <optional>

#include "painting/drawing_tool.h"

namespace zefrin {

class LassoTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext& context, PointI p, bool leftHeld) override;
  void release(ToolContext& context, MouseButton button, PointI p) override;

 private:
  std::optional<RasterImage> backup_;
};

// The pixels of `source` inside the closed outline through `points`, in a
// raster the size of the points' bounding box; pixels outside keep `background`.
RasterImage cutOutline(const RasterImage& source, const std::vector<PointI>& points, Pixel background);

}  // namespace zefrin
