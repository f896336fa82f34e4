// The "Add Noise" dialog: uniform or random noise and its percentage. Modal;
// it starts from its defaults each time it opens. OK refuses a percentage
// that is not a whole number within kNoisePercent's range and stays open.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QRadioButton;

namespace zefrin {

class Messenger;

class AddNoiseDialog final : public QDialog {
 public:
  AddNoiseDialog(Messenger& messenger, QWidget* parent = nullptr);

  // Back to "Uniform" and the default percentage; call before each opening.
  void reset();
  bool cancelled() const { return cancelled_; }
  bool randomNoise() const;
  int32_t percentage() const { return percentage_; }

  QLineEdit* percentBox() const { return percent_; }
  QRadioButton* randomOption() const { return random_; }

  void accept() override;

 private:
  Messenger& messenger_;
  QRadioButton* uniform_ = nullptr;
  QRadioButton* random_ = nullptr;
  QLineEdit* percent_ = nullptr;
  bool cancelled_ = true;
  int32_t percentage_ = 0;
};

}  // namespace zefrin
