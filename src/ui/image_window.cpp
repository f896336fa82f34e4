/*
 * Builds an image window around its own ImageDocument: a frameless scroll area holds a
 * PictureView, and the view hands every mouse action to handlePictureMouse. Event filters sit on
 * the scroll area and its viewport, and a timer steps the selection frame's animation. setFile,
 * realImage, syncView and fitWindowToPicture tie the document to the title, the image that is
 * saved and the window's geometry. closeEvent lets the host refuse the close before the timer
 * stops and the host hears of it.
 */
#include "ui/image_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <algorithm>
#include <utility>

#include "ui/picture_view.h"
#include "ui/program_icon.h"
#include "ui/view_sampling.h"

namespace zefrin {

// selectionTool_ receives *document_ in this initialiser list; document_ is declared before
// selectionTool_, so it already exists at that point.
ImageWindow::ImageWindow(ImageWindowHost& host, GenerationSettings& settings, int32_t width, int32_t height, Colour background)
    : host_(host),
      settings_(settings),
      document_(std::make_unique<ImageDocument>(width, height, background)),
      selectionTool_(*document_, host.applicationState()) {
  // An accepted close deletes the window, and its document goes with it through document_.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(programIcon());  // not the toolkit's logo
  // File > Close owns Ctrl+W; the same key on the window's own menu would
  // make it ambiguous, and an ambiguous key does nothing.
  if (QMenu* menu = systemMenu()) {
    for (QAction* action : menu->actions()) {
      if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) action->setShortcuts({});
    }
  }
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new PictureView(document_->picture(), scroll_);
  view_->setMouseHandler([this](const PictureMouse& mouse) { handlePictureMouse(mouse); });
  scroll_->setWidget(view_);
  setWidget(scroll_);
  // The viewport's filter catches Ctrl+wheel for the view zoom.
  scroll_->viewport()->installEventFilter(this);
  scroll_->installEventFilter(this);  // sees the focus a click on the picture gives
  selectionTimer_.setInterval(kFrameStepMilliseconds);
  QObject::connect(&selectionTimer_, &QTimer::timeout, this, [this] { animateFrame(); });
}

ImageWindow::~ImageWindow() = default;

void ImageWindow::setFile(const std::string& path) {
  filePath_ = path;
  document_->setFileName(path);
  setWindowTitle(QString::fromStdString("Image: " + path));
}

const RasterImage& ImageWindow::realImage() const {
  // While zoomed, the document holds the enlarged copy, so the real size comes from unzoomed_.
  return unzoomed_ ? *unzoomed_ : std::as_const(*document_).picture().persistentRaster();
}

void ImageWindow::syncView() {
  view_->syncWithPicture();
  followSelectionFrame();
}

void ImageWindow::fitWindowToPicture(int32_t w, int32_t h, int32_t x, int32_t y) {
  // The frame around the client area: title bar and borders.
  const QSize frame = size() - scroll_->size();
  QSize room(screenLength(w, view_->scale()), screenLength(h, view_->scale()));
  QPoint place(x, y);
  if (QMdiArea* area = mdiArea()) {
    const QSize available = area->viewport()->size() - frame;
    // The room shrinks to what the area's viewport leaves after the frame, but never below 1x1.
    room = room.boundedTo(available).expandedTo(QSize(1, 1));
    const QSize outer = room + frame;
    // The max(0, ...) keeps the upper bound from going negative. For example, with a viewport 800
    // wide and an outer width of 900, the bound is 0 and x becomes 0.
    place.setX(std::clamp(x, 0, std::max(0, area->viewport()->width() - outer.width())));
    place.setY(std::clamp(y, 0, std::max(0, area->viewport()->height() - outer.height())));
  }
  resize(room + frame);
  move(place);
  syncView();
}

void ImageWindow::closeEvent(QCloseEvent* event) {
  if (!host_.mayCloseImage(*this)) {
    event->ignore();
    return;
  }
  // The timer stops only after the host has allowed the close, so a refused close keeps the frame
  // animating.
  selectionTimer_.stop();
  event->accept();
  host_.imageWindowClosed(*this);
  QMdiSubWindow::closeEvent(event);
}

}  // namespace zefrin
