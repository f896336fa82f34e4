// The main window's status bar: the message pane ("Ready"), the cursor
// position, the active image's name, size and view zoom, and a progress bar that lies
// over the message pane while a long operation runs.
#pragma once

#include <QStatusBar>
#include <string>

class QLabel;
class QProgressBar;

namespace zefrin {

class MainStatusBar final : public QStatusBar {
 public:
  explicit MainStatusBar(QWidget* parent = nullptr);

  // Each text is followed by one blank; "#" leaves its pane as it is.
  void setStatus(const std::string& mainText, const std::string& imageText, const std::string& sizeText);
  void showProgress(bool show);
  void setProgressMaximum(int32_t maximum);
  void setProgressValue(int32_t value);
  // The active image's view zoom, "100%".
  void setZoom(const std::string& text);

  QLabel* statusLabel() const { return statusLabel_; }
  QLabel* positionLabel() const { return positionLabel_; }
  QLabel* imageLabel() const { return imageLabel_; }
  QLabel* sizeLabel() const { return sizeLabel_; }
  QLabel* zoomLabel() const { return zoomLabel_; }
  QProgressBar* progressBar() const { return progressBar_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeProgressBar();

  QLabel* statusLabel_;
  QLabel* positionLabel_;
  QLabel* imageLabel_;
  QLabel* sizeLabel_;
  QLabel* zoomLabel_;
  QProgressBar* progressBar_;
};

}  // namespace zefrin
