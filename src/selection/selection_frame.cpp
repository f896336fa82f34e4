#include "selection/selection_frame.h"

#include "document/selection_kind.h"
#include "raster/pen_styles.h"
#include "selection/shape_outline.h"

namespace zefrin {

namespace {

constexpr Colour kLightGrey = 0xC0C0C0;
constexpr Colour kBlack = 0x000000;

void drawHandle(Picture& picture, PointI at) {
  picture.state().penStyle = pen_style::kSolid;
  picture.moveTo(at.x - 3, at.y - 3);
  picture.lineTo(at.x + 3, at.y - 3);
  picture.lineTo(at.x + 3, at.y + 3);
  picture.lineTo(at.x - 3, at.y + 3);
  picture.lineTo(at.x - 3, at.y - 3);
}

}  // namespace

void drawSelectionFrame(ImageDocument& document, int32_t kind, bool lightPhase) {
  const std::vector<PointI>& outline = document.selectionOutline;
  if (outline.empty()) return;
  Picture& picture = document.picture();
  if (!lightPhase) picture.refresh();
  picture.saveState();
  DrawingState& pen = picture.state();
  pen.persistent = false;
  pen.rasterMode = raster_mode::kCopyPen;
  pen.penWidth = 1;
  pen.penColour = lightPhase ? kLightGrey : kBlack;
  const bool line = kind == selection_kind::kLine;
  pen.penStyle = line ? pen_style::kSolid : (lightPhase ? pen_style::kDot : pen_style::kDash);
  picture.moveTo(outline.front().x, outline.front().y);
  for (size_t i = 1; i < outline.size(); ++i) picture.lineTo(outline[i].x, outline[i].y);
  if (line && (document.toolPhase == 2 || document.toolPhase == 7)) {
    for (size_t i = 0; i + 1 < outline.size(); ++i) drawHandle(picture, outline[i]);
  }
  if (kind == selection_kind::kFreehand || kind == selection_kind::kColour) {
    const bool closed = outline.size() > 1 && outline.front() == outline.back();
    drawHandle(picture, closed ? outline[outline.size() - 2] : outline.back());
  }
  picture.restoreState();
}

std::vector<PointI> rectangleOutline(const ImageDocument& d) {
  const int32_t x0 = d.selectionStartX, y0 = d.selectionStartY;
  const int32_t x1 = d.selectionEndX, y1 = d.selectionEndY;
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

void showSelectionFrame(ImageDocument& document, ApplicationState& state, int32_t kind) {
  document.hideSelectionFrame();
  document.picture().state().persistent = false;
  document.toolPhase = 2;
  if (kind == selection_kind::kRectangular) {
    document.selectionOutline = rectangleOutline(document);
  } else {
    const int32_t x0 = document.selectionStartX, y0 = document.selectionStartY;
    document.selectionOutline =
        buildShapeOutline(state, kind, document.selectionEndX - x0, document.selectionEndY - y0, x0, y0, 50);
  }
}

}  // namespace zefrin
