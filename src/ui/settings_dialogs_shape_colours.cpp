// Opening the Shape and Colours dialogs: each is made on first use and then
// only shown again, so it keeps its state for the rest of the program.
#include <QMdiArea>

#include "ui/image_window.h"
#include "ui/main_window.h"
#include "ui/generator/colours_dialog.h"
#include "ui/shapes/shape_dialog.h"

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
    // The dialog hands back the chosen background; the active picture takes
    // it as one undo step and is shown again.
    ColoursDialog::BackgroundTarget background{
        [this] {
          ImageWindow* window = activeImage();
          if (window) window->document().beginUndoStep();
          return window != nullptr;
        },
        [this](Colour colour) {
          ImageWindow* window = activeImage();
          if (!window) return;
          Picture& picture = window->document().picture();
          picture.setBackground(colour);
          picture.emptyBase();
          picture.clearDrawings();
          window->syncView();
        }};
    coloursDialog_ = new ColoursDialog(settings(), coloursDialogChoices_, state_->generator.colours(), random_,
                                       messenger_, std::move(background), this);
  }
  bringUp(coloursDialog_);
  return coloursDialog_;
}

}  // namespace zefrin
