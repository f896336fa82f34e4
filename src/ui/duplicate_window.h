// The "Duplicate image" tool window: repeats a texture as a matrix of
// columns and rows in one of four mirror arrangements, into a new image of
// free or fixed size or into the active image's selection, or generates a
// line pattern in every cell of the selection. Not modal; "GO" and "Cancel"
// hide it.
#pragma once

#include <QDialog>
#include <array>

#include "imaging/tiling.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zefrin {

class NumberBox;
class TexturePicker;
class ToolWindows;

class DuplicateWindow final : public QDialog {
 public:
  DuplicateWindow(ToolWindows& host, QWidget* parent);

  TexturePicker& texturePicker() { return *picker_; }
  NumberBox& columnsBox() { return *columns_; }
  NumberBox& rowsBox() { return *rows_; }
  NumberBox& widthBox() { return *width_; }
  NumberBox& heightBox() { return *height_; }
  void chooseConfiguration(int32_t configuration);
  int32_t configuration() const;

  // The targets; each sets its options as clicking it does.
  void chooseNewImage(bool fixedSize);
  void chooseFillSelection(bool generate);

  void go();
  void setDefaultMatrix();

 private:
  void updateEnabling();
  // "New image" and "Fill selection" with "Shaped": tile the texture.
  void tileTexture(DuplicateTarget target, MatrixSize matrix);
  void generateCells(MatrixSize matrix);

  ToolWindows& host_;
  NumberBox* columns_ = nullptr;
  NumberBox* rows_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  std::array<QRadioButton*, 4> configurations_{};
  QRadioButton* fillSelection_ = nullptr;
  QRadioButton* shaped_ = nullptr;
  QRadioButton* generate_ = nullptr;
  QRadioButton* newImage_ = nullptr;
  QRadioButton* freeSizes_ = nullptr;
  QRadioButton* fixedSizes_ = nullptr;
  QLabel* sizeCaption_ = nullptr;
  QLabel* widthLabel_ = nullptr;
  QLabel* heightLabel_ = nullptr;
  NumberBox* width_ = nullptr;
  NumberBox* height_ = nullptr;
  QPushButton* backButton_ = nullptr;
  TexturePicker* picker_ = nullptr;
};

}  // namespace zefrin
