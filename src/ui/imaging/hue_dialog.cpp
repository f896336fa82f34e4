/*
 * HueStrip paints one colour per pixel column and reports a picked hue through its huePicked
 * callback. HueDialog sets that callback to setHue, which stores the hue and colours the swatch.
 * reset restores kColouriseHue's initial hue and marks the dialog cancelled; accept clears that
 * mark.
 */
#include "ui/imaging/hue_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "imaging/hls.h"

namespace zefrin {

HueStrip::HueStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hueStrip"));
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::CrossCursor);
}

QColor HueStrip::colourOf(float hue) {
  int32_t red = 0, green = 0, blue = 0;
  rgbFromHls(hue, 1.0f, 0.5f, red, green, blue);
  // The components from rgbFromHls are clamped into 0..255 before QColor is built from them.
  return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

void HueStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // One column one pixel wide per k, each in the colour of hueAt(k), from the lowest hue at the
  // left.
  for (int k = 0; k < kWidth; ++k) painter.fillRect(k, 0, 1, height(), colourOf(hueAt(k)));
}

void HueStrip::pickAt(QPoint point) {
  // Points on the strip's border or outside it pick nothing.
  if (point.x() <= 0 || point.y() <= 0 || point.x() >= width() || point.y() >= height()) return;
  if (huePicked) huePicked(hueAt(point.x()));
}

void HueStrip::mousePressEvent(QMouseEvent* event) {
  // A left press picks at once, without waiting for a drag.
  if (event->button() == Qt::LeftButton) pickAt(event->position().toPoint());
}

void HueStrip::mouseMoveEvent(QMouseEvent* event) {
  // buttons() holds the buttons held during the move, so a left-button drag keeps picking.
  if (event->buttons() & Qt::LeftButton) pickAt(event->position().toPoint());
}

HueDialog::HueDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("hueDialog"));
  setWindowTitle(QStringLiteral("Choose Hue:"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(new QLabel(QStringLiteral("Click on the saturated hue box below to choose the color:"), this));
  strip_ = new HueStrip(this);
  // Every pick on the strip goes straight to setHue, updating hue_ and the swatch together.
  strip_->huePicked = [this](float hue) { setHue(hue); };
  layout->addWidget(strip_);
  auto* selected = new QHBoxLayout;
  selected->addWidget(new QLabel(QStringLiteral("Selected:"), this));
  swatch_ = new QLabel(this);
  swatch_->setObjectName(QStringLiteral("swatch"));
  swatch_->setFixedSize(48, 24);
  // The swatch fills its background, so the Window colour that setHue sets is drawn.
  swatch_->setAutoFillBackground(true);
  swatch_->setFrameShape(QFrame::Box);
  selected->addWidget(swatch_);
  selected->addStretch();
  layout->addLayout(selected);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &HueDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &HueDialog::reject);
  layout->addWidget(buttons);
  // Starts from the default hue, in the cancelled state.
  reset();
}

void HueDialog::reset() {
  cancelled_ = true;
  setHue(static_cast<float>(kColouriseHue.initial));
}

void HueDialog::setHue(float hue) {
  hue_ = hue;
  QPalette palette = swatch_->palette();
  palette.setColor(QPalette::Window, HueStrip::colourOf(hue));
  swatch_->setPalette(palette);
}

void HueDialog::accept() {
  cancelled_ = false;
  QDialog::accept();
}

}  // namespace zefrin
