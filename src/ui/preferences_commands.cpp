// Options > Preferences: the autosave interval, the undo memory and the
// largest picture.
#include <algorithm>

#include "ui/main_window.h"
#include "ui/preferences_dialog.h"
#include "qt/available_memory.h"

namespace zefrin {

void MainWindow::showPreferences() {
  // Shifting right by 20 turns bytes into whole megabytes. For example, 536870912 bytes gives 512,
  // and any part below a megabyte is dropped.
  const Preferences current{autosaver_->intervalSeconds(), static_cast<int32_t>(undoBudgetBytes_ >> 20),
                            largestPictureMegapixels_};
  PreferencesDialog dialog(current, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const Preferences chosen = dialog.preferences();
  // The choices take effect even if storing them then fails, so they hold for this run of the
  // program.
  applyPreferences(chosen.autosaveSeconds, chosen.undoMegabytes, chosen.largestPictureMegapixels);
  if (!storePreferences(settingsStore_, chosen))
    setStatus("The preferences could not be kept for the next start", "#", "#");
}

void MainWindow::applyPreferences(int32_t autosaveSeconds, int32_t undoMegabytes, int32_t largestPictureMegapixels) {
  // Each value is brought into its range here, whatever the caller passes. The undo budget then
  // reaches the document of every open picture window.
  largestPictureMegapixels_ = std::clamp(largestPictureMegapixels, 0, Preferences::kMaxLargestPictureMegapixels);
  autosaver_->setIntervalSeconds(std::clamp(autosaveSeconds, 0, Preferences::kMaxAutosaveSeconds));
  const int32_t megabytes = std::clamp(undoMegabytes, Preferences::kMinUndoMegabytes, Preferences::kMaxUndoMegabytes);
  undoBudgetBytes_ = static_cast<size_t>(megabytes) << 20;
  for (ImageWindow* window : imageWindows()) window->document().setUndoBudget(undoBudgetBytes_);
}

MemoryBudget MainWindow::pictureBudget() const {
  MemoryBudget budget = defaultMemoryBudget();
  // A value of 0 keeps the default budget's pixel limit. Otherwise, 50 gives 50,000,000 pixels,
  // capped at kLargestMaxPixels.
  if (largestPictureMegapixels_ > 0)
    budget.maxPixels = std::min(int64_t{largestPictureMegapixels_} * 1'000'000, MemoryBudget::kLargestMaxPixels);
  budget.howToRaise = kRaisePictureBudget;
  return budget;
}

std::string MainWindow::selectionProblem(const ImageDocument& document) const {
  const int32_t width = document.selectionWidth(), height = document.selectionHeight();
  // When either side of the selection is zero, there is no selection, and the empty string means
  // there is nothing to refuse.
  if (width == 0 || height == 0) return {};
  return pictureBudget().refusal(width, height, "The selection");
}

}  // namespace zefrin
