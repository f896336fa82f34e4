// Edit menu: undo, clear, selection, select all.
#include <QToolBar>

#include "app/main_window.h"

namespace zefrin {

// Undo can restore a picture of another size; only then is the window refitted at 100, 100 and the
// activation handler rerun, otherwise the view is just synced.
void MainWindow::undo() {
  ImageWindow* window = activeImage();
  if (!window) return;
  ImageDocument& doc = window->document();
  window->hideSelectionFrame();
  const int32_t oldWidth = doc.width();
  const int32_t oldHeight = doc.height();
  doc.undo(state_->settings);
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
  // The snapshot is taken before the base is emptied and the drawings cleared, so Undo has the
  // state from before the clear.
  doc.takeUndoSnapshot();
  window->hideSelectionFrame();
  doc.picture().emptyBase();
  doc.picture().clearDrawings();
  window->syncView();
}

void MainWindow::showSelection() {
  ImageWindow* window = activeImage();
  if (!window) return;
  // While the paint toolbar is visible this command does nothing.
  if (!paintToolbar_->isVisible()) window->showSelectionFrame();
}

void MainWindow::selectAll() {
  ImageWindow* window = activeImage();
  if (!window) return;
  window->hideSelectionFrame();
  window->document().selectAll(state_->settings);
}

}  // namespace zefrin
