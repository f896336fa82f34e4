// File menu: new, open, save, close.
#include <QMdiArea>

#include "app/dialog_provider.h"
#include "app/main_window.h"
#include "files/codec_choice.h"
#include "platform/qt/image_files.h"
#include "platform/seams/messenger.h"

namespace zefrin {

// The picture's size comes from the current width and height settings and its name from a running
// number; it is selected whole and fitted at the window's own position before it becomes the
// active window.
ImageWindow* MainWindow::newImage() {
  GenSet& settings = state_->settings;
  ImageWindow* window = createImageWindow(settings.imagewidth, settings.imageheight);
  ImageDocument& doc = window->document();
  doc.setFileName("Image " + std::to_string(nextImageNumber()));
  window->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
  doc.selectAll(settings);
  window->fitWindowToPicture(doc.width(), doc.height(), window->x(), window->y());
  mdi_->setActiveSubWindow(window);
  onSubWindowActivated();
  return window;
}

// Returns null when the dialog is cancelled or loading fails, the reason then shown to the user;
// prefill goes to the file dialog. A warning from a successful load is shown only once the window
// is open and the path is in the recent list.
ImageWindow* MainWindow::openImage(const std::string& prefill) {
  const std::vector<FileFilter> filters = filtersFromText(codecFilterText(imageDecoders()));
  const std::optional<std::string> path = dialogs_.openFileName(this, filters, prefill);
  if (!path) return nullptr;
  ImageLoadResult loaded = loadImageFile(*path);
  if (!loaded.ok) {
    messenger_.information("Could not load file: " + loaded.error);
    return nullptr;
  }
  // The picture keeps the image's full size; the window scrolls when it is
  // larger than the room the main window has.
  ImageWindow* window = createImageWindow(loaded.image.width(), loaded.image.height());
  ImageDocument& doc = window->document();
  window->setWindowTitle(QString::fromStdString("Image: " + *path));
  doc.setFileName(*path);
  doc.picture().load(loaded.image);
  doc.selectAll(state_->settings);
  window->fitWindowToPicture(doc.width(), doc.height(), 160, 130);
  mdi_->setActiveSubWindow(window);
  onSubWindowActivated();
  addRecentFile(*path);
  if (!loaded.warning.empty()) messenger_.information(loaded.warning);
  return window;
}

// False when no image window is active; otherwise whatever saveImage reports.
bool MainWindow::saveActiveImage() {
  ImageWindow* window = activeImage();
  return window && saveImage(*window);
}

// Returns false on cancel, on no usable encoder or on a failed write, each failure reported as an
// error; the recent list changes only after a successful write.
bool MainWindow::saveImage(ImageWindow& window) {
  const std::vector<ImageCodec> encoders = imageEncoders();
  const std::optional<SaveChoice> choice = dialogs_.saveFileName(this, filtersFromText(codecFilterText(encoders)));
  if (!choice) return false;
  // The encoder follows the chosen filter and the typed path; the path then gets that encoder's
  // extension, and that final path is both written and recorded.
  const std::optional<ImageCodec> encoder = chooseEncoder(encoders, choice->filterIndex, choice->path);
  if (!encoder) {
    messenger_.error("Could not save file: no image encoder is available.");
    return false;
  }
  const std::string path = nameWithExtension(choice->path, *encoder);
  const ImageSaveResult saved = saveImageFile(window.document().picture().persistentRaster(), path, *encoder);
  if (!saved.ok) {
    messenger_.error("Could not save file: " + saved.error);
    return false;
  }
  addRecentFile(path);
  return true;
}

void MainWindow::closeActiveImage() {
  if (ImageWindow* window = activeImage()) window->close();
}

}  // namespace zefrin
