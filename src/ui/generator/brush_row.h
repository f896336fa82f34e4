// One brush row of the Pattern dialog: style, start and end colour,
// gradient style, hatch style and texture file, each list under its own
// caption. The border and the Complex mode's fill each have one.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "generator/pattern_choices.h"
#include "shapes/complex_brush.h"

class QComboBox;
class QLabel;

namespace zefrin {

class BrushRow final : public QWidget {
 public:
  BrushRow(const QString& namePrefix, QWidget* parent = nullptr);

  // Puts the texture folder's files into the texture list.
  void setTextureFiles(const std::vector<std::string>& files);
  void load(const BrushSlot& slot);
  // The row's choices into a slot; the texture path is the folder followed
  // by the chosen file's name.
  void store(BrushSlot& slot, const std::string& textureFolder) const;
  int32_t style() const;
  void showLists(const BrushRowLists& lists);

  QComboBox* styleList() const { return style_; }
  QComboBox* startColourList() const { return startColour_; }
  QComboBox* endColourList() const { return endColour_; }
  QComboBox* gradientList() const { return gradient_; }
  QComboBox* hatchList() const { return hatch_; }
  QComboBox* textureList() const { return texture_; }

 private:
  QComboBox* style_;
  QComboBox* startColour_;
  QComboBox* endColour_;
  QComboBox* gradient_;
  QComboBox* hatch_;
  QComboBox* texture_;
  std::array<QLabel*, 6> captions_{};  // over the lists, in their order
};

}  // namespace zefrin
