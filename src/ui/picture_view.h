// Shows a picture's screen raster at a view scale (1/16 .. 32 screen pixels
// per picture pixel). At scale 1 the QImage it paints from wraps the raster's
// memory (same 0xFFRRGGBB layout as QImage::Format_RGB32); at other scales
// only the exposed part is computed (view_sampling.h). Nothing ever converts
// or scales the whole picture.
//
// Mouse tools work in picture pixels at every scale: pictureAt() and
// widgetAt() are the one conversion between the two.
//
// The selection frame is drawn over the picture here, on the screen only:
// one screen pixel wide at every scale, white under black dashes, so it
// shows on dark and light pictures alike.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>

#include "document/mouse_button.h"
#include "raster/raster_image.h"
#include "selection/selection_frame.h"

class QPainter;

namespace zefrin {

class Picture;

// A mouse action on the picture, in picture pixels (fractions allowed).
struct PictureMouse {
  enum class Action { Press, Move, Release };
  Action action;
  MouseButton button;
  double x;
  double y;
  // Buttons held during the event (for a move: whether a drag is going on).
  bool leftHeld = false;
  bool anyHeld = false;
};

class PictureView final : public QWidget {
 public:
  explicit PictureView(Picture& picture, QWidget* parent = nullptr);

  // Follows the picture: a new size resizes the view and repaints it all;
  // otherwise only the part the engine changed since the last call repaints.
  void syncWithPicture();

  // Mouse actions on the picture go here, in picture pixels.
  void setMouseHandler(std::function<void(const PictureMouse&)> handler) { mouseHandler_ = std::move(handler); }

  double scale() const { return scale_; }
  // Clamped to 1/16 .. 32; resizes the view and repaints it.
  void setScale(double scale);

  // The picture point (in picture pixels, fractional) under a widget point,
  // and the widget point of a picture point. Picture pixel (x, y) covers
  // widget points from widgetAt(x, y) up to widgetAt(x + 1, y + 1).
  QPointF pictureAt(QPointF widgetPoint) const { return widgetPoint / scale_; }
  QPointF widgetAt(QPointF picturePoint) const { return picturePoint * scale_; }
  // The widget pixels that show any part of a picture rectangle.
  QRect widgetRect(const RectI& pictureRect) const;

  // Shows the selection frame, its dashes moved `step` screen pixels along
  // the outline; repaints only where the frame was and is.
  void showFrame(SelectionFrameDrawing frame, int step);
  void hideFrame() { showFrame({}, frameStep_); }
  bool showsFrame() const { return !frame_.outline.empty(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void forwardMouse(PictureMouse::Action action, QMouseEvent* event);
  QSize scaledSize() const;
  void paintPicture(QPainter& painter, const QRegion& region, const RasterImage& screen);
  void paintFrame(QPainter& painter) const;
  QPointF frameCentre(PointI p) const;  // widget point at a picture pixel's centre
  void updateAroundFrame();

  Picture& picture_;
  std::function<void(const PictureMouse&)> mouseHandler_;
  double scale_ = 1.0;
  QImage scratch_;  // the computed part of a scaled paint, reused
  SelectionFrameDrawing frame_;
  int frameStep_ = 0;
};

}  // namespace zefrin
