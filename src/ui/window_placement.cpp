#include "ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zefrin {

namespace {

QMargins frameMarginsOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Before its first showing a window's frame is not known yet: the frame of
// another window on show is the best guess of what the desktop will add.
QMargins expectedFrameMargins(const QWidget& window) {
  QMargins margins = frameMarginsOf(window);
  if (!margins.isNull()) return margins;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible()) continue;
    margins = frameMarginsOf(*other);
    if (!margins.isNull()) return margins;
  }
  return {};
}

bool isPlacedWindow(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  switch (widget.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return false;
    default: return true;
  }
}

}  // namespace

QRect placedWithin(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame;
  const int width = std::min(frame.width(), available.width());
  const int height = std::min(frame.height(), available.height());
  const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - width);
  const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - height);
  return {left, top, width, height};
}

void keepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QMargins margins = expectedFrameMargins(window);
  const QRect frame = window.geometry() + margins;
  const QRect placed = placedWithin(frame, screen->availableGeometry());
  if (placed == frame) return;
  // A layout of fixed size keeps its size; the window is then at least moved.
  const QRect inside = placed - margins;
  if (inside.size() != window.size()) window.resize(inside.size());
  window.move(placed.topLeft());  // a window's position is its frame's
}

bool WindowsOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (isPlacedWindow(*widget)) keepOnScreen(*widget);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zefrin
