// The "Strip colours" dialog: a percentage for each of red, green and blue
// (kChannelRed, kChannelGreen, kChannelBlue). Modal; OK and Cancel only hide
// it, so the next opening shows the values last chosen (the defaults at
// first).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QScrollBar;

namespace zefrin {

class StripColoursDialog final : public QDialog {
 public:
  explicit StripColoursDialog(QWidget* parent = nullptr);

  bool cancelled() const { return cancelled_; }
  int32_t red() const;
  int32_t green() const;
  int32_t blue() const;
  // 0 red, 1 green, 2 blue.
  QScrollBar* bar(int channel) const { return bars_[static_cast<size_t>(channel)]; }
  QLabel* label(int channel) const { return labels_[static_cast<size_t>(channel)]; }

  void accept() override;
  void reject() override;

 private:
  std::array<QScrollBar*, 3> bars_{};
  std::array<QLabel*, 3> labels_{};
  bool cancelled_ = true;
};

}  // namespace zefrin
