// The "Sizes and arrangement" dialog: how fast a run draws, the pause
// between lines, and the size of the active image and of its selection.
// Modeless; OK and Cancel hide it.
#pragma once

#include <QDialog>
#include <optional>

#include "platform/memory_budget.h"
#include "settings/generation_settings.h"

class QComboBox;
class QLabel;

namespace zefrin {

class Messenger;
class NumberBox;

// The active image window as the dialog sees it.
class SizesDialogHost {
 public:
  virtual ~SizesDialogHost() = default;
  virtual GenerationSettings& settings() = 0;
  // False when no image window is open.
  virtual bool hasImage() = 0;
  // Opening: the active window hides its selection frame.
  virtual void hideSelectionFrame() = 0;
  struct ImageArea {
    int32_t width = 0, height = 0;
    SelectionArea selection;
  };
  virtual ImageArea activeImageArea() = 0;
  // The largest picture OK may make.
  virtual MemoryBudget pictureBudget() = 0;
  // OK with an image: undo snapshot, the selection from (left, top) to
  // (left + width, top + height), then the picture resized.
  virtual void applyToImage(double left, double top, double width, double height, int32_t imageWidth,
                            int32_t imageHeight) = 0;
};

class SizesDialog final : public QDialog {
 public:
  // Sizes the host's budget does not allow, and sides below one pixel, are
  // refused through the messenger; the dialog stays open.
  SizesDialog(SizesDialogHost& host, Messenger& messenger, QWidget* parent = nullptr);

  void accept() override;
  void reject() override;

  QComboBox* speedList() const { return speed_; }
  QComboBox* pauseList() const { return pause_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void load();
  void updateCentres();
  // Says what is wrong and puts the cursor into the box to correct.
  void refuse(const std::string& problem, NumberBox* wrong);

  SizesDialogHost& host_;
  Messenger& messenger_;
  QComboBox* speed_ = nullptr;
  QComboBox* pause_ = nullptr;
  NumberBox* imageWidth_ = nullptr;
  NumberBox* imageHeight_ = nullptr;
  NumberBox* selectionWidth_ = nullptr;
  NumberBox* selectionHeight_ = nullptr;
  NumberBox* offsetX_ = nullptr;
  NumberBox* offsetY_ = nullptr;
  QLabel* centreX_ = nullptr;
  QLabel* centreY_ = nullptr;
};

}  // namespace zefrin
