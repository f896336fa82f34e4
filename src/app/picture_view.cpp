/*
 * Draws a picture's screen raster at a view scale and turns mouse events into picture coordinates
 * for a handler. At scale 1 it paints straight from the raster's memory; at any other scale each
 * exposed rectangle is first rendered into a reusable scratch image. syncWithPicture takes the
 * picture's dirty rectangle and repaints only its widget area, or everything when the scaled size
 * changed.
 */
#include "app/picture_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "app/view_sampling.h"
#include "app/view_scale.h"
#include "raster/picture.h"

namespace zefrin {

PictureView::PictureView(Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // Qt does not erase the background before a paint, so what shows is only what paintEvent draws.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // moves without a button still update the cursor readout
  setFixedSize(scaledSize());
}

QSize PictureView::scaledSize() const {
  return QSize(screenLength(picture_.width(), scale_), screenLength(picture_.height(), scale_));
}

// The scale is clamped first; an unchanged result does nothing.
void PictureView::setScale(double scale) {
  scale = clampViewScale(scale);
  if (scale == scale_) return;
  scale_ = scale;
  // The dirty rectangle is taken and dropped so the next syncWithPicture does not repaint an area
  // the full repaint already covers.
  picture_.takeDirtyRect();  // everything repaints anyway
  setFixedSize(scaledSize());
  update();
}

// Example at scale 2: left 3, top 1, right 5, bottom 4 give 6-1=5, 2-1=1, 10+1=11 and 8+1=9, so
// QRect(5, 1, 6, 8), then clipped to the widget. At scale 1 the rectangle passes through with no
// margin.
QRect PictureView::widgetRect(const RectI& pictureRect) const {
  if (scale_ == 1.0) return QRect(pictureRect.left, pictureRect.top, pictureRect.width(), pictureRect.height());
  // One pixel more on each side covers the rounding of the pixel spans.
  const int left = static_cast<int>(std::floor(pictureRect.left * scale_)) - 1;
  const int top = static_cast<int>(std::floor(pictureRect.top * scale_)) - 1;
  const int right = static_cast<int>(std::ceil(pictureRect.right * scale_)) + 1;
  const int bottom = static_cast<int>(std::ceil(pictureRect.bottom * scale_)) + 1;
  return QRect(left, top, right - left, bottom - top).intersected(rect());
}

void PictureView::syncWithPicture() {
  // Taken before the size check so the rectangle is cleared even when the whole view repaints.
  const RectI dirty = picture_.takeDirtyRect();
  if (size() != scaledSize()) {
    setFixedSize(scaledSize());
    update();
    return;
  }
  if (!dirty.empty()) update(widgetRect(dirty));
}

void PictureView::paintEvent(QPaintEvent* event) {
  const RasterImage& screen = picture_.screen();
  if (screen.empty()) return;
  QPainter painter(this);
  if (scale_ == 1.0) {
    // Wraps the pixels; nothing is copied until drawImage reads the exposed rectangles.
    const QImage wrapped(reinterpret_cast<const uchar*>(screen.data()), screen.width(), screen.height(),
                         static_cast<qsizetype>(screen.width()) * 4, QImage::Format_RGB32);
    const QRect bounds(0, 0, screen.width(), screen.height());
    for (const QRect& exposed : event->region()) {
      const QRect part = exposed.intersected(bounds);
      if (!part.isEmpty()) painter.drawImage(part.topLeft(), wrapped, part);
    }
    return;
  }
  for (const QRect& exposed : event->region()) {
    const QRect part = exposed.intersected(rect());
    if (part.isEmpty()) continue;
    // The scratch image only grows, to the largest width and height seen, and is reused for every
    // exposed part.
    if (scratch_.width() < part.width() || scratch_.height() < part.height()) {
      scratch_ = QImage(std::max(scratch_.width(), part.width()), std::max(scratch_.height(), part.height()),
                        QImage::Format_RGB32);
    }
    // QRect's right() and bottom() are inclusive, hence the +1 for the exclusive edges; the part
    // is rendered at the scratch's top-left with its row stride in pixels, and only part.size() of
    // it is drawn.
    renderScaledPart(screen, scale_, RectI{part.left(), part.top(), part.right() + 1, part.bottom() + 1},
                     reinterpret_cast<Pixel*>(scratch_.bits()), static_cast<size_t>(scratch_.bytesPerLine() / 4));
    painter.drawImage(part.topLeft(), scratch_, QRect(QPoint(0, 0), part.size()));
  }
}

void PictureView::mousePressEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Press, event); }
void PictureView::mouseMoveEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Move, event); }
void PictureView::mouseReleaseEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Release, event); }

void PictureView::forwardMouse(PictureMouse::Action action, QMouseEvent* event) {
  if (!mouseHandler_) return;
  const QPointF at = pictureAt(event->position());
  // Every move, and any press or release that is neither right nor middle, is reported as Left;
  // held buttons are passed separately as whether Left is down and whether any button is.
  const Qt::MouseButton pressed = action == PictureMouse::Action::Move ? Qt::NoButton : event->button();
  const MouseButton button = pressed == Qt::RightButton    ? MouseButton::Right
                             : pressed == Qt::MiddleButton ? MouseButton::Middle
                                                           : MouseButton::Left;
  const Qt::MouseButtons held = event->buttons();
  mouseHandler_({action, button, at.x(), at.y(), held.testFlag(Qt::LeftButton), held != Qt::NoButton});
  // Accepting keeps the event from propagating to the parent widget.
  event->accept();
}

}  // namespace zefrin
