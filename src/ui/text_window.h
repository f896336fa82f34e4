// The "Text" tool window: one line of text written into the active image's
// selection, plain, filled with a tiled texture or as outlines, optionally
// on a filled box, placed by percentages. Not modal; "Cancel" hides it.
#pragma once

#include <QDialog>

#include "imaging/text_printing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zefrin {

class NumberBox;
class TexturePicker;
class ToolWindows;

class TextWindow final : public QDialog {
 public:
  TextWindow(ToolWindows& host, QWidget* parent);

  QLineEdit& textBox() { return *text_; }
  NumberBox& horizontalBox() { return *horizontal_; }
  NumberBox& verticalBox() { return *vertical_; }
  NumberBox& borderWidthBox() { return *borderWidth_; }
  NumberBox& columnsBox() { return *columns_; }
  NumberBox& rowsBox() { return *rows_; }
  QCheckBox& backgroundCheck() { return *background_; }
  TexturePicker& texturePicker() { return *picker_; }

  const TextFont& font() const { return font_; }
  void setFont(const TextFont& font);
  void setKind(TextKind kind);
  void setTextColour(Colour colour);
  void setBackgroundColour(Colour colour);

  // "Font": the font dialog; cancelling keeps the font.
  void chooseFont();
  void print();
  void setDefaultMatrix();

 private:
  void updateEnabling();
  TextKind kind() const;
  void showFont();

  ToolWindows& host_;
  TextFont font_;
  Colour textColour_ = rgb(255, 255, 192);
  Colour backgroundColour_ = rgb(128, 128, 255);
  QLineEdit* text_ = nullptr;
  QLabel* fontLabel_ = nullptr;
  NumberBox* horizontal_ = nullptr;
  NumberBox* vertical_ = nullptr;
  QCheckBox* background_ = nullptr;
  QPushButton* backgroundButton_ = nullptr;
  QLabel* backgroundSwatch_ = nullptr;
  QRadioButton* plain_ = nullptr;
  QRadioButton* fill_ = nullptr;
  QRadioButton* outline_ = nullptr;
  QPushButton* textColourButton_ = nullptr;
  QLabel* textSwatch_ = nullptr;
  NumberBox* borderWidth_ = nullptr;
  NumberBox* columns_ = nullptr;
  NumberBox* rows_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  TexturePicker* picker_ = nullptr;
};

}  // namespace zefrin
