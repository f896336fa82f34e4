// Tools menu: the "Rotate" window, and the new image windows its transforms
// (and the pastes) open.
#include <QColorDialog>
#include <QMdiArea>

#include "ui/dialog_provider.h"
#include "ui/main_window.h"
#include "ui/rotate_window.h"
#include "painting/picture_clipboard.h"
#include "qt/image_files.h"
#include "platform/seams/messenger.h"

namespace zefrin {

ImageWindow* MainWindow::openResultImage(const RasterImage& image, int32_t x, int32_t y) {
  // A new result: its history starts here, and no file holds it yet.
  ImageWindow* window = windowHolding(image, true);
  ImageDocument& doc = window->document();
  doc.setFileName("Image " + std::to_string(nextImageNumber()));
  window->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
  doc.markUnsaved();
  doc.selectAll(state_->settings);
  window->fitWindowToPicture(doc.width(), doc.height(), x, y);
  mdi_->setActiveSubWindow(window);
  onSubWindowActivated();
  return window;
}

RotateWindow* MainWindow::showRotateWindow() {
  if (!rotateWindow_) {
    RotateWindowLinks links;
    links.selectedPixels = [this]() -> std::optional<RasterImage> {
      auto* window = dynamic_cast<ImageWindow*>(mdi_->currentSubWindow());
      if (!window) return std::nullopt;
      // The selection may reach far past the picture: its pixels are made whole.
      if (const std::string problem = selectionProblem(window->document()); !problem.empty()) {
        messenger_.information(problem);
        return std::nullopt;
      }
      return selectedRectangle(window->document());
    };
    links.budget = [this] { return pictureBudget(); };
    links.background = [this] { return state_->settings.backgroundColour; };
    links.openResult = [this](const RasterImage& image, int32_t x, int32_t y) { openResultImage(image, x, y); };
    links.inform = [this](const std::string& text) { messenger_.information(text); };
    links.letEventsRun = [this] { eventPacer_.offer(); };
    links.chooseFile = [this](const std::string& filterText) {
      return dialogs_.openFileName(rotateWindow_, filtersFromText(filterText), {});
    };
    links.loadFile = [this](const std::string& path) -> std::optional<RasterImage> {
      ImageLoadResult loaded = loadImageFile(path, pictureBudget());
      if (!loaded.ok) {
        messenger_.information("Could not load file: " + loaded.error);
        return std::nullopt;
      }
      return std::move(loaded.image);
    };
    links.chooseColour = [this](Colour c) { return chooseToolColour(c); };
    rotateWindow_ = new RotateWindow(this, std::move(links));
    // At the right of the work area, clear of the new windows at (100..130, 100..130).
    rotateWindow_->adjustSize();
    const QRect area = mdi_->geometry();
    rotateWindow_->move(mapToGlobal(QPoint(std::max(0, area.right() - rotateWindow_->width() - 10), area.top() + 10)));
  }
  rotateWindow_->show();
  rotateWindow_->raise();
  return rotateWindow_;
}

}  // namespace zefrin
