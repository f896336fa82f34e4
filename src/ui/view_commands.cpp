// View menu: the active image's view zoom and how new runs draw.
#include <QAction>

#include "ui/main_window.h"

namespace zefrin {

namespace {

constexpr const char* kDrawingKey = "Drawing";
constexpr const char* kSmoothLinesName = "SmoothLines";

}  // namespace

void MainWindow::setSmoothLines(bool on) {
  state_->smoothLines = on;
  // The action is changed only when it differs from on, so the menu and the state agree whichever
  // one changed first.
  if (smoothLinesAction_ && smoothLinesAction_->isChecked() != on) smoothLinesAction_->setChecked(on);
  settingsStore_.writeNumber(kDrawingKey, kSmoothLinesName, on ? 1 : 0);
}

// Reads the shared state rather than the action, so it gives a value even when smoothLinesAction_
// is null.
bool MainWindow::smoothLines() const { return state_->smoothLines; }

void MainWindow::loadDrawingChoices() {
  // A missing entry reads as 0, and any stored value other than 1 counts as off.
  const bool on = settingsStore_.readNumber(kDrawingKey, kSmoothLinesName).value_or(0) == 1;
  state_->smoothLines = on;
  if (smoothLinesAction_) smoothLinesAction_->setChecked(on);
}

// With no active image window, this and the other zoom commands do nothing.
void MainWindow::zoomViewIn() {
  if (ImageWindow* window = activeImage()) window->zoomViewIn();
}

void MainWindow::zoomViewOut() {
  if (ImageWindow* window = activeImage()) window->zoomViewOut();
}

void MainWindow::fitViewToWindow() {
  if (ImageWindow* window = activeImage()) window->fitViewToWindow();
}

void MainWindow::showActualSize() {
  if (ImageWindow* window = activeImage()) window->showActualSize();
}

}  // namespace zefrin
