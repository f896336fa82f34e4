// Greyed commands: what cannot act now shows so. Commands that need an
// image are grey while none is open, the pastes while the clipboard holds
// no picture, Undo and Redo while there is nothing
// to take back or bring back, Break while no work runs. The states are
// brought up to date when a menu opens, when the active picture changes,
// after every command, while work lets events run, and a few times a
// second for the toolbar (a stroke of a tool changes what Undo can do).
// The clipboard is asked only when a menu opens or it says it changed:
// asking another program's clipboard can take a round trip to it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "ui/image_window.h"
#include "ui/main_window.h"

namespace zefrin {

namespace {

// Every action of a menu and its submenus.
void collectActions(QMenu* menu, std::vector<QAction*>& into) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (action->menu()) {
      collectActions(action->menu(), into);
    } else {
      into.push_back(action);
    }
  }
}

QMenu* topMenu(QMenuBar* bar, const char* caption) {
  for (QAction* top : bar->actions()) {
    if (top->text() == QString::fromUtf8(caption)) return top->menu();
  }
  return nullptr;
}

QAction* menuAction(QMenu* menu, const char* caption) {
  std::vector<QAction*> all;
  if (menu) collectActions(menu, all);
  for (QAction* action : all) {
    if (action->text() == QString::fromUtf8(caption)) return action;
  }
  return nullptr;
}

}  // namespace

void MainWindow::setUpCommandStates() {
  QMenuBar* bar = menuBar();
  for (const char* caption : {"&Image", "&Colours"}) {
    if (QMenu* menu = topMenu(bar, caption)) collectActions(menu, commandsNeedingImage_);
  }
  const std::pair<const char*, std::vector<const char*>> needImage[] = {
      {"&File", {"&Save", "Save &As…", "Print", "&Close"}},
      {"&Edit", {"&Copy", "&Clear", "Se&lection", "S&elect all", "&Start"}},
      {"&View", {"Zoom &In", "Zoom &Out", "&Fit in Window", "&Actual Size"}},
  };
  for (const auto& [menu, captions] : needImage) {
    for (const char* caption : captions) {
      if (QAction* action = menuAction(topMenu(bar, menu), caption)) commandsNeedingImage_.push_back(action);
    }
  }
  QMenu* edit = topMenu(bar, "&Edit");
  for (const char* caption : {"As new Image", "As new Image Flip, Rotate and Resize"}) {
    if (QAction* action = menuAction(edit, caption)) pastesNeedingClipboard_.push_back(action);
  }
  for (const char* caption : {"As new selection with fixed sizes ", "As new selection with free sizes",
                              "As new selection with transparent color", "Shaped selection", "Paste and Add",
                              "AlphaBlend"}) {
    if (QAction* action = menuAction(edit, caption)) pastesIntoImage_.push_back(action);
  }
  undoCommands_ = {menuAction(edit, "&Undo")};
  redoCommands_ = {menuAction(edit, "&Redo")};
  breakCommands_ = {menuAction(edit, "&Break")};
  for (QAction* action : mainToolbar_->actions()) {
    const QString key = action->objectName();
    if (key == QLatin1String("undo")) undoCommands_.push_back(action);
    if (key == QLatin1String("redo")) redoCommands_.push_back(action);
    if (key == QLatin1String("break")) breakCommands_.push_back(action);
    for (const char* imageKey : {"save", "start", "clean", "selector", "selectall", "invertcolors"}) {
      if (key == QLatin1String(imageKey)) commandsNeedingImage_.push_back(action);
    }
  }
  std::erase(undoCommands_, nullptr);
  std::erase(redoCommands_, nullptr);
  std::erase(breakCommands_, nullptr);

  for (QAction* top : bar->actions()) {
    if (top->menu()) connect(top->menu(), &QMenu::aboutToShow, this, [this] { refreshCommandStates(); });
  }
  // After every command, once it has run (queued: the command may close
  // windows or start work first).
  for (QToolBar* toolbar : {mainToolbar_, paintToolbar_}) {
    connect(toolbar, &QToolBar::actionTriggered, this, [this] { refreshStates(false); }, Qt::QueuedConnection);
  }
  connect(bar, &QMenuBar::triggered, this, [this] { refreshStates(false); }, Qt::QueuedConnection);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    connect(clipboard, &QClipboard::dataChanged, this, [this] { refreshCommandStates(); });
  }
  auto* timer = new QTimer(this);
  timer->setInterval(300);
  connect(timer, &QTimer::timeout, this, [this] { refreshStates(false); });
  timer->start();
  refreshCommandStates();
}

void MainWindow::refreshCommandStates() { refreshStates(true); }

void MainWindow::refreshStates(bool lookAtClipboard) {
  auto* active = dynamic_cast<ImageWindow*>(mdi_->currentSubWindow());
  const bool working = workInProgress();
  for (QAction* action : commandsNeedingImage_) action->setEnabled(active != nullptr);
  // Undo and Redo wait for the work to end; asking the history meanwhile
  // would compare the picture after every line.
  const bool canUndo = active && !working && active->document().canUndo();
  const bool canRedo = active && !working && active->document().canRedo();
  for (QAction* action : undoCommands_) action->setEnabled(canUndo);
  for (QAction* action : redoCommands_) action->setEnabled(canRedo);
  for (QAction* action : breakCommands_) action->setEnabled(working);
  if (lookAtClipboard) clipboardHoldsPicture_ = clipboard_->holdsPicture();
  for (QAction* action : pastesNeedingClipboard_) action->setEnabled(clipboardHoldsPicture_);
  for (QAction* action : pastesIntoImage_) action->setEnabled(clipboardHoldsPicture_ && active != nullptr);
}

}  // namespace zefrin
