/*
 * Builds the Add Noise form in a fixed-size grid and checks it on OK. accept() runs the percentage
 * text through checkNoisePercent. On refusal it shows the message and keeps the dialog open;
 * otherwise it stores the number, clears cancelled_ and closes. reset() brings back Uniform and
 * kNoisePercent's initial whole value and marks the dialog cancelled, so closing without OK leaves
 * cancelled() true.
 */
#include "ui/imaging/add_noise_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <variant>

#include "imaging/image_operation_descriptions.h"
#include "imaging/processing_entries.h"
#include "platform/seams/messenger.h"

namespace zefrin {

AddNoiseDialog::AddNoiseDialog(Messenger& messenger, QWidget* parent) : QDialog(parent), messenger_(messenger) {
  setObjectName(QStringLiteral("addNoiseDialog"));
  setWindowTitle(QStringLiteral("Add Noise"));
  setModal(true);
  auto* grid = new QGridLayout(this);
  // The dialog takes the size of its layout and cannot be resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  uniform_ = new QRadioButton(QStringLiteral("&Uniform"), this);
  random_ = new QRadioButton(QStringLiteral("&Random"), this);
  percent_ = new QLineEdit(this);
  percent_->setObjectName(QStringLiteral("percent"));
  auto* label = new QLabel(QStringLiteral("&Percent:"), this);
  // The label's Alt+P mnemonic moves the focus to the percent box.
  label->setBuddy(percent_);
  grid->addWidget(uniform_, 0, 0, 1, 2);
  grid->addWidget(random_, 1, 0, 1, 2);
  grid->addWidget(label, 2, 0);
  grid->addWidget(percent_, 2, 1);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &AddNoiseDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &AddNoiseDialog::reject);
  grid->addWidget(buttons, 3, 0, 1, 2);
  // The first opening already shows the defaults.
  reset();
}

void AddNoiseDialog::reset() {
  cancelled_ = true;
  uniform_->setChecked(true);
  percentage_ = kNoisePercent.initialWhole();
  percent_->setText(QString::number(percentage_));
  // The percentage is what one usually changes: typing replaces it.
  percent_->setFocus();
  percent_->selectAll();
}

bool AddNoiseDialog::randomNoise() const { return random_->isChecked(); }

void AddNoiseDialog::accept() {
  const auto checked = checkNoisePercent(percent_->text().toStdString());
  // A string in the variant is a refusal message. The box is focused and selected again so the
  // value can be retyped.
  if (const auto* message = std::get_if<std::string>(&checked)) {
    messenger_.information(*message);
    percent_->setFocus();
    percent_->selectAll();
    return;
  }
  // percentage_ changes only on a valid OK.
  percentage_ = std::get<int32_t>(checked);
  cancelled_ = false;
  QDialog::accept();
}

}  // namespace zefrin
