// Edit menu: undo, clear, selection, select all.
#include <QToolBar>

#include "app/main_window.h"

namespace zefrin {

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
  doc.takeUndoSnapshot();
  window->hideSelectionFrame();
  doc.picture().emptyBase();
  doc.picture().clearDrawings();
  window->syncView();
}

void MainWindow::showSelection() {
  ImageWindow* window = activeImage();
  if (!window) return;
  if (!paintToolbar_->isVisible()) window->showSelectionFrame();
}

void MainWindow::selectAll() {
  ImageWindow* window = activeImage();
  if (!window) return;
  window->hideSelectionFrame();
  ImageDocument& doc = window->document();
  doc.selectAll(state_->settings);
  // The whole picture is selected now: the outline of an earlier freehand or
  // shaped selection must not keep limiting the filters. "Last selection"
  // rebuilds an outline from the new rectangle when asked.
  doc.selectionOutline.clear();
}

}  // namespace zefrin
