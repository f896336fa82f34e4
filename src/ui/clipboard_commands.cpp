// Edit menu: "&Copy" and the eight items of "&Paste". The pixels are the
// engine's (painting/picture_clipboard); here the commands find their image,
// read the clipboard and ask the two dialogs.
#include <QColorDialog>
#include <QComboBox>
#include <QMdiArea>

#include "ui/alpha_blend_dialog.h"
#include "ui/main_window.h"
#include "ui/rotate_window.h"
#include "ui/transparent_colour_dialog.h"
#include "ui/imaging/combination_dialog.h"
#include "painting/picture_clipboard.h"
#include "platform/seams/clipboard.h"
#include "platform/seams/messenger.h"

namespace zefrin {

// Returns null silently when no image is active. A minimized or maximized window also gives null,
// after a message.
ImageWindow* MainWindow::activeNormalImage() {
  ImageWindow* window = activeImage();
  if (!window) return nullptr;
  if (window->isMinimized() || window->isMaximized()) {
    messenger_.information("Active window must be normal state for this action");
    return nullptr;
  }
  return window;
}

// Both failures show their own message before returning nullopt: a clipboard that cannot be read,
// and a picture too large for pictureBudget.
std::optional<RasterImage> MainWindow::clipboardPicture() {
  RasterImage picture;
  std::string problem;
  if (!clipboard_->readBitmap(picture, problem)) {
    messenger_.information(problem);
    return std::nullopt;
  }
  // The clipboard has its own limits; the pastes keep to the desktop's.
  if (std::string refusal = pictureBudget().refusal(picture.width(), picture.height(), "The picture on the clipboard");
      !refusal.empty()) {
    messenger_.information(refusal);
    return std::nullopt;
  }
  return picture;
}

// Made on first use and then kept, so the colour chosen last time is still there at the next
// paste. The callback lets the dialog reach chooseToolColour.
TransparentColourDialog& MainWindow::transparentDialog() {
  if (!transparentDialog_) {
    transparentDialog_ = new TransparentColourDialog(this, [this](Colour c) { return chooseToolColour(c); });
  }
  return *transparentDialog_;
}

// Unlike the pastes, copying does not require the window to be in normal state.
void MainWindow::copySelection() {
  ImageWindow* window = activeImage();
  if (!window) return;
  window->hideSelectionFrame();
  const ImageDocument& doc = window->document();
  // The selection may reach far past the picture: its pixels are made whole.
  if (const std::string problem = selectionProblem(doc); !problem.empty()) {
    messenger_.information(problem);
    return;
  }
  withinMemory("the copy", nullptr, [&] {
    const std::optional<RasterImage> picture = pictureToCopy(window->document(), *state_, selectionKind);
    // The view is synced even when nothing is copied, because the selection frame was hidden
    // above.
    window->syncView();
    if (!picture) return;  // an empty selection copies nothing
    if (!clipboard_->putBitmap(*picture)) messenger_.information("The picture could not be put on the clipboard.");
  });
}

// Needs no open image window.
void MainWindow::pasteAsNewImage() {
  withinMemory("the pasted picture", nullptr, [&] {
    const std::optional<RasterImage> picture = clipboardPicture();
    if (picture) openResultImage(*picture, 100, 100);  // unsaved from the start
  });
}

void MainWindow::pasteIntoRotateWindow() {
  // The active image is only checked for normal state; the picture goes to the rotate window.
  if (!activeNormalImage()) return;
  withinMemory("the pasted picture", nullptr, [&] {
    const std::optional<RasterImage> picture = clipboardPicture();
    if (picture) showRotateWindow()->setSource(*picture);
  });
}

// The shared path for pastes into the active image. The paste callback returns whether the
// document changed, and only then is the view synced. It returns false for a cancelled dialog or
// an empty selection.
void MainWindow::pasteIntoActiveImage(bool needsNormalWindow,
                                      const std::function<bool(ImageDocument&, const RasterImage&)>& paste) {
  ImageWindow* window = needsNormalWindow ? activeNormalImage() : activeImage();
  if (!window) return;
  window->hideSelectionFrame();
  withinMemory("the paste", window, [&] {
    // The clipboard is read before the callback runs, so an unreadable clipboard never opens a
    // dialog.
    const std::optional<RasterImage> picture = clipboardPicture();
    if (picture && paste(window->document(), *picture)) window->syncView();
  });
}

void MainWindow::pasteAtOwnSize() {
  pasteIntoActiveImage(false, [](ImageDocument& doc, const RasterImage& picture) {
    zefrin::pasteAtOwnSize(doc, picture);
    return true;
  });
}

void MainWindow::pasteStretched() {
  pasteIntoActiveImage(false, [](ImageDocument& doc, const RasterImage& picture) {
    pasteStretchedToSelection(doc, picture);
    return true;
  });
}

void MainWindow::pasteWithTransparentColour() {
  pasteIntoActiveImage(true, [this](ImageDocument& doc, const RasterImage& picture) {
    TransparentColourDialog& dialog = transparentDialog();
    if (!dialog.ask()) return false;
    zefrin::pasteWithTransparentColour(doc, picture, dialog.colour());
    return true;
  });
}

void MainWindow::pasteIntoShape() {
  pasteIntoActiveImage(true, [this](ImageDocument& doc, const RasterImage& picture) {
    if (zefrin::pasteIntoShape(doc, *state_, selectionKind, picture)) return true;
    messenger_.information("The selection is empty: there is nothing to paste into. Select an area first.");
    return false;
  });
}

void MainWindow::pasteAlphaBlended() {
  pasteIntoActiveImage(true, [this](ImageDocument& doc, const RasterImage& picture) {
    // Made once and kept, so the amount chosen last time is offered again.
    if (!alphaDialog_) alphaDialog_ = new AlphaBlendDialog(this);
    if (!alphaDialog_->ask()) return false;
    zefrin::pasteAlphaBlended(doc, picture, alphaDialog_->amount());
    return true;
  });
}

void MainWindow::pasteAndAdd() {
  ImageWindow* window = activeNormalImage();
  if (!window) return;
  std::optional<RasterImage> picture;
  // The clipboard is read before the selection frame is hidden, so a failed read leaves the frame
  // as it was.
  withinMemory("the pasted picture", nullptr, [&] { picture = clipboardPicture(); });
  if (!picture) return;
  window->hideSelectionFrame();
  // The picture and target are kept in members because the dialog is opened without blocking, and
  // its result arrives later through the accepted signal.
  pasteAddPicture_ = std::move(*picture);
  pasteAddTarget_ = window;
  if (!pasteAddDialog_) {
    pasteAddDialog_ = new CombinationDialog(messenger_, this);
    // Connected only once, when the dialog is created. The handler therefore reads pasteAddTarget_
    // and pasteAddPicture_ as they are at acceptance, not as they were at the first paste.
    connect(pasteAddDialog_, &QDialog::accepted, pasteAddDialog_, [this] {
      ImageWindow* target = pasteAddTarget_;
      if (!target || runLoop_->running()) return;  // the image was closed meanwhile
      ImageDocument& doc = target->document();
      OperationResult result;
      // A false return from withinMemory ends the handler with the document left as it was.
      if (!withinMemory("Paste and Add", target, [&] {
            result = zefrin::pasteAndAdd(doc, pasteAddPicture_, pasteAddDialog_->settings(),
                                         ProcessingContext{progress_, clock_, &pump_, 0, pictureBudget()});
          }))
        return;
      if (!result.ok()) {
        messenger_.information(result.error);
        return;
      }
      // The combination is a new picture: it no longer is the file it came from.
      doc.setFileName("Image " + std::to_string(nextImageNumber()));
      target->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
      doc.markUnsaved();
      target->syncView();
      // Refreshes the main window's state for the active sub-window only when the changed image is
      // that window.
      if (mdi_->currentSubWindow() == target) onSubWindowActivated();
    });
  }
  const ImageDocument& doc = window->document();
  const int32_t w = pasteAddPicture_.width(), h = pasteAddPicture_.height();
  // The first source is the image with its selection rectangle; the second is the whole clipboard
  // picture.
  pasteAddDialog_->setSources(
      {{doc.title(), CombineSource{doc.width(), doc.height(), doc.selectionLeft(), doc.selectionTop(),
                                   doc.selectionWidth(), doc.selectionHeight()}},
       {"Clipboard", CombineSource{w, h, 0, 0, w, h}}});
  // Makes the second source list start on the clipboard entry.
  pasteAddDialog_->sourceList(1)->setCurrentIndex(1);
  // open() shows the dialog window-modal and returns at once; the work happens in the accepted
  // handler above.
  pasteAddDialog_->open();
}

}  // namespace zefrin
