/*
 * Creates the Duplicate, Texturising and Text windows on first request, each with the main window
 * as parent, and forwards what those windows need to MainWindow's members: the active image, the
 * memory guard, messages, dialogs, state, run loop, progress, clock and undo. openPicture opens a
 * new image window named from the main window's image counter, with everything selected and marked
 * unsaved. This file also holds MainWindow's commands that show the tool windows, and the lazy
 * creation of the ToolWindows object itself.
 */
#include "ui/tool_windows.h"

#include <QMdiArea>

#include "ui/duplicate_window.h"
#include "ui/main_window.h"
#include "ui/text_window.h"
#include "ui/texturising_window.h"
#include "qt/qt_text_painter.h"

namespace zefrin {

ToolWindows::ToolWindows(MainWindow& main) : main_(main), textPainter_(std::make_unique<QtTextPainter>()) {}

// Default destruction frees only the text painter. The three windows are Qt children of the main
// window, and Qt deletes them along with it.
ToolWindows::~ToolWindows() = default;

DuplicateWindow& ToolWindows::duplicate() {
  // The window is made only once; later calls return the same object, whether it is currently
  // shown or hidden.
  if (!duplicate_) duplicate_ = new DuplicateWindow(*this, &main_);
  return *duplicate_;
}

TexturisingWindow& ToolWindows::texturising() {
  if (!texturising_) texturising_ = new TexturisingWindow(*this, &main_);
  return *texturising_;
}

TextWindow& ToolWindows::text() {
  if (!text_) text_ = new TextWindow(*this, &main_);
  return *text_;
}

ImageWindow* ToolWindows::activeImage() { return main_.activeImage(); }

// Returns nullptr when no subwindow is active or the active one is not an ImageWindow, and shows
// no message.
ImageWindow* ToolWindows::activeImageQuietly() { return dynamic_cast<ImageWindow*>(main_.mdi_->currentSubWindow()); }

ImageWindow* ToolWindows::openPicture(const RasterImage& picture, int32_t x, int32_t y) {
  // A new picture: its history starts here, and no file holds it yet.
  ImageWindow* window = main_.windowHolding(picture, true);
  ImageDocument& doc = window->document();
  // For example, if nextImageNumber returns 3, the file name becomes "Image 3" and the window
  // title is "Image: " followed by the document's title.
  doc.setFileName("Image " + std::to_string(main_.nextImageNumber()));
  window->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
  doc.selectAll(main_.state_->settings);
  doc.markUnsaved();
  // The window is sized to the picture's width and height and placed at (x, y).
  window->fitWindowToPicture(doc.width(), doc.height(), x, y);
  main_.mdi_->setActiveSubWindow(window);
  main_.onSubWindowActivated();
  return window;
}

void ToolWindows::pictureChanged(ImageWindow& window) {
  window.syncView();
  main_.syncViews();
}

bool ToolWindows::withinMemory(std::string_view what, ImageWindow* image, const std::function<void()>& command) {
  return main_.withinMemory(what, image, command);
}

Messenger& ToolWindows::messenger() { return main_.messenger_; }
DialogProvider& ToolWindows::dialogs() { return main_.dialogs_; }
ApplicationState& ToolWindows::state() { return *main_.state_; }
RunLoop& ToolWindows::runLoop() { return *main_.runLoop_; }
SelectionKind ToolWindows::selectionKind() const { return main_.selectionKind; }
ProgressListener& ToolWindows::progress() { return main_.progress_; }
Clock& ToolWindows::clock() { return main_.clock_; }
void ToolWindows::undo() { main_.undo(); }

// The Tools and Image menus' commands.
DuplicateWindow* MainWindow::showDuplicateWindow() {
  DuplicateWindow& window = toolWindows().duplicate();
  // show, raise and activateWindow together bring back a hidden window and also lift one that is
  // open but buried.
  window.show();
  window.raise();
  window.activateWindow();
  return &window;
}

TexturisingWindow* MainWindow::showTexturisingWindow() {
  TexturisingWindow& window = toolWindows().texturising();
  window.show();
  window.raise();
  window.activateWindow();
  return &window;
}

TextWindow* MainWindow::showTextWindow() {
  TextWindow& window = toolWindows().text();
  window.show();
  window.raise();
  window.activateWindow();
  return &window;
}

ToolWindows& MainWindow::toolWindows() {
  // The ToolWindows object, like the windows it makes, is built on first use.
  if (!toolWindows_) toolWindows_ = std::make_unique<ToolWindows>(*this);
  return *toolWindows_;
}

}  // namespace zefrin
