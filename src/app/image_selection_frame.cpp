// The animated selection frame: drawn with persistent drawing off, so a
// refresh wipes it and the picture itself never changes.
#include <QTimer>

#include "app/image_window.h"

namespace zefrin {

namespace {

constexpr Colour kLightGrey = 0xC0C0C0;
constexpr Colour kBlack = 0x000000;
constexpr int32_t kDash = 1;
constexpr int32_t kDot = 2;
constexpr int32_t kSolid = 0;
constexpr int32_t kLineSelection = 4;

void drawHandle(Picture& picture, PointI at) {
  picture.state().penStyle = kSolid;
  picture.moveTo(at.x - 3, at.y - 3);
  picture.lineTo(at.x + 3, at.y - 3);
  picture.lineTo(at.x + 3, at.y + 3);
  picture.lineTo(at.x - 3, at.y + 3);
  picture.lineTo(at.x - 3, at.y - 3);
}

}  // namespace

void ImageWindow::hideSelectionFrame() {
  selectionTimer_.stop();
  document_->hideSelectionFrame();
  syncView();
}

void ImageWindow::showSelectionFrame() {
  hideSelectionFrame();
  ImageDocument& doc = *document_;
  doc.picture().state().persistent = false;
  // The shaped outlines of the other kinds come with the selection tools;
  // until then every kind shows its rectangle.
  const int32_t x0 = doc.selectionStartX, y0 = doc.selectionStartY;
  const int32_t x1 = doc.selectionEndX, y1 = doc.selectionEndY;
  outline_ = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  lightPhase_ = true;
  doc.toolPhase = 2;
  selectionTimer_.start();
  animateFrame();
}

void ImageWindow::animateFrame() {
  ImageDocument& doc = *document_;
  if (doc.toolPhase <= 0 || outline_.empty()) {
    selectionTimer_.stop();
    return;
  }
  Picture& picture = doc.picture();
  const int32_t kind = host_.currentSelectionKind();
  if (!lightPhase_) picture.refresh();
  picture.saveState();
  picture.state().persistent = false;
  picture.state().rasterMode = raster_mode::kCopyPen;
  picture.state().penWidth = 1;
  picture.state().penColour = lightPhase_ ? kLightGrey : kBlack;
  picture.state().penStyle = kind == kLineSelection ? kSolid : (lightPhase_ ? kDot : kDash);
  picture.moveTo(outline_.front().x, outline_.front().y);
  for (size_t i = 1; i < outline_.size(); ++i) picture.lineTo(outline_[i].x, outline_[i].y);
  if (kind == kLineSelection && (doc.toolPhase == 2 || doc.toolPhase == 7)) {
    for (size_t i = 0; i + 1 < outline_.size(); ++i) drawHandle(picture, outline_[i]);
  }
  if (kind == 3 || kind == 5) {
    const bool closed = outline_.size() > 1 && outline_.front() == outline_.back();
    drawHandle(picture, closed ? outline_[outline_.size() - 2] : outline_.back());
  }
  picture.restoreState();
  lightPhase_ = !lightPhase_;
  syncView();
}

}  // namespace zefrin
