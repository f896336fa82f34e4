/*
 * Builds the main window's status bar from five panes and a progress bar that is kept out of the
 * layout. The message pane takes all spare width, while the position, image name, size and zoom
 * panes sit at the right as permanent widgets. The progress bar is a plain child that copies the
 * message pane's geometry whenever it is shown and after every resize, so it covers that pane
 * exactly. setStatus, setZoom and the progress setters only change text and values, never the
 * layout.
 */
#include "ui/status_bar.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>

namespace zefrin {

namespace {

// Makes an empty label for one pane, parented to the status bar from the start, with an object
// name and the pane's minimum width.
QLabel* pane(QWidget* parent, const char* name, int minimumWidth) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setMinimumWidth(minimumWidth);
  return label;
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
  statusLabel_ = pane(this, "statusText", 200);
  statusLabel_->setText(QStringLiteral("Ready"));
  positionLabel_ = pane(this, "position", 90);
  imageLabel_ = pane(this, "imageName", 160);
  sizeLabel_ = pane(this, "imageSize", 90);
  zoomLabel_ = pane(this, "zoom", 60);
  // Stretch factor 1 gives the message pane every pixel the permanent panes leave over.
  addWidget(statusLabel_, 1);
  addPermanentWidget(positionLabel_);
  addPermanentWidget(imageLabel_);
  addPermanentWidget(sizeLabel_);
  addPermanentWidget(zoomLabel_);
  // Not a pane of the layout: it covers the message pane while shown.
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("prgMain"));
  progressBar_->setTextVisible(false);
  progressBar_->hide();
}

void MainStatusBar::setStatus(const std::string& mainText, const std::string& imageText, const std::string& sizeText) {
  const auto set = [](QLabel* label, const std::string& text) {
    // "#" keeps the pane's current text, so setStatus("Saved", "#", "#") changes only the message
    // pane, to "Saved ".
    if (text != "#") label->setText(QString::fromStdString(text + " "));
  };
  set(statusLabel_, mainText);
  set(imageLabel_, imageText);
  set(sizeLabel_, sizeText);
}

void MainStatusBar::setZoom(const std::string& text) { zoomLabel_->setText(QString::fromStdString(text)); }

void MainStatusBar::showProgress(bool show) {
  if (show) {
    placeProgressBar();
    progressBar_->show();
    progressBar_->raise();
  } else {
    progressBar_->hide();
  }
}

// A negative maximum becomes 0; with minimum and maximum both 0, QProgressBar shows a busy
// indicator instead of a fill.
void MainStatusBar::setProgressMaximum(int32_t maximum) { progressBar_->setMaximum(std::max(maximum, 0)); }

void MainStatusBar::setProgressValue(int32_t value) {
  // QProgressBar ignores values outside its range, so out-of-range input is pinned to the nearer
  // end rather than dropped.
  progressBar_->setValue(std::clamp(value, progressBar_->minimum(), progressBar_->maximum()));
}

void MainStatusBar::resizeEvent(QResizeEvent* event) {
  // The base class handles the resize first, so the message pane's geometry is read afterwards.
  QStatusBar::resizeEvent(event);
  placeProgressBar();
}

// The label and the progress bar are both children of the status bar, so the label's geometry can
// be copied as it is.
void MainStatusBar::placeProgressBar() { progressBar_->setGeometry(statusLabel_->geometry()); }

}  // namespace zefrin
