#include "ui/program_icon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace zefrin {

namespace {

QPixmap drawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size / 64.0;  // drawn on a 64 x 64 grid
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x2a, 0x44));
  p.drawRoundedRect(QRectF(2 * s, 2 * s, 60 * s, 60 * s), 10 * s, 10 * s);
  // Lines from the left side to the bottom side: point i of one joins point
  // i of the other, which bends the envelope into a curve.
  constexpr int kLines = 9;
  for (int i = 0; i <= kLines; ++i) {
    const qreal t = static_cast<qreal>(i) / kLines;
    QColor colour = QColor::fromHsvF(static_cast<float>(0.55 - 0.5 * t), 0.75f, 1.0f);
    p.setPen(QPen(colour, std::max(1.0, 2.2 * s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12 * s, (12 + 40 * t) * s), QPointF((12 + 40 * t) * s, 52 * s));
    p.drawLine(QPointF((12 + 40 * t) * s, 12 * s), QPointF(52 * s, (12 + 40 * t) * s));
  }
  return pixmap;
}

}  // namespace

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(drawIcon(size));
  return icon;
}

}  // namespace zefrin
