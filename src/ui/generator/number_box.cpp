/*
 * Turns a dialog box's text into a number and gives the spin box its stepping: no typed text is
 * ever rejected, and only number() and integer() read it. A step reads the current rounded
 * integer, moves it within the box's range and writes it back as text.
 */
#include "ui/generator/number_box.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "platform/numbers.h"

namespace zefrin {

double dialogNumber(const QString& text) {
  QString plain = text;
  const QString separator = QLocale().decimalPoint();
  // Only the locale's own separator is swapped, so under a comma locale "0,75" becomes "0.75"
  // before the leading-number rule reads it.
  if (separator != QStringLiteral(".")) plain.replace(separator, QStringLiteral("."));
  return leadingNumber(plain.toStdString());
}

int32_t dialogInteger(const QString& text) { return roundHalfEven(dialogNumber(text)); }

NumberBox::NumberBox(int32_t minimum, int32_t maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setKeyboardTracking(true);
  setAccelerated(true);
}

double NumberBox::number() const { return dialogNumber(text()); }

int32_t NumberBox::integer() const { return dialogInteger(text()); }

void NumberBox::setInteger(int32_t value) { lineEdit()->setText(QString::number(value)); }

void NumberBox::whenChanged(std::function<void()> changed) {
  connect(lineEdit(), &QLineEdit::textChanged, this, [changed = std::move(changed)] { changed(); });
}

void NumberBox::stepBy(int steps) {
  // Widened to 64 bits so the sum cannot overflow before the clamp; with maximum 1000000, text
  // "999999" stepped by 5 gives 1000000.
  const int64_t next = std::clamp<int64_t>(int64_t{integer()} + steps, minimum_, maximum_);
  setInteger(static_cast<int32_t>(next));
  // The new text is selected, so typing next replaces the stepped value.
  lineEdit()->selectAll();
}

// Every text is acceptable, so the box keeps even "12abc" as typed.
QValidator::State NumberBox::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
  const int32_t value = integer();
  StepEnabled enabled = StepNone;
  // Arrows are offered only while the rounded value lies strictly inside the range: text "0" in a
  // box with minimum 1 enables up but not down.
  if (value < maximum_) enabled |= StepUpEnabled;
  if (value > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

}  // namespace zefrin
