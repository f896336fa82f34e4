// Shows a picture's screen raster. The QImage it paints from wraps the
// raster's memory (same 0xFFRRGGBB layout as QImage::Format_RGB32), so a paint
// copies only the exposed part and nothing converts the whole picture.
#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>

#include "selection/selection_tool.h"

namespace zefrin {

class Picture;

// A mouse action on the picture, in picture pixels (fractions allowed).
struct PictureMouse {
  enum class Action { Press, Move, Release };
  Action action;
  MouseButton button;
  double x;
  double y;
};

class PictureView final : public QWidget {
 public:
  explicit PictureView(Picture& picture, QWidget* parent = nullptr);

  // Follows the picture: a new size resizes the view and repaints it all;
  // otherwise only the part the engine changed since the last call repaints.
  void syncWithPicture();

  // Where a point of the widget lies on the picture. The one place that
  // knows how the view maps the picture onto the screen.
  QPointF pictureFromWidget(QPointF widgetPoint) const { return widgetPoint; }

  void setMouseHandler(std::function<void(const PictureMouse&)> handler) {
    mouseHandler_ = std::move(handler);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void forwardMouse(PictureMouse::Action action, QMouseEvent* event);

  Picture& picture_;
  std::function<void(const PictureMouse&)> mouseHandler_;
};

}  // namespace zefrin
