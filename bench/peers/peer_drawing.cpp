/*
 * Builds six drawing tools over one shared Scene and returns them in a fixed order: Zefrin's
 * Picture pen, Zefrin's smooth segment drawing, cairo aliased, cairo anti-aliased, OpenCV
 * polylines and QPainter. Every tool keeps a reference to the Scene, so the scene must outlive the
 * tools, and each owns a kSceneWidth x kSceneHeight canvas. The two Zefrin tools replay
 * scene.lines point by point, where a negative colour means pen-up, while the peers draw
 * scene.polylines with one colour per polyline. A caller clears, then draws with a width, then
 * reads pixels() with stride() counted in pixels per row.
 */
#include "peer_drawing.h"

#include <cairo.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "raster/picture.h"
#include "raster/smooth_line.h"

namespace zefrin::peers {
namespace {

// The lines replayed segment by segment into a Picture, the way the run
// loop draws them: a pen-up point moves, every other point draws to the next.
class ZefrinPicture final : public DrawingTool {
 public:
  // The Picture takes the background colour directly, while clear() converts it with
  // pixelFromColour.
  explicit ZefrinPicture(const Scene& scene) : scene_(scene), picture_(kSceneWidth, kSceneHeight, scene.background) {}
  std::string name() const override { return "Zefrin Picture (lineTo)"; }
  bool isZefrin() const override { return true; }
  void clear() override { picture_.persistentRaster().fill(pixelFromColour(scene_.background)); }
  // Point i's colour decides the step to point i + 1: negative moves the pen, otherwise it sets
  // the colour and draws. Colours {5, -1, 7} on four points draw 0 to 1 in 5, move to 2 and draw 2
  // to 3 in 7; points[0] is read first, so each line needs at least one point.
  void draw(int32_t width) override {
    picture_.state().penWidth = width;
    for (const DrawnLine& line : scene_.lines) {
      picture_.moveTo(line.points[0].x, line.points[0].y);
      for (size_t i = 0; i + 1 < line.points.size(); ++i) {
        const LinePoint& next = line.points[i + 1];
        if (line.points[i].colour < 0) {
          picture_.moveTo(next.x, next.y);
        } else {
          picture_.state().penColour = line.points[i].colour;
          picture_.lineTo(next.x, next.y);
        }
      }
    }
  }
  const uint32_t* pixels() const override { return picture_.persistentRaster().data(); }
  // Stride equals the width, so rows are read as unpadded.
  int32_t stride() const override { return kSceneWidth; }

 private:
  const Scene& scene_;
  Picture picture_;
};

// The same lines drawn smooth, as the run loop draws them with View > Smooth
// Lines: each segment's band blended over the picture, with round ends and
// joins for wide pens. Set beside cairo's anti-aliased lines.
class ZefrinSmooth final : public DrawingTool {
 public:
  explicit ZefrinSmooth(const Scene& scene)
      : scene_(scene), raster_(kSceneWidth, kSceneHeight, pixelFromColour(scene.background)) {}
  std::string name() const override { return "Zefrin, smooth"; }
  bool isZefrin() const override { return true; }
  void clear() override { raster_.fill(pixelFromColour(scene_.background)); }
  void draw(int32_t width) override {
    for (const DrawnLine& line : scene_.lines) {
      // The last argument to the segment call is true only for the first segment after a line's
      // start or a pen-up, and false for segments that continue a drawn run.
      bool penDown = false;
      for (size_t i = 0; i + 1 < line.points.size(); ++i) {
        const LinePoint& point = line.points[i];
        const LinePoint& next = line.points[i + 1];
        if (point.colour < 0) {
          penDown = false;
          continue;
        }
        // The segment takes the colour of its starting point, as in ZefrinPicture.
        drawSmoothPolylineSegment(raster_, {point.x, point.y}, {next.x, next.y}, pixelFromColour(point.colour), width,
                                  !penDown);
        penDown = true;
      }
    }
  }
  const uint32_t* pixels() const override { return raster_.data(); }
  int32_t stride() const override { return kSceneWidth; }

 private:
  const Scene& scene_;
  RasterImage raster_;
};

// cairo on an ARGB32 image surface: one stroke per polyline, round caps and
// joins, coordinates on pixel centres so a 1-pixel line covers whole pixels.
class Cairo final : public DrawingTool {
 public:
  // The surface is made here and destroyed in the destructor; copying is deleted so no two objects
  // destroy the same surface.
  Cairo(const Scene& scene, bool antialias)
      : scene_(scene),
        antialias_(antialias),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSceneWidth, kSceneHeight)) {}
  ~Cairo() override { cairo_surface_destroy(surface_); }
  Cairo(const Cairo&) = delete;
  Cairo& operator=(const Cairo&) = delete;

