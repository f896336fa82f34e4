// Options > Preferences: the autosave interval and the undo memory.
#include <algorithm>

#include "app/main_window.h"
#include "app/preferences_dialog.h"

namespace zefrin {

// The dialog opens on the current values. Shifting the byte budget right by 20 gives it in whole
// megabytes.
void MainWindow::showPreferences() {
  const Preferences current{autosaver_->intervalSeconds(), static_cast<int32_t>(undoBudgetBytes_ >> 20)};
  PreferencesDialog dialog(current, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const Preferences chosen = dialog.preferences();
  // The values are applied before they are stored, so a failed store still leaves them in effect
  // for this session.
  applyPreferences(chosen.autosaveSeconds, chosen.undoMegabytes);
  if (!storePreferences(settingsStore_, chosen)) setStatus("The preferences could not be kept for the next start", "#", "#");
}

void MainWindow::applyPreferences(int32_t autosaveSeconds, int32_t undoMegabytes) {
  // Out-of-range values are clamped, not rejected. Megabytes become bytes by shifting left 20, so
  // 64 gives 67108864.
  autosaver_->setIntervalSeconds(std::clamp(autosaveSeconds, 0, Preferences::kMaxAutosaveSeconds));
  const int32_t megabytes = std::clamp(undoMegabytes, Preferences::kMinUndoMegabytes, Preferences::kMaxUndoMegabytes);
  undoBudgetBytes_ = static_cast<size_t>(megabytes) << 20;
  // Every open image's document gets the new budget, not only the active image's.
  for (ImageWindow* window : imageWindows()) window->document().setUndoBudget(undoBudgetBytes_);
}

}  // namespace zefrin
