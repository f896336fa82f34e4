/*
 * Builds the modal alpha-blend dialog: a bold title, a horizontal bar from 0 to 250, a label
 * echoing the bar's value, and OK and Cancel buttons. The bar's value is the blend amount that
 * amount() reads, and ask() runs the dialog and reports whether it was accepted.
 */
#include "ui/alpha_blend_dialog.h"

#include <QDialogButtonBox>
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
  auto* buttons = new QDialogButtonBox;
  // OK is the default button, so Enter accepts.
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  // This is connected before the value is set at the end of the constructor. Moving the bar from 0
  // to 50 then emits valueChanged, so the label reads "50 %" from the start instead of staying
  // empty.
  connect(bar_, &QScrollBar::valueChanged, this,
          [this](int value) { value_->setText(QString::number(value) + QStringLiteral(" %")); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bar_->setValue(50);
}

int32_t AlphaBlendDialog::amount() const { return bar_->value(); }

bool AlphaBlendDialog::ask() {
  return exec() == QDialog::Accepted;  // closing the window counts as Cancel
}

}  // namespace zefrin
