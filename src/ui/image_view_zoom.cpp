// The view zoom of an image window: only how large the picture is shown.
// Its event filter also marks the click that activates the window.
#include <QFocusEvent>
#include <QMdiArea>
#include <QScrollArea>
#include <QTimer>
#include <cmath>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/image_window.h"
#include "ui/picture_view.h"
#include "ui/view_scale.h"

namespace zefrin {

double ImageWindow::viewScale() const { return view_->scale(); }

void ImageWindow::setViewScale(double scale, std::optional<QPoint> anchor) {
  QWidget* viewport = scroll_->viewport();
  const QPoint fixed = anchor.value_or(viewport->rect().center());
  // The picture point under the anchor before and after: the scroll bars
  // move so that it stays where it was.
  const QPointF picturePoint = view_->pictureAt(view_->mapFrom(viewport, fixed));
  const double before = view_->scale();
  view_->setScale(scale);
  if (view_->scale() == before) return;
  const QPointF widgetPoint = view_->widgetAt(picturePoint);
  scroll_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(widgetPoint.x() - fixed.x())));
  scroll_->verticalScrollBar()->setValue(static_cast<int>(std::lround(widgetPoint.y() - fixed.y())));
  host_.viewScaleChanged(*this);
}

void ImageWindow::zoomViewIn() { setViewScale(nextViewScaleUp(viewScale())); }

void ImageWindow::zoomViewOut() { setViewScale(nextViewScaleDown(viewScale())); }

void ImageWindow::fitViewToWindow() {
  // The room without scroll bars, which a fitting picture does not need.
  const QSize room = scroll_->maximumViewportSize();
  setViewScale(fitViewScale(document_->width(), document_->height(), room.width(), room.height()));
}

bool ImageWindow::eventFilter(QObject* watched, QEvent* event) {
  if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      const int delta = wheel->angleDelta().y();
      if (delta != 0) {
        const QPoint at = wheel->position().toPoint();
        setViewScale(delta > 0 ? nextViewScaleUp(viewScale()) : nextViewScaleDown(viewScale()), at);
      }
      return true;
    }
  }
  if (watched == scroll_ && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && mdiArea() &&
      mdiArea()->activeSubWindow() != this) {
    // The focus comes with the press that is about to reach the picture and
    // activates this window; that press is delivered before any timer runs.
    pressActivates_ = true;
    QTimer::singleShot(0, this, [this] { pressActivates_ = false; });
  }
  return QMdiSubWindow::eventFilter(watched, event);
}

}  // namespace zefrin
