/*
 * Asks for a new width and height for an image of a known size. In Free mode the sides are typed,
 * one setting the other when "Keep proportions" is checked. In Percent mode the sides become
 * read-only and are filled from the percent through sizeForPercent. settingBox_ marks the dialog's
 * own writes so the textChanged handlers skip them. setSize is called before each opening; accept
 * checks the entries and stores width_ and height_.
 */
#include "ui/imaging/new_size_dialog.h"

#include <QCheckBox>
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

NewSizeDialog::NewSizeDialog(Messenger& messenger, QWidget* parent) : QDialog(parent), messenger_(messenger) {
  setObjectName(QStringLiteral("newSizeDialog"));
  setWindowTitle(QStringLiteral("Choose New Size"));
  setModal(true);
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto box = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // Each box takes at most nine characters.
    edit->setMaxLength(9);
    return edit;
  };
  widthBox_ = box("width");
  heightBox_ = box("height");
  percentBox_ = box("percent");
  currentWidth_ = new QLabel(this);
  currentHeight_ = new QLabel(this);
  auto* widthLabel = new QLabel(QStringLiteral("&Width:"), this);
  widthLabel->setBuddy(widthBox_);
  auto* heightLabel = new QLabel(QStringLiteral("&Height"), this);
  heightLabel->setBuddy(heightBox_);
  grid->addWidget(widthLabel, 0, 0);
  grid->addWidget(currentWidth_, 0, 1);
  grid->addWidget(widthBox_, 0, 2);
  grid->addWidget(heightLabel, 1, 0);
  grid->addWidget(currentHeight_, 1, 1);
  grid->addWidget(heightBox_, 1, 2);
  freeOption_ = new QRadioButton(QStringLiteral("&Free"), this);
  percentOption_ = new QRadioButton(QStringLiteral("&Percent"), this);
  keep_ = new QCheckBox(QStringLiteral("&Keep proportions"), this);
  auto* percentLabel = new QLabel(QStringLiteral("Percent:"), this);
  percentLabel->setBuddy(percentBox_);
  grid->addWidget(freeOption_, 2, 0);
  grid->addWidget(keep_, 2, 1, 1, 2);
  grid->addWidget(percentOption_, 3, 0);
  grid->addWidget(percentLabel, 3, 1);
  grid->addWidget(percentBox_, 3, 2);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &NewSizeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &NewSizeDialog::reject);
  grid->addWidget(buttons, 4, 0, 1, 3);

  // Opens in Free mode with the percent box at kNewSizePercent's initial value.
  freeOption_->setChecked(true);
  percentBox_->setText(QString::number(kNewSizePercent.initialWhole()));
  // toggled fires both when Free is checked and when it is unchecked, so switching either way
  // updates the boxes.
  connect(freeOption_, &QRadioButton::toggled, this, [this] { modeChanged(); });
  connect(widthBox_, &QLineEdit::textChanged, this, [this] { widthEdited(); });
  connect(heightBox_, &QLineEdit::textChanged, this, [this] { heightEdited(); });
  connect(percentBox_, &QLineEdit::textChanged, this, [this] { percentEdited(); });
  // Applies the read-only states for the starting mode.
  modeChanged();
}

void NewSizeDialog::setSize(int32_t width, int32_t height) {
  // Each opening starts cancelled, until accept succeeds.
  cancelled_ = true;
  oldWidth_ = width;
  oldHeight_ = height;
  currentWidth_->setText(QString::number(width));
  currentHeight_->setText(QString::number(height));
  // Set so the proportional handlers do not rewrite the other side while both sides are filled.
  settingBox_ = true;
  widthBox_->setText(QString::number(width));
  heightBox_->setText(QString::number(height));
  settingBox_ = false;
  // In Percent mode the sides are recomputed from the percent for the new size.
  if (percentOption_->isChecked()) percentEdited();
}

void NewSizeDialog::modeChanged() {
  const bool free = freeOption_->isChecked();
  widthBox_->setReadOnly(!free);
  heightBox_->setReadOnly(!free);
  keep_->setEnabled(free);
  percentBox_->setReadOnly(free);
  // Entering Percent mode fills the sides from the percent straight away.
  if (!free) percentEdited();
}

// With "Keep proportions" a typed side sets the other; the other's change
// does not come back.
void NewSizeDialog::widthEdited() {
  // Skips the dialog's own writes, and acts only in Free mode with proportions kept.
  if (settingBox_ || !keep_->isChecked() || !freeOption_->isChecked()) return;
  const auto typed = wholeNumber(widthBox_->text().toStdString());
  // Text that is not a whole number leaves the other side as it is.
  if (!typed) return;
  settingBox_ = true;
  heightBox_->setText(QString::number(proportionalSide(*typed, oldWidth_, oldHeight_)));
  settingBox_ = false;
}

void NewSizeDialog::heightEdited() {
  if (settingBox_ || !keep_->isChecked() || !freeOption_->isChecked()) return;
  const auto typed = wholeNumber(heightBox_->text().toStdString());
  if (!typed) return;
  settingBox_ = true;
  widthBox_->setText(QString::number(proportionalSide(*typed, oldHeight_, oldWidth_)));
  settingBox_ = false;
}

void NewSizeDialog::percentEdited() {
  // In Free mode the percent box does not drive the sides.
  if (freeOption_->isChecked()) return;
  const auto percent = wholeNumber(percentBox_->text().toStdString());
  // An unreadable percent leaves the sides as they were.
  if (!percent) return;
  const NewSize size = sizeForPercent(oldWidth_, oldHeight_, *percent);
  settingBox_ = true;
  widthBox_->setText(QString::number(size.width));
  heightBox_->setText(QString::number(size.height));
  settingBox_ = false;
}

void NewSizeDialog::accept() {
  // In Percent mode the percent is checked first, and its message and focus come before any check
  // of the sides.
  if (percentOption_->isChecked()) {
    const auto percent = checkResizePercent(percentBox_->text().toStdString());
    if (const auto* message = std::get_if<std::string>(&percent)) {
      messenger_.information(*message);
      percentBox_->setFocus();
      return;
    }
  }
  const auto size = checkNewSize(widthBox_->text().toStdString(), heightBox_->text().toStdString());
  if (const auto* message = std::get_if<std::string>(&size)) {
    messenger_.information(*message);
    // Any side error puts the focus on the width box.
    widthBox_->setFocus();
    return;
  }
  width_ = std::get<NewSize>(size).width;
  height_ = std::get<NewSize>(size).height;
  cancelled_ = false;
  QDialog::accept();
}

}  // namespace zefrin
