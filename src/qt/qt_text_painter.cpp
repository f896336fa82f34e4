/*
 * Draws, strokes, measures and clip-fills text with Qt's font engine directly in a RasterImage's
 * memory. Every drawing call wraps the raster's pixels in a QImage without copying and paints into
 * it through a QPainter. Measurement uses a shared 1×1 image with the same 96 dpi, so measured
 * sizes agree with drawn ones. Every call treats `at` as the top-left of the line and moves down
 * by the font's ascent to reach the baseline. In a program without a window, ensureFontEngine must
 * run before any font is made.
 */
#include "qt/qt_text_painter.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/numbers.h"

namespace zefrin {

namespace {

// Turns point sizes into pixel sizes in qtFont.
constexpr int kDotsPerInch = 96;
// 96 dots per inch in the unit QImage keeps.
constexpr int kDotsPerMeter = 3780;

// The length is passed explicitly, so the view need not be null-terminated and is read as UTF-8.
QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The three-component QColor is fully opaque.
QColor qtColour(Colour colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }

// The raster's memory as a QImage: no copy, drawing lands in the raster.
QImage wrap(RasterImage& raster) {
  // Rows follow one another without padding, each pixel 4 bytes, so the stride is width * 4. With
  // RGB32, Qt treats the top byte as opaque.
  QImage image(reinterpret_cast<uchar*>(raster.data()), raster.width(), raster.height(),
               static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  return image;
}

// Measures as drawing onto a 96-dpi picture does.
QFontMetricsF metricsFor(const QFont& font) {
  // Built once, on first use, and shared by every measurement after that.
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
  }();
  return QFontMetricsF(font, &device);
}

QPainterPath letterOutlines(const QFont& font, std::string_view text, PointI at) {
  QPainterPath path;
  // addText puts the baseline at the given point. Adding the ascent makes `at` the top of the
  // text, as draw does.
  path.addText(QPointF(at.x, at.y + metricsFor(font).ascent()), font, qtText(text));
  return path;
}

void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
}

}  // namespace

void ensureFontEngine() {
  // If any application object already exists, nothing is made.
  if (QGuiApplication::instance()) return;
  // Static because the application object keeps referring to argc and argv for as long as it
  // lives.
  static int argc = 1;
  static char name[] = "zefrin";
  static char* argv[] = {name, nullptr};
  // A platform the user has already chosen is left alone.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives as long as the process: fonts and images made with it may outlive any scope.
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

QFont qtFont(const TextFont& font) {
  // For the pixel size set below: 12 pt gives 12 * 96 / 72 = 16 px and 10.5 pt gives 14 px. Any
  // size that rounds below 1 becomes 1 px.
  QFont result(QString::fromStdString(font.family));
  // fontconfig resolves a family the system lacks: a metric-compatible face
  // where it knows one ("Arial" -> Liberation Sans), else the sans-serif face.
  result.setStyleHint(QFont::SansSerif);
  // Point sizes are taken at the picture's 96 dpi.
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize * kDotsPerInch / 72.0))));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strikeOut);
  return result;
}

TextSize QtTextPainter::measure(const TextFont& font, std::string_view text) {
  const QFontMetricsF metrics = metricsFor(qtFont(font));
  // The width is the pen advance of the whole string, not its ink box. Both values are rounded to
  // whole pixels.
  return TextSize{roundHalfEven(metrics.horizontalAdvance(qtText(text))), roundHalfEven(metrics.height())};
}

void QtTextPainter::draw(RasterImage& target, const TextFont& font, std::string_view text, PointI at, Colour colour) {
  // An empty raster has no memory to wrap, so nothing is drawn.
  if (target.empty()) return;
  QImage image = wrap(target);
  // The painter ends at the close of scope, before the wrapping QImage goes, so every stroke lands
  // in the raster.
  QPainter painter(&image);
  prepare(painter);
  const QFont qt = qtFont(font);
  painter.setFont(qt);
  painter.setPen(qtColour(colour));
  painter.drawText(QPointF(at.x, at.y + metricsFor(qt).ascent()), qtText(text));
}

void QtTextPainter::strokeOutline(RasterImage& target, const TextFont& font, std::string_view text, PointI at,
                                  Colour colour, int32_t penWidth) {
  if (target.empty()) return;
  QImage image = wrap(target);
  QPainter painter(&image);
  prepare(painter);
  // The pen is centred on the letter outlines, so half of penWidth falls outside the letters.
  painter.strokePath(letterOutlines(qtFont(font), text, at),
                     QPen(qtColour(colour), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Covers the outlines alone, without any stroke width.
RectI QtTextPainter::outlineBounds(const TextFont& font, std::string_view text, PointI at) {
  const QRectF box = letterOutlines(qtFont(font), text, at).boundingRect();
  if (box.isEmpty()) return RectI{};
  // floor and ceil take in every pixel the outline touches. For example, left 3.2 becomes 3 and
  // right 7.1 becomes 8 (exclusive).
  return RectI{static_cast<int32_t>(std::floor(box.left())), static_cast<int32_t>(std::floor(box.top())),
               static_cast<int32_t>(std::ceil(box.right())), static_cast<int32_t>(std::ceil(box.bottom()))};
}

void QtTextPainter::fillLetters(RasterImage& target, const TextFont& font, std::string_view text, PointI at,
                                const RasterImage& fill, const RectI& box) {
  if (target.empty() || fill.empty()) return;
  QImage image = wrap(target);
  // Read-only view of the fill's pixels, with the same unpadded 4-byte layout as wrap.
  const QImage source(reinterpret_cast<const uchar*>(fill.data()), fill.width(), fill.height(),
                      static_cast<qsizetype>(fill.width()) * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  prepare(painter);
  // Only pixels inside the letter shapes change. The fill is scaled to `box` and shows through the
  // letters.
  painter.setClipPath(letterOutlines(qtFont(font), text, at));
  painter.drawImage(QRectF(box.left, box.top, box.width(), box.height()), source);
}

}  // namespace zefrin
