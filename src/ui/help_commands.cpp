// Help menu: the help pages and the about box.
#include <QUrl>

#include "ui/dialog_provider.h"
#include "ui/help_location.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "platform/seams/messenger.h"

namespace zefrin {

void MainWindow::showHelpContent() {
  if (!helpWindow_) {
    helpWindow_ = new HelpWindow(this, [this](const QUrl& url) { openAddress(url.toString().toStdString()); });
  }
  helpWindow_->showContents(QUrl::fromLocalFile(QString::fromStdString(helpIndexPath())));
}

// Zefrin has no web page of its own: its pages travel with the program.
void MainWindow::openWebPage() { showHelpContent(); }

void MainWindow::openAddress(const std::string& url) {
  if (!dialogs_.openUrl(url)) {
    messenger_.information("Could not open " + url + ": no program to show it was found.");
  }
}

void MainWindow::showAbout() {
  messenger_.information(std::string("Zefrin ") + ZEFRIN_VERSION + "\n\nA line-pattern generator and paint program.");
}

}  // namespace zefrin
