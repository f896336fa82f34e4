// The new image window a combination opens.
#include <QMdiArea>

#include "app/main_window.h"

namespace zefrin {

ImageWindow* MainWindow::openCombinedImage(const RasterImage& picture) {
  ImageWindow* window = createImageWindow(picture.width(), picture.height());
  ImageDocument& doc = window->document();
  doc.setFileName("Image " + std::to_string(nextImageNumber()));
  window->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
  doc.picture().load(picture);
  doc.picture().commit();
  doc.selectAll(state_->settings);
  doc.markDirty();
  window->fitWindowToPicture(doc.width(), doc.height(), 100, 100);
  mdi_->setActiveSubWindow(window);
  onSubWindowActivated();
  return window;
}

}  // namespace zefrin
