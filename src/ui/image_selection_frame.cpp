// The selection frame and the selection tools of an image window: the
// engine decides, the window forwards the mouse, and its timer moves the
// frame's dashes while a frame is shown.
#include <QTimer>

#include "ui/image_window.h"
#include "ui/picture_view.h"
#include "selection/selection_frame.h"

namespace zefrin {

void ImageWindow::hideSelectionFrame() {
  selectionTimer_.stop();
  document_->hideSelectionFrame();
  syncView();
}

void ImageWindow::showSelectionFrame() {
  selectionTool_.showFrame(host_.currentSelectionKind());
  selectionTimer_.start();
  followSelectionFrame();
}

void ImageWindow::animateFrame() {
  ++frameStep_;
  followSelectionFrame();
}

void ImageWindow::followSelectionFrame() {
  // The frame lives as long as the timer runs; a command that hid it in the
  // document alone (a new undo step, a new picture) ends it here.
  SelectionFrameDrawing frame;
  if (selectionTimer_.isActive()) {
    frame = selectionFrameDrawing(*document_, host_.currentSelectionKind(), selectionTool_.phase());
    if (frame.outline.empty()) selectionTimer_.stop();
  }
  view_->showFrame(std::move(frame), frameStep_);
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
  const SelectionKind kind = host_.currentSelectionKind();
  switch (mouse.action) {
    case PictureMouse::Action::Press: selectionTool_.press(mouse.button, mouse.x, mouse.y, kind); break;
    case PictureMouse::Action::Move: selectionTool_.move(mouse.x, mouse.y, kind); break;
    case PictureMouse::Action::Release:
      if (selectionTool_.release(mouse.button, mouse.x, mouse.y, kind)) {
        host_.showStatusMessage("The whole picture is selected (a click without a drag selects it all)");
      }
      break;
  }
  // What changed shows at once, not at the next tick.
  if (selectionTool_.isBusy() && !selectionTimer_.isActive()) selectionTimer_.start();
  syncView();
}

}  // namespace zefrin
