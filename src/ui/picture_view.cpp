/*
 * Shows a Picture's screen raster at a view scale, keeping the widget exactly the scaled picture's
 * size, with an animated dashed selection frame on top. After the picture changes, syncWithPicture
 * takes its dirty rectangle and repaints just that, widened for scaling, or everything when the
 * size changed. Scale 1 draws straight from the screen buffer; other scales render each exposed
 * rectangle into a reused scratch image. Mouse events reach the handler in picture coordinates.
 */
#include "ui/picture_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <utility>

#include "ui/view_sampling.h"
#include "ui/view_scale.h"
#include "raster/picture.h"

namespace zefrin {

namespace {

constexpr int kDashLength = 4;   // screen pixels of black, then as many of white
constexpr int kHandleReach = 3;  // half the side of a handle square, in screen pixels

}  // namespace

PictureView::PictureView(Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // moves without a button still update the cursor readout
  setFixedSize(scaledSize());
}

QSize PictureView::scaledSize() const {
  return QSize(screenLength(picture_.width(), scale_), screenLength(picture_.height(), scale_));
}

void PictureView::setScale(double scale) {
  scale = clampViewScale(scale);
  if (scale == scale_) return;
  scale_ = scale;
  picture_.takeDirtyRect();  // everything repaints anyway
  setFixedSize(scaledSize());
  update();
}

QRect PictureView::widgetRect(const RectI& pictureRect) const {
  // At scale 1 picture and widget coordinates are the same.
  if (scale_ == 1.0) return QRect(pictureRect.left, pictureRect.top, pictureRect.width(), pictureRect.height());
  // One pixel more on each side covers the rounding of the pixel spans.
  const int left = static_cast<int>(std::floor(pictureRect.left * scale_)) - 1;
  const int top = static_cast<int>(std::floor(pictureRect.top * scale_)) - 1;
  // Right and bottom are exclusive. At scale 2.5 a rectangle from left 3 to right 5 becomes
  // floor(7.5)−1 = 6 to ceil(12.5)+1 = 14, eight widget pixels, then clipped to the widget.
  const int right = static_cast<int>(std::ceil(pictureRect.right * scale_)) + 1;
  const int bottom = static_cast<int>(std::ceil(pictureRect.bottom * scale_)) + 1;
  return QRect(left, top, right - left, bottom - top).intersected(rect());
}

void PictureView::syncWithPicture() {
  const RectI dirty = picture_.takeDirtyRect();
  // A new size means a full repaint, so the dirty rectangle taken above is not needed.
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
  paintPicture(painter, event->region(), screen);
  if (showsFrame()) paintFrame(painter);
}

void PictureView::paintPicture(QPainter& painter, const QRegion& region, const RasterImage& screen) {
  if (scale_ == 1.0) {
    // Wraps the pixels; nothing is copied until drawImage reads the exposed rectangles.
    const QImage wrapped(reinterpret_cast<const uchar*>(screen.data()), screen.width(), screen.height(),
                         static_cast<qsizetype>(screen.width()) * 4, QImage::Format_RGB32);
    // Exposed areas past the picture's edge are clipped off.
    const QRect bounds(0, 0, screen.width(), screen.height());
    for (const QRect& exposed : region) {
      const QRect part = exposed.intersected(bounds);
      if (!part.isEmpty()) painter.drawImage(part.topLeft(), wrapped, part);
    }
    return;
  }
  for (const QRect& exposed : region) {
    const QRect part = exposed.intersected(rect());
    if (part.isEmpty()) continue;
    // The scratch image only grows, each side to the largest part seen so far: 100×50 with a part
    // of 80×70 becomes 100×70.
    if (scratch_.width() < part.width() || scratch_.height() < part.height()) {
      scratch_ = QImage(std::max(scratch_.width(), part.width()), std::max(scratch_.height(), part.height()),
                        QImage::Format_RGB32);
    }
    // RectI ends are exclusive, hence the +1 on QRect's inclusive right and bottom; the row stride
    // is passed in pixels.
    renderScaledPart(screen, scale_, RectI{part.left(), part.top(), part.right() + 1, part.bottom() + 1},
                     reinterpret_cast<Pixel*>(scratch_.bits()), static_cast<size_t>(scratch_.bytesPerLine() / 4));
    painter.drawImage(part.topLeft(), scratch_, QRect(QPoint(0, 0), part.size()));
  }
}

void PictureView::showFrame(SelectionFrameDrawing frame, int step) {
  if (frame == frame_ && step == frameStep_) return;
  updateAroundFrame();  // where it was
  frame_ = std::move(frame);
  frameStep_ = step;
  updateAroundFrame();  // where it is now
}

void PictureView::updateAroundFrame() {
  // The line runs through pixel centres; the handle squares reach past them.
  constexpr int kRoom = kHandleReach + 1;
  // Each covering box is widened by four widget pixels on every side.
  for (const RectI& box : frameCoveringBoxes(frame_)) update(widgetRect(box).adjusted(-kRoom, -kRoom, kRoom, kRoom));
}

// Adds half a pixel so the point is the centre of picture pixel p, then maps it into widget
// coordinates.
QPointF PictureView::frameCentre(PointI p) const { return widgetAt(QPointF(p.x + 0.5, p.y + 0.5)); }

void PictureView::paintFrame(QPainter& painter) const {
  QPainterPath path;
  if (frame_.outline.size() > 1) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(frame_.outline.size()));
    for (const PointI& p : frame_.outline) line << frameCentre(p);
    path.addPolygon(line);
  }
  for (const PointI& p : frame_.handles) {
    const QPointF centre = frameCentre(p);
    // Each handle is a 6×6 square centred on its pixel.
    path.addRect(QRectF(centre.x() - kHandleReach, centre.y() - kHandleReach, 2 * kHandleReach, 2 * kHandleReach));
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  // A white line under black dashes: one of the two shows on any picture.
  QPen white(Qt::white, 1);
  white.setCosmetic(true);
  painter.setPen(white);
  painter.drawPath(path);
  QPen dashes(Qt::black, 1);
  dashes.setCosmetic(true);
  dashes.setDashPattern({kDashLength, kDashLength});
  // The dash pattern repeats every eight pixels, so step 9 draws like step 1; stepping moves the
  // dashes along the line.
  dashes.setDashOffset(frameStep_ % (2 * kDashLength));
  painter.setPen(dashes);
  painter.drawPath(path);
}

void PictureView::mousePressEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Press, event); }
void PictureView::mouseMoveEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Move, event); }
void PictureView::mouseReleaseEvent(QMouseEvent* event) { forwardMouse(PictureMouse::Action::Release, event); }

void PictureView::forwardMouse(PictureMouse::Action action, QMouseEvent* event) {
  // With no handler the event is left unaccepted.
  if (!mouseHandler_) return;
  const QPointF at = pictureAt(event->position());
  // A move names no button; the buttons held are reported separately below.
  const Qt::MouseButton pressed = action == PictureMouse::Action::Move ? Qt::NoButton : event->button();
  const MouseButton button = pressed == Qt::RightButton    ? MouseButton::Right
                             : pressed == Qt::MiddleButton ? MouseButton::Middle
                                                           : MouseButton::Left;
  const Qt::MouseButtons held = event->buttons();
  // The last two fields say whether the left button is held and whether any button is held.
  mouseHandler_({action, button, at.x(), at.y(), held.testFlag(Qt::LeftButton), held != Qt::NoButton});
  event->accept();
}

}  // namespace zefrin
