#include "app/picture_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "raster/picture.h"

namespace zefrin {

PictureView::PictureView(Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // moves without a button still update the cursor readout
  setFixedSize(picture_.width(), picture_.height());
}

void PictureView::syncWithPicture() {
  const RectI dirty = picture_.takeDirtyRect();
  if (size() != QSize(picture_.width(), picture_.height())) {
    setFixedSize(picture_.width(), picture_.height());
    update();
    return;
  }
  if (!dirty.empty()) update(QRect(dirty.left, dirty.top, dirty.width(), dirty.height()));
}

void PictureView::paintEvent(QPaintEvent* event) {
  const RasterImage& screen = picture_.screen();
  if (screen.empty()) return;
  // Wraps the pixels; nothing is copied until drawImage reads the exposed rectangles.
  const QImage wrapped(reinterpret_cast<const uchar*>(screen.data()), screen.width(), screen.height(),
                       static_cast<qsizetype>(screen.width()) * 4, QImage::Format_RGB32);
  QPainter painter(this);
  const QRect bounds(0, 0, screen.width(), screen.height());
  for (const QRect& exposed : event->region()) {
    const QRect part = exposed.intersected(bounds);
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), wrapped, part);
  }
}

void PictureView::mousePressEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Press, event); }
void PictureView::mouseMoveEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Move, event); }
void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  forwardMouse(PictureMouse::Action::Release, event);
}

void PictureView::forwardMouse(PictureMouse::Action action, QMouseEvent* event) {
  if (!mouseHandler_) return;
  const QPointF at = pictureFromWidget(event->position());
  const Qt::MouseButton pressed = action == PictureMouse::Action::Move ? Qt::NoButton : event->button();
  const MouseButton button = pressed == Qt::RightButton    ? MouseButton::Right
                             : pressed == Qt::MiddleButton ? MouseButton::Middle
                                                           : MouseButton::Left;
  mouseHandler_({action, button, at.x(), at.y()});
  event->accept();
}

}  // namespace zefrin
