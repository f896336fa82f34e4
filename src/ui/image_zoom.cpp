// The zoomed view: the picture shows an enlarged copy in pixel blocks while
// the real image waits in unzoomed_.

#include "ui/image_window.h"

#include <utility>

namespace zefrin {

void ImageWindow::toggleZoom(int32_t percent) {
  if (zoomed()) {
    // The caller has checked the window state (it owns the message box).
    zoomOut();
    return;
  }
  zoomFactor_ = percent / 100;
  if (zoomFactor_ < 2) return;
  zoomIn();
}

void ImageWindow::zoomIn() {
  ImageDocument& doc = *document_;
  hideSelectionFrame();
  zoomFlag_ = 1;
  // The enlarged copy is a view, not an edit: the history waits meanwhile.
  doc.suspendHistory([&] {
    unzoomed_ = std::as_const(doc.picture()).persistentRaster();
    const int32_t width = unzoomed_->width() * zoomFactor_;
    const int32_t height = unzoomed_->height() * zoomFactor_;
    doc.resizePicture(width, height, settings_);
    Picture& picture = doc.picture();
    picture.emptyBase();
    picture.clearDrawings();
    picture.stretchFrom(*unzoomed_, unzoomed_->bounds(), RectI{0, 0, width, height});
    picture.commit();
  });
  fitWindowToPicture(doc.width(), doc.height(), 120, 120);
}

void ImageWindow::zoomOut() {
  ImageDocument& doc = *document_;
  hideSelectionFrame();
  zoomFlag_ = 0;
  if (unzoomed_) {
    doc.picture().load(*unzoomed_);
    doc.picture().commit();
    unzoomed_.reset();
  }
  // What the zoom-aware tools changed in the real picture becomes one step.
  doc.resumeHistory();
  doc.selectAll(settings_);
  fitWindowToPicture(doc.width(), doc.height(), 120, 120);
}

}  // namespace zefrin
