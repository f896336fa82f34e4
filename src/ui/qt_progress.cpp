/*
 * Forwards long work's progress to the status bar: start shows the bar at zero, advance moves it,
 * and complete hides it and posts the reported time.
 */
#include "ui/qt_progress.h"

#include <string>

#include "ui/status_bar.h"

namespace zefrin {

void QtProgress::start(int32_t maximum) {
  // Until setStatusBar is called, every call does nothing.
  if (!bar_) return;
  bar_->setProgressMaximum(maximum);
  bar_->setProgressValue(0);
  bar_->showProgress(true);
}

void QtProgress::advance(int32_t position) {
  if (bar_) bar_->setProgressValue(position);
}

void QtProgress::complete(int32_t milliseconds) {
  if (!bar_) return;
  bar_->showProgress(false);
  bar_->setStatus("Complete.  Time = " + std::to_string(milliseconds), "#", "#");
}

}  // namespace zefrin
