// What the main window shows when the program starts: what a program that
// died left unsaved, the pictures named on the command line, and otherwise
// one new picture, so that a first Go draws at once.
#include "ui/main_window.h"

namespace zefrin {

void MainWindow::openAtStart(const std::vector<std::string>& files, bool askAboutRecovery) {
  if (askAboutRecovery) offerRecovery();
  for (const std::string& file : files) openImageFile(file);
  if (openImageCount_ == 0) newImage();
}

}  // namespace zefrin