  std::string name() const override { return antialias_ ? "cairo, anti-aliased" : "cairo, aliased"; }
  void clear() override {
    // cairo requires a flush before its pixel data is written directly and mark_dirty afterwards,
    // so it does not keep stale cached content.
    cairo_surface_flush(surface_);
    uint32_t* first = mutablePixels();
    // Fills stride * height pixels, because cairo's row stride can exceed the width.
    std::fill(first, first + static_cast<size_t>(stride()) * kSceneHeight, pixelFromColour(scene_.background));
    cairo_surface_mark_dirty(surface_);
  }
  void draw(int32_t width) override {
    cairo_t* cr = cairo_create(surface_);
    // The aliased tool switches cairo's anti-aliasing off entirely.
    cairo_set_antialias(cr, antialias_ ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Polyline& polyline : scene_.polylines) {
      // cairo takes colour components from 0 to 1, so each 0 to 255 channel is divided by 255.
      cairo_set_source_rgb(cr, redOf(polyline.colour) / 255.0, greenOf(polyline.colour) / 255.0,
                           blueOf(polyline.colour) / 255.0);
      cairo_move_to(cr, polyline.points[0].x + 0.5, polyline.points[0].y + 0.5);
      for (size_t i = 1; i < polyline.points.size(); ++i) {
        cairo_line_to(cr, polyline.points[i].x + 0.5, polyline.points[i].y + 0.5);
      }
      // One stroke per polyline, so its inner corners are drawn as round joins of one path.
      cairo_stroke(cr);
    }
    cairo_destroy(cr);
    // Flushes so pixels() reads the finished drawing.
    cairo_surface_flush(surface_);
  }
  const uint32_t* pixels() const override {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
  }
  // cairo's stride is in bytes; dividing by 4 gives pixels per row.
  int32_t stride() const override { return cairo_image_surface_get_stride(surface_) / 4; }

 private:
  uint32_t* mutablePixels() { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_)); }

  const Scene& scene_;
  bool antialias_;
  cairo_surface_t* surface_;
};

// OpenCV: cv::polylines with 8-connected lines into a 4-channel BGRA Mat
// (its bytes are those of a 0xAARRGGBB pixel on this machine).
class OpenCv final : public DrawingTool {
 public:
  // The Mat is rows by columns, height first; the points are converted once here so draw() times
  // only the drawing.
  explicit OpenCv(const Scene& scene) : scene_(scene), canvas_(kSceneHeight, kSceneWidth, CV_8UC4) {
    for (const Polyline& polyline : scene.polylines) {
      std::vector<cv::Point>& points = points_.emplace_back();
      for (const PointI& p : polyline.points) points.emplace_back(p.x, p.y);
    }
  }
  std::string name() const override { return "OpenCV polylines (LINE_8)"; }
  void clear() override {
    const Colour c = scene_.background;
    // Scalar channels go in B, G, R, A order, with full alpha.
    canvas_.setTo(cv::Scalar(blueOf(c), greenOf(c), redOf(c), 255));
  }
  void draw(int32_t width) override {
    for (size_t k = 0; k < points_.size(); ++k) {
      const Colour c = scene_.polylines[k].colour;
      const cv::Point* first = points_[k].data();
      const int count = static_cast<int>(points_[k].size());
      // One open polyline per call (the false), at the given width with 8-connected lines.
      cv::polylines(canvas_, &first, &count, 1, false, cv::Scalar(blueOf(c), greenOf(c), redOf(c), 255), width,
                    cv::LINE_8);
    }
  }
  const uint32_t* pixels() const override { return reinterpret_cast<const uint32_t*>(canvas_.data); }
  // step[0] is bytes per row, divided by 4 for pixels.
  int32_t stride() const override { return static_cast<int32_t>(canvas_.step[0] / 4); }

 private:
  const Scene& scene_;
  cv::Mat canvas_;
  std::vector<std::vector<cv::Point>> points_;
};

// QPainter on an RGB32 QImage, no anti-aliasing, round caps and joins.
class QtPainter final : public DrawingTool {
 public:
  // Points are converted to QPoint lists once, outside the timed draw.
  explicit QtPainter(const Scene& scene) : scene_(scene), canvas_(kSceneWidth, kSceneHeight, QImage::Format_RGB32) {
    for (const Polyline& polyline : scene.polylines) {
      QList<QPoint>& points = points_.emplace_back();
      for (const PointI& p : polyline.points) points.append(QPoint(p.x, p.y));
    }
  }
  std::string name() const override { return "QPainter (reference)"; }
  void clear() override { canvas_.fill(pixelFromColour(scene_.background)); }
  void draw(int32_t width) override {
    QPainter painter(&canvas_);
    // One pen for the whole drawing; only its colour changes per polyline before it is set again.
    QPen pen(QColor(0, 0, 0), width, ::Qt::SolidLine, ::Qt::RoundCap, ::Qt::RoundJoin);
    for (size_t k = 0; k < points_.size(); ++k) {
      const Colour c = scene_.polylines[k].colour;
      pen.setColor(QColor(redOf(c), greenOf(c), blueOf(c)));
      painter.setPen(pen);
      painter.drawPolyline(points_[k].constData(), static_cast<int>(points_[k].size()));
    }
  }
  const uint32_t* pixels() const override { return reinterpret_cast<const uint32_t*>(canvas_.constBits()); }
  int32_t stride() const override { return static_cast<int32_t>(canvas_.bytesPerLine() / 4); }

 private:
  const Scene& scene_;
  QImage canvas_;
  std::vector<QList<QPoint>> points_;
};

}  // namespace

// The tools are returned in a fixed order, Zefrin's exact Picture drawing first; the caller owns
// them.
std::vector<std::unique_ptr<DrawingTool>> makeDrawingTools(const Scene& scene) {
  std::vector<std::unique_ptr<DrawingTool>> tools;
  tools.push_back(std::make_unique<ZefrinPicture>(scene));
  tools.push_back(std::make_unique<ZefrinSmooth>(scene));
  tools.push_back(std::make_unique<Cairo>(scene, false));
  tools.push_back(std::make_unique<Cairo>(scene, true));
  tools.push_back(std::make_unique<OpenCv>(scene));
  tools.push_back(std::make_unique<QtPainter>(scene));
  return tools;
}

}  // namespace zefrin::peers
