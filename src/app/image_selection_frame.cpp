// The selection frame and the selection tools of an image window: the
// engine decides, the window forwards the mouse, runs the 200 ms animation
// and repaints what changed.
#include <QTimer>

#include "app/image_window.h"
#include "app/picture_view.h"
#include "selection/selection_frame.h"

namespace zefrin {

void ImageWindow::hideSelectionFrame() {
  selectionTimer_.stop();
  document_->hideSelectionFrame();
  syncView();
}

void ImageWindow::showSelectionFrame() {
  selectionTimer_.stop();
  zefrin::showSelectionFrame(*document_, host_.applicationState(), host_.currentSelectionKind());
  lightPhase_ = true;
  selectionTimer_.start();
  animateFrame();
}

void ImageWindow::animateFrame() {
  ImageDocument& doc = *document_;
  if (doc.toolPhase <= 0 || doc.selectionOutline.empty()) {
    selectionTimer_.stop();
    return;
  }
  drawSelectionFrame(doc, host_.currentSelectionKind(), lightPhase_);
  lightPhase_ = !lightPhase_;
  syncView();
}

void ImageWindow::handlePictureMouse(const PictureMouse& mouse) {
  if (mouse.action == PictureMouse::Action::Move) host_.showCursorPosition(mouse.x, mouse.y);
  if (mouse.action == PictureMouse::Action::Press && pressActivates_) {
    pressActivates_ = false;
    ignoringGesture_ = true;
  }
  if (ignoringGesture_) {
    if (mouse.action == PictureMouse::Action::Release) ignoringGesture_ = false;
    return;
  }
  if (host_.paintToolbarShown()) {
    paintWithMouse(mouse);
    return;
  }
  ImageDocument& doc = *document_;
  const int32_t kind = host_.currentSelectionKind();
  switch (mouse.action) {
    case PictureMouse::Action::Press: selectionTool_.press(mouse.button, mouse.x, mouse.y, kind); break;
    case PictureMouse::Action::Move: selectionTool_.move(mouse.x, mouse.y, kind); break;
    case PictureMouse::Action::Release:
      if (selectionTool_.release(mouse.button, mouse.x, mouse.y, kind)) {
        host_.showStatusMessage("The whole picture is selected (a click without a drag selects it all)");
      }
      break;
  }
  if (doc.toolPhase <= 0) {
    selectionTimer_.stop();
    syncView();
    return;
  }
  // What changed shows at once, not at the next tick: the frame is drawn
  // afresh in its light phase. A move without a drag changes nothing.
  if (mouse.action != PictureMouse::Action::Move || doc.tracking != 0) {
    doc.picture().refresh();
    lightPhase_ = true;
    animateFrame();
  }
  if (!selectionTimer_.isActive()) selectionTimer_.start();
}

}  // namespace zefrin
