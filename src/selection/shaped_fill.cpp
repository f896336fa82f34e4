/*
 * Stretches an image over the selection rectangle and writes only the pixels inside a region, as
 * one undoable picture change. The kind-based overload turns the selection into a rectangle or a
 * generated outline and hands it to the region overload. That overload takes the snapshot, hides
 * the frame, writes the clipped rows into the persistent raster and commits.
 */
#include "selection/shaped_fill.h"

#include <algorithm>

#include "document/selection_kind.h"
#include "raster/region.h"
#include "selection/shape_outline.h"

namespace zefrin {

void stretchIntoSelection(ImageDocument& document, ApplicationState& state, SelectionKind selectionKind,
                          const RasterImage& image) {
  const SelectionArea area = document.selection();
  const RectI box{area.left, area.top, area.left + area.width, area.top + area.height};
  // The selection width also serves as the column limit, so narrow selections still get at least
  // 20 columns.
  stretchIntoSelection(document,
                       selectionKind == SelectionKind::Rectangular
                           ? Region::rectangle(box)
                           : Region::polygon(buildShapeOutline(state, selectionKind, area.width, area.height, area.left,
                                                               area.top, area.width)),
                       image);
}

void stretchIntoSelection(ImageDocument& document, const Region& shape, const RasterImage& image) {
  // Snapshot and hidden frame come before the empty check, so they happen even when nothing is
  // drawn.
  document.beginUndoStep();
  document.hideSelectionFrame();
  const SelectionArea area = document.selection();
  if (image.empty() || area.width < 1 || area.height < 1) return;
  const RectI box{area.left, area.top, area.left + area.width, area.top + area.height};

  Picture& picture = document.picture();
  picture.changePersistentRaster([&](RasterImage& raster) {
    // Clips the box to the raster so rows and runs outside the picture are never indexed.
    const int32_t top = std::max(box.top, 0);
    const int32_t bottom = std::min(box.bottom, raster.height());
    const int32_t left = std::max(box.left, 0);
    const int32_t right = std::min(box.right, raster.width());
    RectI changed{};
    for (int32_t y = top; y < bottom; ++y) {
      // Nearest pixel: picture line y shows image line (y - top) * h / height.
      const int64_t imageY = int64_t{y - box.top} * image.height() / area.height;
      const Pixel* imageRow = image.row(static_cast<int32_t>(imageY));
      Pixel* out = raster.row(y);
      for (const Region::Run& run : shape.runsOnRow(y)) {
        const int32_t from = std::max(run.start, left);
        const int32_t to = std::min(run.end, right);
        for (int32_t x = from; x < to; ++x) {
          // Nearest source column: with box.left 10, selection width 200 and image width 100, x 50
          // reads column 40 * 100 / 200 = 20.
          out[x] = imageRow[int64_t{x - box.left} * image.width() / area.width];
        }
        if (from < to) {
          // Grows the bounding box of the written runs; it stays empty when no run overlapped the
          // raster.
          changed = changed.empty() ? RectI{from, y, to, y + 1}
                                    : RectI{std::min(changed.left, from), std::min(changed.top, y),
                                            std::max(changed.right, to), std::max(changed.bottom, y + 1)};
        }
      }
    }
    // Returned to changePersistentRaster as the area this change touched.
    return changed;
  });
  picture.commit();
}

}  // namespace zefrin
