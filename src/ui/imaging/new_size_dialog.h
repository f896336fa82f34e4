// The "Choose New Size" dialog of the resample command: a free width and
// height (optionally in proportion) or a percentage of the current size.
// Modal; OK refuses sizes that cannot make a picture (not a number, or
// beyond kNewWidth's and kNewHeight's ranges) with a message and stays open.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zefrin {

class Messenger;

class NewSizeDialog final : public QDialog {
 public:
  NewSizeDialog(Messenger& messenger, QWidget* parent = nullptr);

  // The current size, before each opening; the boxes show it.
  void setSize(int32_t width, int32_t height);
  bool cancelled() const { return cancelled_; }
  int32_t imageWidth() const { return width_; }
  int32_t imageHeight() const { return height_; }

  QLineEdit* widthBox() const { return widthBox_; }
  QLineEdit* heightBox() const { return heightBox_; }
  QLineEdit* percentBox() const { return percentBox_; }
  QRadioButton* percentOption() const { return percentOption_; }
  QCheckBox* keepProportions() const { return keep_; }

  void accept() override;

 private:
  void modeChanged();
  void widthEdited();
  void heightEdited();
  void percentEdited();

  Messenger& messenger_;
  QLabel* currentWidth_ = nullptr;
  QLabel* currentHeight_ = nullptr;
  QLineEdit* widthBox_ = nullptr;
  QLineEdit* heightBox_ = nullptr;
  QLineEdit* percentBox_ = nullptr;
  QRadioButton* freeOption_ = nullptr;
  QRadioButton* percentOption_ = nullptr;
  QCheckBox* keep_ = nullptr;
  int32_t oldWidth_ = 0;
  int32_t oldHeight_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool cancelled_ = true;
  bool settingBox_ = false;  // one box is being set by the other
};

}  // namespace zefrin
