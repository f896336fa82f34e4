// The question at start-up after Zefrin ended without its clean exit: the
// pictures it had not saved, with thumbnails and the time of each copy.
// Restore (the default, Return) or Discard; closing the dialog decides
// nothing, and the next start asks again.
#pragma once

#include <QDialog>
#include <vector>

#include "qt/recovery_folder.h"

namespace zefrin {

enum class RecoveryChoice { Restore, Discard, Later };

class RecoveryDialog final : public QDialog {
 public:
  RecoveryDialog(const std::vector<AbandonedSession>& sessions, QWidget* parent);
  RecoveryChoice choice() const { return choice_; }

 private:
  RecoveryChoice choice_ = RecoveryChoice::Later;
};

// Shows the dialog and gives the user's choice.
RecoveryChoice askAboutRecovery(const std::vector<AbandonedSession>& sessions, QWidget* parent);

}  // namespace zefrin
