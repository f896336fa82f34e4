/*
 * Turns the document's selection outline into what the frame shows and into boxes to repaint, and
 * rebuilds that outline from the selection rectangle. selectionFrameDrawing chooses the grab
 * handles by kind and phase. frameCoveringBoxes walks the outline one segment at a time, growing
 * one box until adding a segment would take it past 64 x 64 pixels. rebuildFrameOutline hides the
 * old frame before it replaces document.selectionOutline.
 */
#include "selection/selection_frame.h"

#include <algorithm>

#include "document/selection_kind.h"
#include "selection/shape_outline.h"

namespace zefrin {

namespace {

// Segments are gathered into one box while it stays this small (in pixels).
constexpr int64_t kLargestSharedBox = 64 * 64;

// Right and bottom are one past the larger coordinate, so a single point gives a 1 x 1 box.
RectI boxAround(PointI a, PointI b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

RectI unite(const RectI& a, const RectI& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

int64_t area(const RectI& r) { return int64_t{r.width()} * r.height(); }

}  // namespace

SelectionFrameDrawing selectionFrameDrawing(const ImageDocument& document, SelectionKind kind, SelectionPhase phase) {
  const std::vector<PointI>& outline = document.selectionOutline;
  if (phase == SelectionPhase::None || outline.empty()) return {};
  SelectionFrameDrawing drawing{outline, {}};
  if (kind == SelectionKind::Line && (phase == SelectionPhase::Shown || phase == SelectionPhase::DraggingVertex)) {
    // Every point but the last gets a handle; the outline is not empty here, so end() - 1 is
    // valid.
    drawing.handles.assign(outline.begin(), outline.end() - 1);
  }
  if (kind == SelectionKind::Freehand || kind == SelectionKind::Colour) {
    const bool closed = outline.size() > 1 && outline.front() == outline.back();
    // A closed outline repeats its first point at the end, so its loose end is the point before
    // that: [A, B, C, A] gives the handle C.
    drawing.handles.push_back(closed ? outline[outline.size() - 2] : outline.back());
  }
  return drawing;
}

std::vector<RectI> frameCoveringBoxes(const SelectionFrameDrawing& drawing) {
  std::vector<RectI> boxes;
  const std::vector<PointI>& outline = drawing.outline;
  if (!outline.empty()) {
    RectI gathered = boxAround(outline.front(), outline.front());
    for (size_t i = 1; i < outline.size(); ++i) {
      const RectI segment = boxAround(outline[i - 1], outline[i]);
      const RectI joined = unite(gathered, segment);
      // Example: (0,0) to (10,0) joins as an 11 x 1 box, but (0,0) to (100,100) gives 101 x 101 =
      // 10201 > 4096, so the gathered box is stored and the segment starts a new one, however
      // large.
      if (area(joined) <= kLargestSharedBox) {
        gathered = joined;
      } else {
        boxes.push_back(gathered);
        gathered = segment;
      }
    }
    boxes.push_back(gathered);
  }
  for (const PointI& handle : drawing.handles) boxes.push_back(boxAround(handle, handle));
  return boxes;
}

std::vector<PointI> rectangleOutline(const ImageDocument& d) {
  const int32_t x0 = d.selectionStartX, y0 = d.selectionStartY;
  const int32_t x1 = d.selectionEndX, y1 = d.selectionEndY;
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

void rebuildFrameOutline(ImageDocument& document, ApplicationState& state, SelectionKind kind) {
  document.hideSelectionFrame();
  document.picture().state().persistent = false;
  if (kind == SelectionKind::Rectangular) {
    document.selectionOutline = rectangleOutline(document);
  } else {
    const int32_t x0 = document.selectionStartX, y0 = document.selectionStartY;
    // Width and height are end minus start, so they are negative for a drag up or left.
    document.selectionOutline =
        buildShapeOutline(state, kind, document.selectionEndX - x0, document.selectionEndY - y0, x0, y0, 50);
  }
}

}  // namespace zefrin
