// Flood fill: the 4-connected area of one colour around a seed pixel takes
// a new colour. Spans wait on an explicit stack, so any area shape fills
// without deep recursion.
#pragma once

#include <functional>

#include "painting/drawing_tool.h"
#include "raster/raster_image.h"

namespace zefrin {

// Fills the area of seed's pixel value with `fill`; returns the box of what
// changed (empty when nothing did: the seed lies outside or already has that
// value). letEventsRun, when given, is called every few thousand spans (an
// EventPacer decides whether events run then).
RectI floodFill(RasterImage& raster, PointI seed, Pixel fill, const std::function<void()>& letEventsRun = {});

// The fill tool: on press, fills the clicked area with the paint colour
// after an undo snapshot; clicking an area of the paint colour does nothing.
class FillTool final : public DrawingTool {
 public:
  void press(ToolContext& context, MouseButton button, PointI p) override;
  void move(ToolContext&, PointI, bool) override {}
  void release(ToolContext&, MouseButton, PointI) override {}
};

}  // namespace zefrin
