// The alpha-blend dialog "Alfa Blend": the strength of the blend, 0 to 250
// on a scroll bar with its value shown, OK and Cancel. Made once and hidden
// afterwards, so the amount stays (50 at first).
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QScrollBar;

namespace zefrin {

class AlphaBlendDialog final : public QDialog {
 public:
  explicit AlphaBlendDialog(QWidget* parent);

  int32_t amount() const;
  QScrollBar* amountBar() const { return bar_; }
  // Shows the dialog modally; false when it was cancelled.
  bool ask();

 private:
  QScrollBar* bar_ = nullptr;
  QLabel* value_ = nullptr;
};

}  // namespace zefrin
