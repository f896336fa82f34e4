// The new image window a combination opens.
#include "app/main_window.h"

namespace zefrin {

ImageWindow* MainWindow::openCombinedImage(const RasterImage& picture) {
  ImageWindow* window = openResultImage(picture, 100, 100);
  window->document().markDirty();
  return window;
}

}  // namespace zefrin
