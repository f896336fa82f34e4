// A number box with spin buttons that keeps whatever the user types: the
// text is read only when the dialog needs the number, with the leading-number
// rule, so "12abc" reads 12 and "abc" reads 0 as in every other dialog box.
// The locale's decimal comma is read like a point, so "0,75" and "0.75" give
// the same value under a German locale.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>
#include <functional>

namespace zefrin {

class NumberBox final : public QAbstractSpinBox {
 public:
  NumberBox(int32_t minimum, int32_t maximum, QWidget* parent = nullptr);

  double number() const;
  int32_t integer() const;  // rounded, halves to even
  void setInteger(int32_t value);
  // Called on every change of the text, typed or stepped.
  void whenChanged(std::function<void()> changed);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int32_t minimum_;
  int32_t maximum_;
};

// A dialog box's text as a number: the leading-number rule, with the
// locale's decimal separator read as a point.
double dialogNumber(const QString& text);
int32_t dialogInteger(const QString& text);

}  // namespace zefrin
