/*
 * Builds the zoom dialog as a bold heading, one radio button per entry of kZoomPercents, and OK
 * and Cancel wired to accept and reject. prepare then enables the levels a picture's size allows
 * and moves the check down when needed, and selectedPercent reads the result back.
 */
#include "ui/zoom_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/zoom_choices.h"

namespace zefrin {

ZoomDialog::ZoomDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("zoomDialog"));
  setWindowTitle(QStringLiteral("Form1"));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Zoom"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  for (size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new QRadioButton(QString::number(kZoomPercents[i]) + "%", this);
    // Until prepare runs, only 100% can be picked.
    options_[i]->setEnabled(i == 0);
    layout->addWidget(options_[i]);
  }
  options_[0]->setChecked(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void ZoomDialog::prepare(int32_t width, int32_t height) {
  int32_t selected = 0;
  for (size_t i = 0; i < options_.size(); ++i) {
    // If no button is checked, the choice stays at index 0 (100%).
    if (options_[i]->isChecked()) selected = static_cast<int32_t>(i);
  }
  const int32_t largest = largestZoomIndex(width, height);
  for (size_t i = 0; i < options_.size(); ++i) options_[i]->setEnabled(static_cast<int32_t>(i) <= largest);
  // The buttons share a parent, so Qt makes them auto-exclusive and checking the clamped level
  // unchecks a disabled one. For example, 800% chosen and then a 300 x 200 picture moves the check
  // to 200%.
  options_[static_cast<size_t>(zoomIndexAfterShow(selected, width, height))]->setChecked(true);
}

int32_t ZoomDialog::selectedPercent() const {
  for (size_t i = 0; i < options_.size(); ++i) {
    if (options_[i]->isChecked()) return kZoomPercents[i];
  }
  return 100;
}

}  // namespace zefrin
