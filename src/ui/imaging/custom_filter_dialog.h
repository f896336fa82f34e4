// The "Custom Filter" dialog: a kernel of up to 7 x 7 entries typed into a
// grid, its weight (kept at the entries' sum with "Auto-calc"), presets to
// start from, and the user's stored kernels by name. OK refuses a kernel
// the filter cannot use with a message, otherwise stores it under its name
// and closes. Modal.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "imaging/custom_filter_store.h"
#include "imaging/filter_kernel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zefrin {

class Messenger;

class CustomFilterDialog final : public QDialog {
 public:
  CustomFilterDialog(Messenger& messenger, SettingsStore& store, QWidget* parent = nullptr);

  // Before each opening: the grid reset, the stored names listed again.
  void prepare();
  bool cancelled() const { return cancelled_; }
  // The accepted kernel (after OK).
  const FilterKernel& kernel() const { return kernel_; }

  // Box i (0..48), row i / 7, column i % 7.
  QLineEdit* box(int index) const { return boxes_[static_cast<size_t>(index)]; }
  QLineEdit* weightBox() const { return weight_; }
  QCheckBox* autoCalc() const { return autoCalc_; }
  QComboBox* baseOn() const { return baseOn_; }
  QComboBox* names() const { return names_; }

  void accept() override;
  void reject() override;

 private:
  void boxChanged(int index);
  void recalculateWeight();
  void baseOnChosen(int item);
  void storedChosen(int item);
  void showGrid(const KernelGrid& grid, int32_t weight);
  KernelGrid grid() const;

  Messenger& messenger_;
  CustomFilterStore store_;
  std::array<QLineEdit*, 49> boxes_{};
  QLineEdit* weight_ = nullptr;
  QCheckBox* autoCalc_ = nullptr;
  QComboBox* baseOn_ = nullptr;
  QComboBox* names_ = nullptr;
  FilterKernel kernel_;
  bool cancelled_ = true;
};

}  // namespace zefrin
