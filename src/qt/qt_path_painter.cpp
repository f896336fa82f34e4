#include "qt/qt_path_painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "shapes/hatch_styles.h"

namespace zefrin {

namespace {

QPainterPath toQt(const PaintPath& path) {
  QPainterPath out;
  out.setFillRule(Qt::WindingFill);
  const QRectF rect(path.rect.x, path.rect.y, path.rect.width, path.rect.height);
  switch (path.kind) {
    case PaintPath::Kind::Rectangle: out.addRect(rect); break;
    case PaintPath::Kind::Ellipse: out.addEllipse(rect); break;
    case PaintPath::Kind::Polygon:
    case PaintPath::Kind::Polyline:
      if (path.points.empty()) break;
      out.moveTo(path.points[0].x, path.points[0].y);
      for (size_t i = 1; i < path.points.size(); ++i) out.lineTo(path.points[i].x, path.points[i].y);
      if (path.kind == PaintPath::Kind::Polygon) out.closeSubpath();
      break;
  }
  return out;
}

bool opaque(const ArgbImage& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
}

// The image's memory as a QImage, no copy (the brush lives only while the
// paint does). Opaque images are marked so, which lets Qt copy instead of blend.
QImage toQt(const ArgbImage& image, bool isOpaque) {
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * 4, isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

QColor toQt(Argb colour) { return QColor::fromRgba(colour.value); }

QBrush linearBrush(const LinearGradientPaint& paint) {
  // The gradient runs over the unit square, which the brush's transform
  // stretches onto the gradient rectangle: the diagonals then keep the
  // rectangle's corners (start colour at one, end colour at the other).
  QPointF from(0, 0), to(0, 1);
  switch (paint.mode) {
    case gradient_mode::kHorizontal: to = QPointF(1, 0); break;
    case gradient_mode::kForwardDiagonal: to = QPointF(1, 1); break;
    case gradient_mode::kBackwardDiagonal:
      from = QPointF(1, 0);
      to = QPointF(0, 1);
      break;
    default: break;
  }
  QLinearGradient gradient(from, to);
  gradient.setSpread(QGradient::ReflectSpread);
  gradient.setColorAt(0, toQt(paint.start));
  gradient.setColorAt(1, toQt(paint.end));
  QBrush brush(gradient);
  // A rectangle without extent would make the transform singular.
  const double w = std::max(std::abs(paint.rect.width), 1e-3) * (paint.rect.width < 0 ? -1 : 1);
  const double h = std::max(std::abs(paint.rect.height), 1e-3) * (paint.rect.height < 0 ? -1 : 1);
  brush.setTransform(QTransform(w, 0, 0, h, paint.rect.x, paint.rect.y));
  return brush;
}

QBrush toBrush(const Paint& paint) {
  if (const auto* solid = std::get_if<SolidPaint>(&paint)) return QBrush(toQt(solid->colour));
  if (const auto* hatch = std::get_if<HatchPaint>(&paint)) {
    // The tile is small: a copy the brush owns.
    const ArgbImage tile = hatchTile(hatch->style, hatch->foreground, hatch->background);
    return QBrush(toQt(tile, opaque(tile)).copy());
  }
  if (const auto* texture = std::get_if<TexturePaint>(&paint)) {
    return QBrush(toQt(texture->image, opaque(texture->image)));
  }
  if (const auto* gradient = std::get_if<PathGradientPaint>(&paint)) {
    const bool isOpaque = gradient->centreColour.alpha() == 255 && gradient->surroundColour.alpha() == 255;
    QBrush brush(toQt(gradient->image, isOpaque));
    brush.setTransform(QTransform::fromTranslate(gradient->origin.x, gradient->origin.y));
    return brush;
  }
  return linearBrush(std::get<LinearGradientPaint>(paint));
}

bool paintsNothing(const Paint& paint) {
  const auto* gradient = std::get_if<PathGradientPaint>(&paint);
  return gradient && gradient->image.empty();
}

QImage wrap(RasterImage& raster) {
  return QImage(reinterpret_cast<uchar*>(raster.data()), raster.width(), raster.height(),
                static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32);
}

// Cut to the picture while still in floating point: a path of hostile
// coordinates reaches far beyond what whole numbers can hold.
RectI changedArea(const QPainterPath& path, double margin, const Picture& picture) {
  const QRectF box =
      path.boundingRect().adjusted(-margin, -margin, margin, margin) & QRectF(0, 0, picture.width(), picture.height());
  if (box.isEmpty()) return RectI{};
  const QRect r = box.toAlignedRect();
  return RectI{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

void QtPathPainter::fill(Picture& picture, const PaintPath& path, const Paint& paint) {
  if (picture.width() <= 0 || picture.height() <= 0 || paintsNothing(paint)) return;
  const QPainterPath qtPath = toQt(path);
  picture.changePersistentRaster([&](RasterImage& raster) {
    QImage image = wrap(raster);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toBrush(paint));
    painter.drawPath(qtPath);
    painter.end();  // every pixel is written before the change is noted
    return changedArea(qtPath, 1, picture);
  });
}

void QtPathPainter::stroke(Picture& picture, const PaintPath& path, const Paint& paint, double width) {
  if (picture.width() <= 0 || picture.height() <= 0 || paintsNothing(paint)) return;
  const QPainterPath qtPath = toQt(path);
  picture.changePersistentRaster([&](RasterImage& raster) {
    QImage image = wrap(raster);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A path gradient shows only inside the outline it was made for.
    if (const auto* gradient = std::get_if<PathGradientPaint>(&paint)) {
      painter.setClipPath(toQt(gradient->area));
    }
    painter.setPen(QPen(toBrush(paint), std::max(width, 0.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(qtPath);
    painter.end();  // every pixel is written before the change is noted
    return changedArea(qtPath, width / 2 + 2, picture);
  });
}

}  // namespace zefrin
