/*
 * Reads and writes the three preferences under kPreferencesKey in the settings store, and shows
 * them in a dialog of three spin boxes. loadPreferences starts from the struct's defaults and
 * replaces only the values the store returns, clamping each to the same range its spin box uses.
 * The dialog edits only the values it was given. The caller reads preferences() after the dialog
 * is accepted and decides what to apply and store.
 */
#include "ui/preferences_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/seams/settings_store.h"

namespace zefrin {

Preferences loadPreferences(const SettingsStore& store) {
  Preferences preferences;
  // A value the store does not return keeps the struct's default. For example, a missing
  // AutosaveSeconds leaves 60.
  if (const auto seconds = store.readNumber(kPreferencesKey, "AutosaveSeconds")) {
    preferences.autosaveSeconds = std::clamp(*seconds, 0, Preferences::kMaxAutosaveSeconds);
  }
  if (const auto megabytes = store.readNumber(kPreferencesKey, "UndoMegabytes")) {
    preferences.undoMegabytes =
        std::clamp(*megabytes, Preferences::kMinUndoMegabytes, Preferences::kMaxUndoMegabytes);
  }
  if (const auto megapixels = store.readNumber(kPreferencesKey, "LargestPictureMegapixels")) {
    preferences.largestPictureMegapixels = std::clamp(*megapixels, 0, Preferences::kMaxLargestPictureMegapixels);
  }
  return preferences;
}

bool storePreferences(SettingsStore& store, const Preferences& preferences) {
  // All three writes are made before their results are combined, so one failed write does not skip
  // the others. The result is true only when all three succeed.
  const bool seconds = store.writeNumber(kPreferencesKey, "AutosaveSeconds", preferences.autosaveSeconds);
  const bool megabytes = store.writeNumber(kPreferencesKey, "UndoMegabytes", preferences.undoMegabytes);
  const bool megapixels =
      store.writeNumber(kPreferencesKey, "LargestPictureMegapixels", preferences.largestPictureMegapixels);
  return seconds && megabytes && megapixels;
}

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("preferencesDialog"));
  setWindowTitle(QStringLiteral("Preferences"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  autosave_ = new QSpinBox(this);
  autosave_->setObjectName(QStringLiteral("autosaveSeconds"));
  autosave_->setRange(0, Preferences::kMaxAutosaveSeconds);
  autosave_->setSuffix(QStringLiteral(" s"));
  // The special text replaces the range minimum, 0, which means no autosave.
  autosave_->setSpecialValueText(QStringLiteral("Off"));
  autosave_->setValue(current.autosaveSeconds);
  autosave_->setToolTip(
      QStringLiteral("How often a copy of every picture with unsaved changes is kept for recovery after a crash"));
  form->addRow(QStringLiteral("&Autosave every:"), autosave_);
  undoMemory_ = new QSpinBox(this);
  undoMemory_->setObjectName(QStringLiteral("undoMegabytes"));
  undoMemory_->setRange(Preferences::kMinUndoMegabytes, Preferences::kMaxUndoMegabytes);
  undoMemory_->setSuffix(QStringLiteral(" MB"));
  undoMemory_->setValue(current.undoMegabytes);
  undoMemory_->setToolTip(QStringLiteral("Memory each picture's undo history may use; the oldest steps go first"));
  form->addRow(QStringLiteral("&Undo memory per picture:"), undoMemory_);
  largestPicture_ = new QSpinBox(this);
  largestPicture_->setObjectName(QStringLiteral("largestPictureMegapixels"));
  largestPicture_->setRange(0, Preferences::kMaxLargestPictureMegapixels);
  largestPicture_->setSuffix(QStringLiteral(" million pixels"));
  // Shown at 0, which means the default memory budget decides the largest picture.
  largestPicture_->setSpecialValueText(QStringLiteral("As memory allows"));
  largestPicture_->setValue(current.largestPictureMegapixels);
  largestPicture_->setToolTip(QStringLiteral(
      "The largest picture Zefrin opens or makes; larger ones are refused with a message instead of exhausting "
      "the machine"));
  form->addRow(QStringLiteral("&Largest picture:"), largestPicture_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

Preferences PreferencesDialog::preferences() const {
  // Each spin box limits its value to the range set above, so these values need no further
  // clamping.
  return Preferences{autosave_->value(), undoMemory_->value(), largestPicture_->value()};
}

}  // namespace zefrin
