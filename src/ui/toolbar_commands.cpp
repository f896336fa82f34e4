// Toolbar toggles: the selection kind, the paint toolbar, the zoom button.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "ui/main_window.h"
#include "ui/zoom_dialog.h"
#include "platform/seams/messenger.h"

namespace zefrin {

// Checking openImageCount_ first means activeImage, which reports when nothing is active, is not
// asked when no image is open.
void MainWindow::toggleSelectorShape(bool pressed) {
  if (openImageCount_ > 0) {
    if (ImageWindow* window = activeImage()) window->hideSelectionFrame();
  }
  selectionKind = pressed ? SelectionKind::Shape : SelectionKind::Rectangular;
}

void MainWindow::chooseSelectorShape(int16_t kind) { selectionKind = static_cast<SelectionKind>(kind); }

void MainWindow::togglePaintToolbar(bool pressed) {
  // Pressing the toggle with an active image shows the paint toolbar and takes the eraser colour
  // from that picture's background. In every other case the toolbar's visibility simply follows
  // the pressed state.
  if (openImageCount_ > 0 && pressed) {
    if (ImageWindow* window = activeImage()) {
      window->hideSelectionFrame();
      paintToolbar_->show();
      eraserColour = window->document().picture().background();
      resetPaintTools();
      return;
    }
  }
  paintToolbar_->setVisible(pressed);
  resetPaintTools();
}

void MainWindow::resetPaintTools() {
  for (QAction* action : paintToolbar_->actions()) {
    // Every checkable action except "mashtab" is unchecked.
    if (action->objectName() != QLatin1String("mashtab") && action->isCheckable()) action->setChecked(false);
  }
  if (openImageCount_ <= 0) return;
  if (ImageWindow* window = activeImage()) window->resetPaintTools();
}

void MainWindow::zoomButton() {
  ImageWindow* window = activeImage();
  if (!window) return;
  // A zoomed window returns to 100 percent, but only from the normal window state.
  if (window->zoomed()) {
    if (window->isMinimized() || window->isMaximized()) {
      messenger_.information("Active window must be normal state for this action");
      return;
    }
    window->toggleZoom(100);
    onSubWindowActivated();
    return;
  }
  // The dialog and its accepted handler are made once. open() returns at once, so the handler
  // looks up the current subwindow again when the dialog is accepted, rather than using the window
  // found here; a choice of 100 does nothing.
  if (!zoomDialog_) {
    zoomDialog_ = new ZoomDialog(this);
    connect(zoomDialog_, &QDialog::accepted, this, [this] {
      const int32_t percent = zoomDialog_->selectedPercent();
      if (percent == 100) return;
      if (auto* target = dynamic_cast<ImageWindow*>(mdiArea()->currentSubWindow())) {
        target->toggleZoom(percent);
        onSubWindowActivated();
      }
    });
  }
  // The dialog is refreshed with the active image's size each time it opens.
  zoomDialog_->prepare(window->document().width(), window->document().height());
  zoomDialog_->open();
}

}  // namespace zefrin
