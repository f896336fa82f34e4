// The help pages in a window of our own, so help works on every desktop:
// a browser of the bundled HTML pages with Back, Forward and Contents.
// Links to other places (the web) are handed to `openElsewhere`.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QAction;
class QTextBrowser;

namespace zefrin {

class HelpWindow final : public QWidget {
 public:
  HelpWindow(QWidget* parent, std::function<void(const QUrl&)> openElsewhere);

  // Shows the page (a local HTML file) and remembers it as the contents page.
  void showContents(const QUrl& page);
  QTextBrowser* browser() const { return browser_; }
  QAction* backAction() const { return back_; }
  QAction* forwardAction() const { return forward_; }

 private:
  void follow(const QUrl& link);

  std::function<void(const QUrl&)> openElsewhere_;
  QTextBrowser* browser_;
  QAction* back_;
  QAction* forward_;
  QAction* contents_;
  QUrl home_;
};

}  // namespace zefrin
