// View menu: the active image's view zoom.
#include "app/main_window.h"

namespace zefrin {

// Each View command acts on the active image only. It does nothing when no image window is active.
void MainWindow::zoomViewIn() {
  if (ImageWindow* window = activeImage()) window->zoomViewIn();
}

void MainWindow::zoomViewOut() {
  if (ImageWindow* window = activeImage()) window->zoomViewOut();
}

void MainWindow::fitViewToWindow() {
  if (ImageWindow* window = activeImage()) window->fitViewToWindow();
}

void MainWindow::showActualSize() {
  if (ImageWindow* window = activeImage()) window->showActualSize();
}

}  // namespace zefrin
