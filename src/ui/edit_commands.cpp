// Edit menu: undo, clear, selection, select all.
#include <QToolBar>

#include "ui/main_window.h"

namespace zefrin {

void MainWindow::undo() { stepThroughHistory(false); }

void MainWindow::redo() { stepThroughHistory(true); }

// Does nothing without an active image or while a run is drawing. Tools are reset and the frame is
// hidden before the step.
void MainWindow::stepThroughHistory(bool forward) {
  ImageWindow* window = activeImage();
  if (!window) return;
  if (runLoop_->running()) return;  // the run draws into the picture meanwhile
  ImageDocument& doc = window->document();
  window->resetPaintTools();
  window->hideSelectionFrame();
  // The history holds the real picture: the pixel zoom returns to it first.
  if (window->zoomed()) window->toggleZoom(100);
  const int32_t oldWidth = doc.width();
  const int32_t oldHeight = doc.height();
  // Each call returns false when there is no step left; the status bar then says so.
  const bool stepped = forward ? doc.redo(state_->settings) : doc.undo(state_->settings);
  if (!stepped) {
    setStatus(forward ? "Nothing to redo" : "Nothing to undo", "#", "#");
    return;
  }
  // When a step changes the picture's size, the window is refitted at 100 percent and activation
  // handling runs again.
  if (doc.width() != oldWidth || doc.height() != oldHeight) {
    window->fitWindowToPicture(doc.width(), doc.height(), 100, 100);
    onSubWindowActivated();
  }
  window->syncView();
}

void MainWindow::clearImage() {
  ImageWindow* window = activeImage();
  if (!window) return;
  ImageDocument& doc = window->document();
  // The undo step is opened before wiping, so Undo restores both the base and the drawings.
  doc.beginUndoStep();
  window->hideSelectionFrame();
  doc.picture().emptyBase();
  doc.picture().clearDrawings();
  window->syncView();
}

void MainWindow::showSelection() {
  ImageWindow* window = activeImage();
  if (!window) return;
  // The frame is shown only while the paint toolbar is hidden.
  if (!paintToolbar_->isVisible()) window->showSelectionFrame();
}

void MainWindow::selectAll() {
  ImageWindow* window = activeImage();
  if (!window) return;
  window->hideSelectionFrame();
  window->document().selectAll(state_->settings);
}

}  // namespace zefrin
