// Windows and dialogs open wholly on the screen. A window that would reach
// past the screen's usable area (its frame counted) is moved in, and made
// smaller where it is larger than that area and its layout allows.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace zefrin {

// Where a window whose frame is `frame` goes to lie within `available`: the
// nearest place; a side longer than the available one is cut to it first.
// A frame that already fits is returned as it is.
QRect placedWithin(const QRect& frame, const QRect& available);

// Moves (and where needed shrinks) a top-level window onto the usable area
// of its screen.
void keepOnScreen(QWidget& window);

// Watches every window of the program as it is shown; installed once on the
// application.
class WindowsOnScreen final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zefrin
