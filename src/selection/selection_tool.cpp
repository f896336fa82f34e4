/*
 * Runs a selection through press, move and release for each selection kind. The outline and the
 * selection rectangle live in the document; the phase lives in the tool. A press starts, reopens,
 * grabs or moves a selection. Moves extend a drawing, drag a vertex or shift the whole selection.
 * The release closes the outline and turns it into the rectangle through outlineToSelection.
 * pressFollowed ties these together: move and release act only after a press has set it.
 */
#include "selection/selection_tool.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "document/selection_kind.h"
#include "platform/numbers.h"
#include "raster/pen_styles.h"
#include "raster/region.h"
#include "selection/colour_selection.h"
#include "selection/selection_frame.h"
#include "selection/shape_outline.h"
#include "generator/stored_outline.h"

namespace zefrin {

namespace {

// Both axis distances must be below the limit, so near(p, q, 4) accepts up to 3 pixels each way;
// 64-bit differences keep distant coordinates from overflowing.
bool near(PointI a, PointI b, int32_t distance) {
  return std::abs(int64_t{a.x} - b.x) < distance && std::abs(int64_t{a.y} - b.y) < distance;
}

void closeOutline(std::vector<PointI>& outline, PointI release) {
  if (!outline.empty() && release != outline.front()) outline.push_back(outline.front());
}

RectI boundsOfPoints(const std::vector<PointI>& points) {
  // Needs at least one point. Right and bottom are the largest coordinates themselves, not one
  // past them.
  RectI box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const PointI& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

}  // namespace

void outlineToSelection(ImageDocument& document, ApplicationState& state) {
  const std::vector<PointI>& outline = document.selectionOutline;
  if (outline.empty()) return;
  RectI box = boundsOfPoints(outline);
  if (outline.size() > 2) {
    // A polygon that covers no pixel (a line, a click) keeps the span of its
    // points rather than collapsing to the picture's corner.
    const RectI region = Region::polygon(outline).boundingBox();
    if (!region.empty()) box = region;
  }
  document.selectionStartX = box.left;
  document.selectionStartY = box.top;
  document.selectionEndX = box.right;
  document.selectionEndY = box.bottom;
  storeOutline(state, outline, box);
}

bool SelectionTool::hits(PointI p, SelectionKind kind) {
  ImageDocument& d = document_;
  std::vector<PointI>& outline = d.selectionOutline;
  switch (kind) {
    case SelectionKind::Rectangular:
      // Puts the corners in order in the document itself, so the half-open test below sees start
      // <= end.
      if (d.selectionStartX > d.selectionEndX) std::swap(d.selectionStartX, d.selectionEndX);
      if (d.selectionStartY > d.selectionEndY) std::swap(d.selectionStartY, d.selectionEndY);
      return p.x >= d.selectionStartX && p.x < d.selectionEndX && p.y >= d.selectionStartY && p.y < d.selectionEndY;
    default: return !outline.empty() && Region::polygon(outline).contains(p.x, p.y);
  }
}

void SelectionTool::press(MouseButton button, double x, double y, SelectionKind kind) {
  ImageDocument& d = document_;
  std::vector<PointI>& outline = d.selectionOutline;
  const PointI p{roundHalfEven(x), roundHalfEven(y)};

  // A colour click selects at once from the persistent raster, with no drag. Only a found boundary
  // sets pressFollowed, and a release that finds it unset puts the phase back to None.
  if (kind == SelectionKind::Colour && phase() == SelectionPhase::None) {
    d.hideSelectionFrame();
    setPhase(SelectionPhase::Drawing);
    if (auto boundary = traceColourArea(std::as_const(d).picture().persistentRaster(), p)) {
      finishColourSelection(std::move(*boundary));
    }
    return;
  }

  d.pressFollowed = true;
  if (phase() == SelectionPhase::None) {
    // Every other kind starts a new selection as a single point at the press; later moves grow it.
    d.selectionStartX = d.selectionEndX = p.x;
    d.selectionStartY = d.selectionEndY = p.y;
    setPhase(SelectionPhase::Drawing);
    outline = {p};
    return;
  }

  if (kind == SelectionKind::Freehand || kind == SelectionKind::Colour) {
    // A one-point outline has nothing to reopen: the press falls through to
    // moving or leaving the selection like any other.
    if (outline.size() > 1 && near(p, outline[outline.size() - 2], 4)) {
      outline.pop_back();  // reopens a closed outline
      setPhase(SelectionPhase::Drawing);
      return;
    }
  } else if (kind == SelectionKind::Line) {
    if (phase() == SelectionPhase::Shown) {
      // The first vertex within 3 pixels on each axis wins; its index lets later moves replace
      // that vertex.
      for (size_t i = 0; i < outline.size(); ++i) {
        if (near(p, outline[i], 4)) {
          setPhase(SelectionPhase::DraggingVertex);
          draggedVertex_ = i;
          return;
        }
      }
    }
    if (phase() == SelectionPhase::AwaitingVertex) {
      // A press within 2 pixels of the first vertex snaps onto it exactly, which closes the
      // polygon.
      const PointI vertex = !outline.empty() && near(p, outline.front(), 3) ? outline.front() : p;
      outline.push_back(vertex);
      d.selectionStartX = d.selectionEndX = vertex.x;
      d.selectionStartY = d.selectionEndY = vertex.y;
      setPhase(SelectionPhase::Drawing);
      return;
    }
  }

  if (hits(p, kind)) {
    // Moves in phase Shown shift everything by the distance from this point.
    anchor_ = p;  // a drag moves the selection
    return;
  }
  // A press outside the shown selection starts a new one, as it would with
  // no frame shown: a drag selects afresh, a click selects the whole picture.
  d.hideSelectionFrame();
  // The recursion ends only if hideSelectionFrame leaves phase() at None, where the first branches
  // start a new selection and return.
  press(button, x, y, kind);
}

void SelectionTool::move(double x, double y, SelectionKind kind) {
  ImageDocument& d = document_;
  const SelectionPhase now = phase();
  if (kind == SelectionKind::Colour && (now == SelectionPhase::None || now == SelectionPhase::Drawing)) return;
  // A Line polygon waiting for its next vertex has this cleared, so moves before the next press
  // are ignored.
  if (!d.pressFollowed) return;
  std::vector<PointI>& outline = d.selectionOutline;
  PointI p{roundHalfEven(x), roundHalfEven(y)};
  d.picture().state().persistent = false;

  switch (now) {
    case SelectionPhase::Drawing:
    case SelectionPhase::DraggingNewVertex:
    case SelectionPhase::DraggingVertex:
      if (kind == SelectionKind::Rectangular || kind == SelectionKind::Shape) {
        d.selectionEndX = p.x;
        d.selectionEndY = p.y;
        outline = rectangleOutline(d);  // a shape previews as its rectangle
      } else if (kind == SelectionKind::Freehand) {
        outline.push_back(p);
      } else if (kind == SelectionKind::Line) {
        if (now == SelectionPhase::DraggingVertex) {
          if (draggedVertex_ < outline.size()) outline[draggedVertex_] = p;
          break;
        }
        // The first move after a press adds a point, and later moves only replace it. Example: {A}
        // after the press, a move to B gives {A, B}, then a move to C gives {A, C}.
        if (now == SelectionPhase::Drawing) {
          setPhase(SelectionPhase::DraggingNewVertex);
          outline.push_back(p);
        }
        if (!outline.empty() && near(p, outline.front(), 3)) p = outline.front();
        outline.back() = p;
      }
      break;
    case SelectionPhase::Shown: {
      // Each step is the distance since the last event, and the anchor then moves, so successive
      // steps add up to the whole drag.
      const int32_t dx = p.x - anchor_.x;
      const int32_t dy = p.y - anchor_.y;
      d.selectionStartX += dx;
      d.selectionEndX += dx;
      d.selectionStartY += dy;
      d.selectionEndY += dy;
      for (PointI& q : outline) {
        q.x += dx;
        q.y += dy;
      }
      anchor_ = p;
      break;
    }
    default: break;
  }
}

bool SelectionTool::release(MouseButton button, double x, double y, SelectionKind kind) {
  ImageDocument& d = document_;
  const SelectionPhase now = phase();
  if (kind > SelectionKind::Line && now == SelectionPhase::None) return false;
  if (!d.pressFollowed) {
    setPhase(SelectionPhase::None);
    return false;
  }
  std::vector<PointI>& outline = d.selectionOutline;
  const PointI p{roundHalfEven(x), roundHalfEven(y)};
  const bool drawing = now == SelectionPhase::Drawing || now == SelectionPhase::DraggingNewVertex ||
                       now == SelectionPhase::DraggingVertex;
  // Only the kinds from Rectangular to Line finish their outline here, and only while a drag was
  // making or changing it.
  if (kind >= SelectionKind::Rectangular && kind <= SelectionKind::Line && drawing) {
    d.selectionEndX = p.x;
    d.selectionEndY = p.y;
    if (kind == SelectionKind::Shape) {
      // A shape replaces its rectangle preview with the real outline, at most 50 columns, from the
      // start corner and the signed size.
      outline = buildShapeOutline(state_, kind, d.selectionEndX - d.selectionStartX,
                                  d.selectionEndY - d.selectionStartY, d.selectionStartX, d.selectionStartY, 50);
    } else if (kind == SelectionKind::Freehand) {
      closeOutline(outline, p);
      // outlineToSelection overwrites the end corner just set with the outline's bounds.
      outlineToSelection(d, state_);
    } else if (kind == SelectionKind::Line && button != MouseButton::Right) {
      // Any button but the right keeps the polygon open. A dragged vertex goes back to Shown, a
      // new one waits for the next. This returns before the pen is reset and before the
      // empty-selection check.
      setPhase(now == SelectionPhase::DraggingVertex ? SelectionPhase::Shown : SelectionPhase::AwaitingVertex);
      d.pressFollowed = false;
      outlineToSelection(d, state_);
      return false;  // the polygon stays open for more vertices
    } else if (kind == SelectionKind::Line) {
      closeOutline(outline, p);
      outlineToSelection(d, state_);
    }
  }
  usePenOfTheSettings();
  setPhase(SelectionPhase::Shown);
  d.pressFollowed = false;
  if (d.selectionWidth() > 0 && d.selectionHeight() > 0) return false;
  // An empty selection would leave Go and the filters nothing to act on: a
  // click without a drag selects the whole picture instead.
  d.selectAll(state_.settings);
  return true;
}

void SelectionTool::finishColourSelection(std::vector<PointI> boundary) {
  ImageDocument& d = document_;
  d.selectionOutline = std::move(boundary);
  outlineToSelection(d, state_);
  d.picture().state().persistent = false;
  usePenOfTheSettings();
  d.pressFollowed = true;  // the release that follows finishes the selection
}

void SelectionTool::showFrame(SelectionKind kind) {
  rebuildFrameOutline(document_, state_, kind);
  setPhase(SelectionPhase::Shown);
}

void SelectionTool::usePenOfTheSettings() {
  DrawingState& pen = document_.picture().state();
  pen.rasterMode = state_.settings.rasterMode;
  pen.penWidth = state_.settings.lineWidth;
  pen.penStyle = pen_style::kSolid;
}

}  // namespace zefrin
