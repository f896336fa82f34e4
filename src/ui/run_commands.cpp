// Go and Break: a generation run draws into the active image while the
// event pump keeps the window responsive.
#include <QMdiArea>
#include <QPointer>

#include "ui/main_window.h"
#include "platform/seams/messenger.h"
#include "ui/shapes/manual_connection_window.h"

namespace zefrin {

ManualConnectionWindow* MainWindow::manualWindow() const {
  // By its C++ type: findChild would match any dialog, as the window
  // declares no meta-object of its own.
  for (QObject* child : children()) {
    if (auto* manual = dynamic_cast<ManualConnectionWindow*>(child)) return manual;
  }
  return nullptr;
}

ManualConnectionWindow& MainWindow::manualConnectionWindow() {
  ManualConnectionWindow* manual = manualWindow();
  // Created on first use and kept, connections and all, for the program's life.
  if (!manual) manual = new ManualConnectionWindow(state_->settings, services_, this);
  return *manual;
}

void MainWindow::startRun() {
  ImageWindow* window = activeImage();
  if (!window) return;
  // Events run during a run, so Go can arrive again: it is not nested.
  if (runLoop_->running()) return;
  mdi_->setActiveSubWindow(window);
  RunLoop::StartResult result = RunLoop::StartResult::AlreadyRunning;
  withinMemory("the run", window, [&] { result = runLoop_->start(&window->document()); });
  if (result == RunLoop::StartResult::Started) recordRecipe(window->document(), "");
  syncViews();
  if (result == RunLoop::StartResult::HandedToManualMode) {
    ManualConnectionWindow* manual = &manualConnectionWindow();
    // Go took the undo snapshot of this window; OK draws into whichever is active then.
    QPointer<ImageWindow> snapshotTaken(window);
    manual->initial([this, snapshotTaken](const std::string& connectionText) {
      ImageWindow* target = activeImage();
      if (!target || runLoop_->running()) return;
      if (target != snapshotTaken) target->document().beginUndoStep();
      // A Break pressed while the window was open must not end this run.
      state_->stopRequested = false;
      mdi_->setActiveSubWindow(target);
      bool drawn = false;
      withinMemory("the run", target, [&] { drawn = runLoop_->run(target->document(), connectionText); });
      if (drawn) recordRecipe(target->document(), connectionText);
      syncViews();
      closeWindowsLeftFromWork();
    });
  }
  closeWindowsLeftFromWork();
}

void MainWindow::breakRun() { runLoop_->requestBreak(openImageCount_ > 0); }

void MainWindow::setClearUp(bool pressed) { state_->settings.clearBeforeRun = pressed ? 1 : 0; }

}  // namespace zefrin
