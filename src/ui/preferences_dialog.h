// Options > Preferences: how often unsaved pictures are copied for recovery,
// how much memory the undo history of each picture may use, and the largest
// picture Zefrin makes or opens. They live in the settings store from one
// start of the program to the next.
#pragma once

#include <QDialog>
#include <cstdint>

class QSpinBox;

namespace zefrin {

class SettingsStore;

inline constexpr const char* kPreferencesKey = "Preferences";

struct Preferences {
  int32_t autosaveSeconds = 60;  // 0: no autosave
  int32_t undoMegabytes = 512;
  // Millions of pixels a picture may have; 0: as the machine's memory allows.
  int32_t largestPictureMegapixels = 0;
  static constexpr int32_t kMaxAutosaveSeconds = 24 * 3600;
  static constexpr int32_t kMaxLargestPictureMegapixels = 1073;  // 32768 x 32768
  static constexpr int32_t kMinUndoMegabytes = 16;
  static constexpr int32_t kMaxUndoMegabytes = 65536;
};

// What the store holds, each value brought into its range (a missing or
// damaged value gives the default).
Preferences loadPreferences(const SettingsStore& store);
bool storePreferences(SettingsStore& store, const Preferences& preferences);

class PreferencesDialog final : public QDialog {
 public:
  PreferencesDialog(const Preferences& current, QWidget* parent);
  Preferences preferences() const;

 private:
  QSpinBox* autosave_ = nullptr;
  QSpinBox* undoMemory_ = nullptr;
  QSpinBox* largestPicture_ = nullptr;
};

}  // namespace zefrin
