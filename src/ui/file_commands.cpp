// File menu: new, open, save, save as, close.
#include <QMdiArea>

#include "ui/dialog_provider.h"
#include "ui/main_window.h"
#include "files/codec_choice.h"
#include "qt/image_files.h"
#include "platform/seams/messenger.h"

namespace zefrin {

// The new image takes its size from the settings and its name from a running counter ("Image "
// plus the next number). It is fully selected, made the active sub-window, and then
// onSubWindowActivated is run directly.
ImageWindow* MainWindow::newImage() {
  GenerationSettings& settings = state_->settings;
  ImageWindow* window = createImageWindow(settings.imageWidth, settings.imageHeight);
  ImageDocument& doc = window->document();
  doc.setFileName("Image " + std::to_string(nextImageNumber()));
  window->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
  doc.selectAll(settings);
  // The window is fitted to the picture at the position it already has.
  window->fitWindowToPicture(doc.width(), doc.height(), window->x(), window->y());
  mdi_->setActiveSubWindow(window);
  onSubWindowActivated();
  return window;
}

// Only formats that have a decoder are offered. A cancelled dialog returns nullptr without loading
// anything.
ImageWindow* MainWindow::openImage(const std::string& prefill) {
  const std::vector<FileFilter> filters = filtersFromText(codecFilterText(imageDecoders()));
  const std::optional<std::string> path = dialogs_.openFileName(this, filters, prefill);
  if (!path) return nullptr;
  return openImageFile(*path);
}

ImageWindow* MainWindow::openImageFile(const std::string& path) {
  ImageWindow* window = nullptr;
  // The load runs inside withinMemory, labelled with the path. window is only set once loading
  // succeeds, so nullptr is returned on any failure.
  withinMemory("the picture " + path, nullptr, [&] {
    // The load is limited by pictureBudget.
    ImageLoadResult loaded = loadImageFile(path, pictureBudget());
    if (!loaded.ok) {
      messenger_.information("Could not load file: " + loaded.error);
      return;
    }
    // The picture keeps the image's full size; the window scrolls when it is
    // larger than the room the main window has.
    window = windowHolding(loaded.image, false);
    window->setFile(path);
    window->document().selectAll(state_->settings);
    // Opened files are fitted at a fixed position, unlike new images, which keep their own
    // position.
    window->fitWindowToPicture(window->document().width(), window->document().height(), 160, 130);
    mdi_->setActiveSubWindow(window);
    onSubWindowActivated();
    addRecentFile(path);
    // A load that succeeded with a warning shows it only after the window is up.
    if (!loaded.warning.empty()) messenger_.information(loaded.warning);
  });
  return window;
}

// Returns false when no image window is active.
bool MainWindow::saveActiveImage() {
  ImageWindow* window = activeImage();
  return window && saveImage(*window);
}

bool MainWindow::saveActiveImageAs() {
  ImageWindow* window = activeImage();
  return window && saveImageAs(*window);
}

bool MainWindow::saveImage(ImageWindow& window) {
  // A picture that has a file in a format we write goes back into it;
  // anything else (a new image, a GIF) asks where to save.
  if (!window.filePath().empty()) {
    // The encoder is looked up from the file path. When there is none, saving falls through to
    // Save As.
    if (const std::optional<ImageCodec> encoder = codecForName(imageEncoders(), window.filePath())) {
      return writeImage(window, window.filePath(), *encoder);
    }
  }
  return saveImageAs(window);
}

bool MainWindow::saveImageAs(ImageWindow& window) {
  const std::vector<ImageCodec> encoders = imageEncoders();
  // The dialog is prefilled with the file's path or, for an image never saved, its document title.
  const std::string& current = window.filePath().empty() ? window.document().title() : window.filePath();
  const std::optional<SaveChoice> choice = dialogs_.saveFileName(this, filtersFromText(codecFilterText(encoders)),
                                                                 current, initialSaveFilter(encoders, current));
  if (!choice) return false;
  // The encoder comes from the chosen filter index together with the typed path. With no encoder,
  // nothing is written and false is returned.
  const std::optional<ImageCodec> encoder = chooseEncoder(encoders, choice->filterIndex, choice->path);
  if (!encoder) {
    messenger_.error("Could not save file: no image encoder is available.");
    return false;
  }
  // The path is passed through nameWithExtension for the chosen encoder before writing.
  return writeImage(window, nameWithExtension(choice->path, *encoder), *encoder);
}

// The document's recipe always goes into the save options. Only JPEG asks for a quality, and
// cancelling that question writes nothing.
bool MainWindow::writeImage(ImageWindow& window, const std::string& path, const ImageCodec& encoder) {
  SaveOptions options;
  options.recipe = window.document().recipe;
  if (encoder.mimeType == "image/jpeg") {
    const std::optional<int32_t> quality = dialogs_.jpegQuality(this, jpegQuality_);
    if (!quality) return false;
    // The clamped value is kept as the starting value for the next JPEG save. For example,
    // entering 150 stores 100.
    jpegQuality_ = std::clamp(*quality, 0, 100);
    options.jpegQuality = jpegQuality_;
  }
  const ImageSaveResult saved = saveImageFile(window.realImage(), path, encoder, options);
  if (!saved.ok) {
    messenger_.error("Could not save file: " + saved.error);
    return false;
  }
  // The window now is that file, and what it shows is saved.
  window.setFile(path);
  window.document().markSaved();
  // Refreshes the active-window state only when the saved window is the current sub-window.
  if (mdi_->currentSubWindow() == &window) onSubWindowActivated();
  addRecentFile(path);
  return true;
}

void MainWindow::closeActiveImage() {
  if (ImageWindow* window = activeImage()) window->close();
}

}  // namespace zefrin
