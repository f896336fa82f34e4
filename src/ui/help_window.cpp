/*
 * Puts a toolbar above a QTextBrowser and handles each clicked link itself: local files and Qt
 * resources open in the browser, and every other address goes to the openElsewhere callback. The
 * browser's history signals enable Back and Forward only while there is somewhere to go, and each
 * page change takes the window title from that page. showContents records the page that Contents
 * returns to.
 */
#include "ui/help_window.h"

#include <QAction>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace zefrin {

HelpWindow::HelpWindow(QWidget* parent, std::function<void(const QUrl&)> openElsewhere)
    : QWidget(parent, Qt::Window), openElsewhere_(std::move(openElsewhere)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Zefrin help"));
  if (parent) setWindowIcon(parent->windowIcon());
  resize(760, 640);

  auto* bar = new QToolBar(this);
  back_ = bar->addAction(QStringLiteral("Back"));
  back_->setShortcut(QKeySequence::Back);
  forward_ = bar->addAction(QStringLiteral("Forward"));
  forward_->setShortcut(QKeySequence::Forward);
  contents_ = bar->addAction(QStringLiteral("Contents"));

  browser_ = new QTextBrowser(this);
  // Links are followed here: pages of the help in this window, anything else
  // elsewhere, with a message when that fails (never a silent nothing).
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Zefrin help") : title);
  });
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(contents_, &QAction::triggered, this, [this] { browser_->setSource(home_); });
  // Both stay disabled until the browser reports history in that direction.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(browser_);
}

void HelpWindow::showContents(const QUrl& page) {
  home_ = page;
  // The page is set only when another page is showing, so asking for the contents page while it is
  // already on screen does not reload it.
  if (browser_->source() != page) browser_->setSource(page);
  show();
  raise();
  activateWindow();
}

void HelpWindow::follow(const QUrl& link) {
  // Relative links are resolved against the current page, so "tools.html" clicked on
  // ".../help/index.html" becomes ".../help/tools.html".
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile() || target.scheme() == QLatin1String("qrc")) {
    browser_->setSource(target);
    return;
  }
  openElsewhere_(target);
}

}  // namespace zefrin
