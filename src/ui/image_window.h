// An image window: the view of one ImageDocument inside the main window.
// The picture sits in a scroll area, so a picture larger than the window
// keeps its full size and scrolls. The window also carries what only a view
// has: the animated selection frame and the zoomed view.
#pragma once

#include <QMdiSubWindow>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/application_state.h"
#include "painting/brush.h"
#include "painting/paint_tools.h"
#include "selection/selection_tool.h"

class QScrollArea;

namespace zefrin {

class PictureView;
class ImageWindow;
struct PictureMouse;

// What an image window asks of the main window.
class ImageWindowHost {
 public:
  virtual ~ImageWindowHost() = default;
  // Asked when the window is about to close (the save question); false keeps it open.
  virtual bool mayCloseImage(ImageWindow& window) = 0;
  virtual void imageWindowClosed(ImageWindow& window) = 0;
  // The selection kind 1..5 of the main window.
  virtual SelectionKind currentSelectionKind() const = 0;
  // While the paint toolbar is shown the mouse paints instead of selecting.
  virtual bool paintToolbarShown() const = 0;
  virtual ApplicationState& applicationState() = 0;
  // The cursor readout of the status bar, in picture pixels.
  virtual void showCursorPosition(double x, double y) = 0;
  // The window's view scale changed (for the status bar).
  virtual void viewScaleChanged(ImageWindow& window) = 0;

  // The painting tools: the pressed paint-toolbar tool, the colours and
  // widths (the eyedropper hands a picked colour back), the brush, the
  // spray's random source, a way to let the interface run during a long
  // fill, a new window for what the lasso cut out, and messages.
  virtual PaintToolKind currentPaintTool() const = 0;
  virtual PaintColours paintColours() const = 0;
  virtual void colourPicked(Colour colour) = 0;
  virtual const Brush& brush() const = 0;
  virtual RandomSource& randomSource() = 0;
  virtual void letEventsRun() = 0;
  virtual void openCutOut(const RasterImage& image) = 0;
  virtual void showInformation(const std::string& text) = 0;
  // A short note in the status bar's message pane.
  virtual void showStatusMessage(const std::string& text) = 0;
};

class ImageWindow final : public QMdiSubWindow {
 public:
  ImageWindow(ImageWindowHost& host, GenerationSettings& settings, int32_t width, int32_t height, Colour background);
  ~ImageWindow() override;

  ImageDocument& document() { return *document_; }
  PictureView& view() { return *view_; }
  QScrollArea& scrollArea() { return *scroll_; }

  // The file the picture came from or was last saved to; empty for a new image.
  const std::string& filePath() const { return filePath_; }
  // The window now stands for this file: its name, title and caption.
  void setFile(const std::string& path);
  // The picture at its real size, what Save and Print write: the 100%
  // image while the pixel zoom shows an enlarged copy.
  const RasterImage& realImage() const;

  // Client area w x h (at most what the main window shows; the picture
  // scrolls inside it) with its top left at (x, y) in the main window.
  void fitWindowToPicture(int32_t w, int32_t h, int32_t x, int32_t y);
  // Repaints what changed in the picture (or everything after a resize).
  void syncView();

  // The selection frame: shown for the current selection kind, hidden (the
  // selection stays), and one step of its animation (the timer's, every
  // kFrameStepMilliseconds: the dashes move one screen pixel).
  static constexpr int kFrameStepMilliseconds = 150;
  void showSelectionFrame();
  void hideSelectionFrame();
  bool frameShown() const { return selectionTimer_.isActive(); }
  const std::vector<PointI>& selectionOutline() const { return document_->selectionOutline; }
  void animateFrame();

  // A mouse action on the picture: the selection tools while the paint
  // toolbar is hidden, the painting tools while it is shown.
  void handlePictureMouse(const PictureMouse& mouse);
  void paintWithMouse(const PictureMouse& mouse);
  // Abandons a half-made polyline or Bezier; drawing is persistent again.
  void resetPaintTools();
  SelectionPhase selectionPhase() const { return selectionTool_.phase(); }
  const PaintTools& paintTools() const { return paintTools_; }
  // A tool has unfinished work on the picture: a selection being made or
  // its frame shown, a line's preview, an open polyline or curve.
  bool toolBusy() const { return selectionTool_.isBusy() || paintTools_.isBusy(*document_); }

  // The view zoom: how large the picture is shown (1/16 .. 32), apart from
  // the pixel zoom below. `anchor`, a point of the scroll area's viewport,
  // keeps showing the same picture point (the viewport's centre by default).
  double viewScale() const;
  void setViewScale(double scale, std::optional<QPoint> anchor = std::nullopt);
  void zoomViewIn();
  void zoomViewOut();
  void fitViewToWindow();
  void showActualSize() { setViewScale(1.0); }

  // Zoom: in by sc percent (200..800) or back to 100%.
  void toggleZoom(int32_t percent);
  bool zoomed() const { return zoomFlag_ == 1; }
  int32_t zoomFactor() const { return zoomFactor_; }

  // While set, the window is closed by the main window once the long work
  // that was going on (a run, a filter, a brush in the making) has ended.
  bool closeRequestedDuringWork = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Ctrl+wheel over the picture or around it zooms the view.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void zoomIn();
  void zoomOut();
  // Shows the document's frame in the view while the timer runs, none otherwise.
  void followSelectionFrame();

  ImageWindowHost& host_;
  GenerationSettings& settings_;
  std::unique_ptr<ImageDocument> document_;
  QScrollArea* scroll_ = nullptr;
  PictureView* view_ = nullptr;
  QTimer selectionTimer_;
  int frameStep_ = 0;
  SelectionTool selectionTool_;
  // A click that makes the window active only activates it: its press,
  // moves and release reach no tool.
  bool pressActivates_ = false;
  bool ignoringGesture_ = false;
  PaintTools paintTools_;
  int32_t zoomFlag_ = 0;
  int32_t zoomFactor_ = 1;
  std::optional<RasterImage> unzoomed_;  // the 100% picture while zoomed
  std::string filePath_;
};

}  // namespace zefrin
