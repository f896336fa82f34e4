/*
 * A modal dialog that asks for an effect amount from 0 to 250 on a horizontal scroll bar, starting
 * at 50, with a label under it that echoes the value followed by " %". A caller runs ask(), which
 * blocks until OK or Cancel, and after true reads amount(), the bar's position when the dialog
 * closed.
 */
#include "app/alpha_blend_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zefrin {

AlphaBlendDialog::AlphaBlendDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("alphaBlendDialog"));
  setWindowTitle(QStringLiteral("Alfa Blend"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Set percenet of effect"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  bar_ = new QScrollBar(Qt::Horizontal);
  bar_->setObjectName(QStringLiteral("amount"));
  bar_->setRange(0, 250);
  bar_->setMinimumWidth(240);
  value_ = new QLabel;
  value_->setObjectName(QStringLiteral("amountLabel"));
  layout->addWidget(bar_);
  layout->addWidget(value_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(bar_, &QScrollBar::valueChanged, this,
          [this](int value) { value_->setText(QString::number(value) + QStringLiteral(" %")); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Set after the connection so the label is filled at once: the bar starts at 0, so moving it to
  // 50 emits valueChanged and the label reads "50 %".
  bar_->setValue(50);
}

int32_t AlphaBlendDialog::amount() const { return bar_->value(); }

bool AlphaBlendDialog::ask() {
  return exec() == QDialog::Accepted;  // closing the window counts as Cancel
}

}  // namespace zefrin
