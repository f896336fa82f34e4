/*
 * The lasso keeps a copy of the persistent raster at the press and draws the trail on the picture
 * during moves. On release it puts the copy back and cuts the enclosed pixels out of it. The press
 * is refused unless the window is in its normal state. Move and release act only while
 * pressFollowed is set.
 */
#include "painting/lasso_tool.h"

#include <algorithm>
#include <utility>

#include "raster/region.h"

namespace zefrin {

RasterImage cutOutline(const RasterImage& source, const std::vector<PointI>& points, Pixel background) {
  // points must not be empty; the first point seeds the bounding box.
  int32_t minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
  for (const PointI& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The box is inclusive: points spanning x 3 to 7 give a tile 5 wide.
  RasterImage tile(maxX - minX + 1, maxY - minY + 1, background);
  const Region region = Region::polygon(points);
  // The loops are clamped to the source, so outline parts beyond the picture leave background in
  // the tile.
  for (int32_t y = std::max(minY, 0); y <= std::min(maxY, source.height() - 1); ++y) {
    for (int32_t x = std::max(minX, 0); x <= std::min(maxX, source.width() - 1); ++x) {
      if (region.contains(x, y)) tile.set(x - minX, y - minY, source.at(x, y));
    }
  }
  return tile;
}

void LassoTool::press(ToolContext& context, MouseButton, PointI p) {
  if (!context.windowIsNormal) {
    context.outcome.refusal = "Active window must be normal state for this action";
    return;
  }
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  // The copy is taken before any trail is drawn, so putting it back wipes the trail.
  backup_ = std::as_const(picture).persistentRaster();
  d.pressFollowed = true;
  useSolidPen(picture, context.colours.paintWidth, context.colours.paintColour);
  picture.state().persistent = true;
  context.points.start = p;
  context.points.lasso.clear();
  context.points.lasso.reserve(StrokePoints::kLassoCapacity);
  context.points.lasso.push_back(p);
}

void LassoTool::move(ToolContext& context, PointI p, bool) {
  ImageDocument& d = context.document;
  if (!d.pressFollowed) return;
  std::vector<PointI>& lasso = context.points.lasso;
  // A full store ignores further points (one place stays for closing the
  // outline), which then closes on the points kept.
  if (lasso.size() + 1 >= StrokePoints::kLassoCapacity) return;
  lasso.push_back(p);
  context.points.current = p;
  drawSegment(d.picture(), context.points.start, p);
  // The new point becomes the start, so the next move continues the trail from here.
  context.points.start = p;
}

void LassoTool::release(ToolContext& context, MouseButton, PointI) {
  ImageDocument& d = context.document;
  // A release after a refused press finds no copy and does nothing.
  if (!d.pressFollowed || !backup_) return;
  d.pressFollowed = false;
  d.endToolWork();
  Picture& picture = d.picture();
  const RectI all = backup_->bounds();
  picture.persistentRaster() = std::move(*backup_);
  backup_.reset();
  // The whole raster is reported changed, since the trail may have crossed any part of it.
  picture.persistentRasterChanged(all);
  std::vector<PointI> outline = context.points.lasso;
  // Closing the outline uses the place the store's capacity keeps free.
  outline.push_back(outline.front());
  context.outcome.cutOut = cutOutline(std::as_const(picture).persistentRaster(), outline, pixelFromColour(picture.background()));
}

}  // namespace zefrin
