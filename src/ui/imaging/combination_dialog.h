// The "Image Combination" dialog of the Combine command: two source images
// chosen among the open image windows, how they combine (add with a
// multiplier and an offset per source, or keep the darker or the lighter
// pixel), and the size the result's combined rectangle will have. Modal;
// OK refuses boxes that are not whole numbers with "Error in entries.".
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/image_operations.h"
#include "imaging/combine_rectangles.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zefrin {

class Messenger;

class CombinationDialog final : public QDialog {
 public:
  // One open image as the lists show it.
  struct Source {
    std::string title;
    CombineSource area;
  };

  CombinationDialog(Messenger& messenger, QWidget* parent = nullptr);

  // Before each opening: the open images, in window order. The first list
  // picks the first image, the second the second (or the first when only
  // one is open).
  void setSources(std::vector<Source> sources);
  bool cancelled() const { return cancelled_; }
  // Indexes into the sources given.
  int32_t firstSource() const;
  int32_t secondSource() const;
  CombineSettings settings() const { return settings_; }
  const CombineRectangles& rectangles() const { return rectangles_; }

  QComboBox* sourceList(int index) const { return lists_[static_cast<size_t>(index)]; }
  QLabel* information() const { return information_; }
  QRadioButton* option(CombineMode mode) const { return options_[static_cast<size_t>(mode) - 1]; }
  // Index 0 the first source, 1 the second.
  QLineEdit* offsetBox(int index) const { return offsets_[static_cast<size_t>(index)]; }
  QLineEdit* multiplierBox(int index) const { return multipliers_[static_cast<size_t>(index)]; }

  void accept() override;

 private:
  void sourcesChosen();
  void modeChanged();

  Messenger& messenger_;
  std::vector<Source> sources_;
  std::array<QComboBox*, 2> lists_{};
  std::array<QRadioButton*, 3> options_{};
  std::array<QLineEdit*, 2> offsets_{};
  std::array<QLineEdit*, 2> multipliers_{};
  std::vector<QWidget*> addOnly_;  // enabled only while "Add Images" is chosen
  QLabel* information_ = nullptr;
  CombineRectangles rectangles_;
  CombineSettings settings_;
  bool cancelled_ = true;
};

}  // namespace zefrin
