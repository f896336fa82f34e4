// Opening the Shape and Colours dialogs: each is made on first use and then
// only shown again, so it keeps its state for the rest of the program.
#include <QMdiArea>

#include "app/main_window.h"
#include "generator/dialogs/colours_dialog.h"
#include "shapes/dialogs/shape_dialog.h"

namespace zefrin {

namespace {

void bringUp(QDialog* dialog) {
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

ShapeDialog* MainWindow::showShapeDialog() {
  if (!shapeDialog_) {
    shapeDialog_ = new ShapeDialog(
        settings(), services_,
        [this] {
          // The preview and the frame would both animate; the selection stays.
          if (openImageCount_ > 0) {
            if (auto* window = dynamic_cast<ImageWindow*>(mdi_->activeSubWindow())) window->hideSelectionFrame();
          }
        },
        this);
  }
  bringUp(shapeDialog_);
  return shapeDialog_;
}

ColoursDialog* MainWindow::showColoursDialog() {
  if (!coloursDialog_) {
    coloursDialog_ = new ColoursDialog(
        settings(), state_->generator.colours(), random_, messenger_, [this] { return activeImage(); }, this);
  }
  bringUp(coloursDialog_);
  return coloursDialog_;
}

}  // namespace zefrin
