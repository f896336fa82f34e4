// The new image window a combination opens.
#include "ui/main_window.h"

namespace zefrin {

ImageWindow* MainWindow::openCombinedImage(const RasterImage& picture) {
  return openResultImage(picture, 100, 100);
}

}  // namespace zefrin
