// The Pattern and the Sizes dialog as the main window owns them: made on
// first use, hidden rather than destroyed, and wired to the active image
// window, the complex fills' brushes and the manual connection window.
#include <QCheckBox>
#include <QMdiArea>

#include "ui/main_window.h"
#include "ui/generator/pattern_dialog.h"
#include "ui/generator/sizes_dialog.h"
#include "platform/numbers.h"
#include "qt/texture_files.h"
#include "ui/shapes/manual_connection_window.h"

namespace zefrin {

namespace {

// The image window in front, without telling the user when there is none.
ImageWindow* frontImage(QMdiArea* area) { return dynamic_cast<ImageWindow*>(area->currentSubWindow()); }

}  // namespace

// One host serves both dialogs. Each call is answered from the main window at the moment it is
// made, so a dialog always sees the settings, brushes and image window that are current then.
// Being a child of the main window, it is deleted with it.
class PatternSizesHost final : public QObject, public PatternDialogHost, public SizesDialogHost {
 public:
  explicit PatternSizesHost(MainWindow& window) : QObject(&window), window_(window) {}

  GenerationSettings& settings() override { return window_.settings(); }
  ComplexBrushes& brushes() override { return window_.complexFill().brushes; }
  const ColourSet& colours() override { return window_.state().generator.colours(); }
  std::vector<std::string> textureFiles() override {
    return listTextureFiles(window_.complexFill().brushes.textureFolder);
  }
  // Uses the MDI area's current sub-window, so with no image in front nothing happens and nothing
  // is reported.
  void hideSelectionFrame() override {
    if (ImageWindow* image = frontImage(window_.mdiArea())) image->hideSelectionFrame();
  }
  std::optional<SelectionArea> activeSelection() override {
    ImageWindow* image = window_.activeImage();
    if (!image) return std::nullopt;
    return image->document().selection();
  }
  // Unchecks "Do not show this window" whenever a mode is chosen, so the next Go in Manual mode
  // shows the window again. This does nothing if the window has never been created.
  void modeChosen(bool closeManualWindow) override {
    ManualConnectionWindow* manual = window_.manualWindow();
    if (!manual) return;
    if (auto* doNotShow = manual->findChild<QCheckBox*>(QStringLiteral("doNotShow"))) doNotShow->setChecked(false);
    if (closeManualWindow) manual->hide();
  }

  bool hasImage() override { return !window_.imageWindows().empty(); }
  // With no image in front, the area is the settings' image size with an empty selection, so the
  // Sizes dialog still has numbers to show.
  ImageArea activeImageArea() override {
    ImageWindow* image = frontImage(window_.mdiArea());
    if (!image) return {settings().imageWidth, settings().imageHeight, {}};
    const ImageDocument& document = image->document();
    return {document.width(), document.height(), document.selection()};
  }
  MemoryBudget pictureBudget() override { return window_.pictureBudget(); }
  // All changes fall under one undo step, opened before any of them. Each selection edge is
  // rounded half to even from the sum, so left 10.5 with width 20 gives edges 10 and 30. The
  // picture is resized only when the size differs. Only then is the window fitted to it and the
  // activation handler run as if the window had just come to front.
  void applyToImage(double left, double top, double width, double height, int32_t imageWidth,
                    int32_t imageHeight) override {
    ImageWindow* image = frontImage(window_.mdiArea());
    if (!image) return;
    ImageDocument& document = image->document();
    document.beginUndoStep();
    document.setSelection(roundHalfEven(left), roundHalfEven(top), roundHalfEven(left + width),
                          roundHalfEven(top + height));
    if (imageWidth != document.width() || imageHeight != document.height()) {
      document.resizePicture(imageWidth, imageHeight, settings());
      image->fitWindowToPicture(imageWidth, imageHeight, 100, 100);
      window_.onSubWindowActivated();
    }
    image->syncView();
  }

 private:
  MainWindow& window_;
};

// Whichever getter runs first creates the shared host, so both dialogs talk to the same object.
// Each dialog is made once and parented to the main window.
PatternDialog* MainWindow::patternDialog() {
  if (!patternSizesHost_) patternSizesHost_ = new PatternSizesHost(*this);
  if (!patternDialog_) patternDialog_ = new PatternDialog(*patternSizesHost_, this);
  return patternDialog_;
}

SizesDialog* MainWindow::sizesDialog() {
  if (!patternSizesHost_) patternSizesHost_ = new PatternSizesHost(*this);
  if (!sizesDialog_) sizesDialog_ = new SizesDialog(*patternSizesHost_, messenger_, this);
  return sizesDialog_;
}

// A dialog that is already visible is only raised and focused, not shown again.
void MainWindow::showPatternDialog() {
  PatternDialog* dialog = patternDialog();
  if (dialog->isVisible()) {
    dialog->raise();
    dialog->activateWindow();
    return;
  }
  dialog->show();
}

void MainWindow::showSizesDialog() {
  SizesDialog* dialog = sizesDialog();
  if (dialog->isVisible()) {
    dialog->raise();
    dialog->activateWindow();
    return;
  }
  dialog->show();
}

}  // namespace zefrin
