/*
 * Builds the main window: the shared services (event pump, progress, clock, random) feed the
 * application state, complex fills and run loop, and the window then makes the work area, status
 * bar, menus, toolbars, recent files, autosaver and preferences. Image windows are made here and
 * counted in openImageCount_, and activating one updates the status panes, the brush and the
 * selection outline. Closing, of one picture or of the program, waits while a run, brush or image
 * operation is going: a 30 ms timer polls until the work ends and then repeats the close. Unsaved
 * pictures are asked about before anything closes.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <charconv>

#include "ui/dialog_provider.h"
#include "ui/help_window.h"
#include "ui/image_commands.h"
#include "ui/memory_guard.h"
#include "ui/preferences_dialog.h"
#include "ui/program_icon.h"
#include "ui/recent_files_menu.h"
#include "ui/status_bar.h"
#include "ui/tool_windows.h"
#include "ui/view_scale.h"
#include "ui/window_placement.h"
#include "ui/zoom_dialog.h"
#include "painting/brush_maker.h"
#include "qt/qt_clipboard.h"
#include "platform/seams/clipboard.h"
#include "platform/seams/messenger.h"
#include "platform/seams/settings_store.h"

namespace zefrin {

namespace {

// Run collaborators: the selection kind comes from the main window, the
// complex fills from their object; while the paint toolbar is shown a run
// stamps the main window's brush instead of drawing its lines.
class MainRunCollaborators final : public ComplexFillCollaborators {
 public:
  MainRunCollaborators(const SelectionKind& selectorShape, ComplexFill& fill, MainWindow& window,
                       std::function<bool()> paintToolbarShown)
      : ComplexFillCollaborators(fill),
        selectorShape_(selectorShape),
        window_(window),
        paintToolbarShown_(std::move(paintToolbarShown)) {}
  // Holds a reference to the main window's selectionKind field, so a run sees the kind chosen at
  // the moment it asks, not at construction.
  SelectionKind selectionKind() const override { return selectorShape_; }
  bool paintToolbarShown() const override { return paintToolbarShown_(); }
  // The stop check reads stopRequested by reference, so a Break pressed while the brush is being
  // stamped is seen.
  void stampBrush(ImageDocument& document, int32_t x, int32_t y) override {
    const bool& stopRequested = window_.state().stopRequested;
    zefrin::stampBrush(document.picture(), window_.currentBrush(), x, y, [&stopRequested] { return stopRequested; });
  }
  // syncViews is handed over as the repaint step of the stamping along the selection outline.
  void sprayLine(ImageDocument& document) override {
    MainWindow& window = window_;
    stampAlongOutline(document.picture(), window.currentBrush(), document.selectionOutline,
                      window.state().stopRequested,
                      [&window] { window.syncViews(); });
  }

 private:
  const SelectionKind& selectorShape_;
  MainWindow& window_;
  std::function<bool()> paintToolbarShown_;
};

// 700 twips (1/1440 inch) at the screen's logical resolution.
int twipsToPixels(int twips, const QScreen* screen) {
  // Without a screen 96 dpi is assumed; 700 twips is then 700 * 96 / 1440 = 46.67, rounded to 47
  // pixels by the + 0.5.
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

}  // namespace

// The initialisers use members built before them (services_ uses pump_, progress_, clock_ and
// random_; state_ uses services_), so they rely on the declaration order in the header: moving a
// member above one it uses would hand it an unbuilt object.
MainWindow::MainWindow(AppSeams seams)
    : messenger_(seams.messenger),
      dialogs_(seams.dialogs),
      settingsStore_(seams.settingsStore),
      clock_(seams.clock ? *seams.clock : systemClock_),
      services_{pump_, messenger_, progress_, clock_, random_},
      state_(std::make_unique<ApplicationState>(services_)),
      complexFills_(std::make_unique<ComplexFills>(
          *state_, [this](const std::string& problem) { setStatus(problem, "#", "#"); })),
      runLoop_(std::make_unique<RunLoop>(*state_, services_)),
      collaborators_(std::make_unique<MainRunCollaborators>(selectionKind, complexFills_->fill, *this,
                                                            [this] { return paintToolbarShown(); })),
      printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
  desktopClipboard_ = std::make_unique<QtClipboard>();
  // Every clipboard command goes through clipboard_, which points at the desktop clipboard until
  // setClipboard replaces it.
  clipboard_ = desktopClipboard_.get();
  chooseToolColour = [this](Colour initial) -> std::optional<Colour> {
    const QColor chosen = QColorDialog::getColor(QColor(redOf(initial), greenOf(initial), blueOf(initial)), this);
    // An invalid colour means the user cancelled the dialog, given back as nullopt.
    if (!chosen.isValid()) return std::nullopt;
    return rgb(chosen.red(), chosen.green(), chosen.blue());
  };
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Zefrin"));
  // Every window and dialog of the program opens wholly on the screen.
  QApplication::instance()->installEventFilter(new WindowsOnScreen(this));
  setWindowIcon(programIcon());
  // The run loop gets its collaborators before any command can start a run.
  runLoop_->setCollaborators(collaborators_.get());
  pump_.setBeforePump([this] {
    syncViews();
    // false: the clipboard is not asked on every pump, only the commands' states are refreshed.
    refreshStates(false);  // Break lights up while work runs
  });

  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { onSubWindowActivated(); });
  status_ = new MainStatusBar(this);
  setStatusBar(status_);
  // The progress reporter needs the status bar before ImageCommands, which is handed progress_,
  // can report through it.
  progress_.setStatusBar(status_);
  imageCommands_ = std::make_unique<ImageCommands>(
      *this, ImageCommands::Seams{messenger_, dialogs_, settingsStore_, progress_, clock_, random_});
  // The gallery's "Texturize" opens the Texturising window.
  imageCommands_->setTexturising([this] { showTexturisingWindow(); });

  buildMenus();
  buildToolbars();
  setUpCommandStates();

  // The recent files: whatever a damaged store still gives is kept.
  recentFiles_.setMaxFileCount(4);
  try {
    recentFiles_.load(settingsStore_);
  } catch (...) {
  }
  // recentMenu_ is dereferenced here, so the menus must already have been built above.
  recentMenu_->refresh(recentFiles_);
  loadDrawingChoices();

  // The window list is fetched through a lambda, so each autosave sees the windows open at that
  // time; the autosaver is a child of this window and goes with it.
  autosaver_ =
      new Autosaver(Autosaver::Links{[this] { return imageWindows(); },
                                     [this](const std::string& problem) { setStatus(problem, "#", "#"); }},
                    clock_, seams.recoveryFolder.empty() ? RecoveryFolder::defaultRoot() : seams.recoveryFolder, this);
  chooseRecovery = [this](const std::vector<AbandonedSession>& sessions) { return askAboutRecovery(sessions, this); };
  const Preferences stored = loadPreferences(settingsStore_);
  // A non-negative command-line value overrides the stored interval: --autosave-interval 0 gives 0
  // whatever the Preferences say, while -1 keeps the stored one.
  applyPreferences(seams.autosaveSeconds >= 0 ? seams.autosaveSeconds : stored.autosaveSeconds, stored.undoMegabytes,
                   stored.largestPictureMegapixels);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The window fills the available area less 700 twips of height, and is never under 200 pixels
    // tall: 1080 available pixels at 96 dpi give 1080 - 47 = 1033.
    setGeometry(area.left(), area.top(), area.width(), std::max(200, area.height() - twipsToPixels(700, screen)));
  }
  resetPaintTools();
}

MainWindow::~MainWindow() {
  // The windows close as the widget goes: nothing may look at the menus
  // and toolbars, which go first.
  disconnect(mdi_, nullptr, this, nullptr);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) disconnect(clipboard, nullptr, this, nullptr);
  // With these lists empty, a state refresh set off by a closing window touches none of the
  // destroyed actions.
  commandsNeedingImage_.clear();
  undoCommands_.clear();
  redoCommands_.clear();
  breakCommands_.clear();
  pastesNeedingClipboard_.clear();
  pastesIntoImage_.clear();
}

ImageWindow* MainWindow::activeImage() {
  // nullptr both when no subwindow is active and when the active one is not an image window;
  // either way the user is told.
  if (auto* window = dynamic_cast<ImageWindow*>(mdi_->currentSubWindow())) return window;
  messenger_.information("Please select an Image to process.");
  return nullptr;
}

std::vector<ImageWindow*> MainWindow::imageWindows() const {
  std::vector<ImageWindow*> windows;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (auto* window = dynamic_cast<ImageWindow*>(sub)) windows.push_back(window);
  }
  return windows;
}

void MainWindow::setStatus(const std::string& mainText, const std::string& imageText, const std::string& sizeText) {
  status_->setStatus(mainText, imageText, sizeText);
}

void MainWindow::addRecentFile(const std::string& path) {
  recentFiles_.addFile(path);
  recentMenu_->refresh(recentFiles_);
}

void MainWindow::syncViews() {
  for (ImageWindow* window : imageWindows()) window->syncView();
}

ImageWindow* MainWindow::createImageWindow(int32_t width, int32_t height) {
  // Held by unique_ptr until the work area has it, so an exception before addSubWindow frees the
  // window.
  std::unique_ptr<ImageWindow> window(
      new ImageWindow(*this, state_->settings, width, height, state_->settings.backgroundColour));
  // Each new window takes the undo budget the Preferences last set.
  window->document().setUndoBudget(undoBudgetBytes_);
  mdi_->addSubWindow(window.get());
  // Counted here; imageWindowClosed and the failure path of windowHolding take it back.
  ++openImageCount_;
  window->show();
  return window.release();  // the work area owns it now
}

ImageWindow* MainWindow::windowHolding(const RasterImage& image, bool committed) {
  ImageWindow* window = createImageWindow(image.width(), image.height());
  // Only bad_alloc is undone here: the window leaves the work area, the count drops and the
  // exception goes on to the caller.
  try {
    ImageDocument& doc = window->document();
    doc.picture().load(image);
    // committed makes the loaded picture the base one, which Clear returns to.
    if (committed) doc.picture().commit();
    doc.startHistoryHere();
  } catch (const std::bad_alloc&) {
    mdi_->removeSubWindow(window);
    --openImageCount_;
    delete window;
    throw;
  }
  return window;
}

bool MainWindow::withinMemory(std::string_view what, ImageWindow* image, const std::function<void()>& command) {
  const Tell tell = [this](const std::string& text) { messenger_.information(text); };
  if (!image) return runWithinMemory(what, tell, command);
  // QPointer because the command may have closed the window; a dead pointer skips the repaint.
  const QPointer<ImageWindow> kept(image);
  if (runWithinMemory(what, tell, image->document(), state_->settings, command)) return true;
  // After a failed command the picture is as it was, so the view is redrawn and, when it is the
  // active window, the status panes and command states are refreshed too.
  if (kept) {
    kept->syncView();
    if (mdi_->currentSubWindow() == kept) onSubWindowActivated();
  }
  return false;
}

void MainWindow::onSubWindowActivated() {
  refreshStates(false);
  auto* window = dynamic_cast<ImageWindow*>(mdi_->currentSubWindow());
  if (!window) return;
  ImageDocument& doc = window->document();
  setStatus("#", doc.title(), std::to_string(doc.width()) + " x " + std::to_string(doc.height()));
  // The brush is made for the first image activated while no run goes on, then kept.
  if (!brush_.made && !runLoop_->running()) makeBrushFor(*window);
  // The outline follows the current selection kind, without showing a frame.
  if (!runLoop_->running() && !window->toolBusy()) {
    // Drawing the frame takes a copy of the picture for the screen; without
    // memory for one the outline simply waits for the next activation.
    try {
      window->showSelectionFrame();
    } catch (const std::bad_alloc&) {
    }
    window->hideSelectionFrame();
  }
  // The zoom pane is updated last, after the outline work, which may fail quietly.
  status_->setZoom(viewScaleText(window->viewScale()));
}

void MainWindow::viewScaleChanged(ImageWindow& window) {
  if (mdi_->currentSubWindow() == &window) status_->setZoom(viewScaleText(window.viewScale()));
}

bool MainWindow::paintToolbarShown() const { return paintToolbar_ && paintToolbar_->isVisible(); }

void MainWindow::showCursorPosition(double x, double y) {
  // std::to_chars without a format gives the shortest text that reads back as the same double:
  // 12.5 becomes "12.5" and 3.0 becomes "3"; 32 characters are enough for any double.
  auto shortest = [](double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return QString::fromLatin1(text, static_cast<qsizetype>(end - text));
  };
  status_->positionLabel()->setText(QStringLiteral("               X= ") + shortest(x) + QStringLiteral("   Y= ") +
                                    shortest(y));
}

bool MainWindow::mayCloseImage(ImageWindow& window) {
  if (workInProgress()) {
    // The work may be drawing into this window's picture: close once it ended.
    window.closeRequestedDuringWork = true;
    closeWhenWorkEnds();
    return false;
  }
  // closingConfirmed_ is set while closeEvent closes every window, so the pictures already asked
  // about are not asked about again.
  return closingConfirmed_ || askToSave(window);
}

bool MainWindow::askToSave(ImageWindow& window) {
  if (!window.document().isDirty()) return true;
  const std::string question =
      "The image '" + window.document().title() + "' has been changed.\n\nDo you want to save it?";
  switch (messenger_.question(question, QuestionButtons::YesNoCancel)) {
    case Answer::Yes:
      // A cancelled or failed save keeps the window and its picture.
      return saveImage(window);
    case Answer::No: return true;
    // Cancel, or any other answer, keeps the window open.
    default: return false;
  }
}

bool MainWindow::confirmClosingAll() {
  std::vector<ImageWindow*> unsaved;
  for (ImageWindow* window : imageWindows()) {
    if (window->document().isDirty()) unsaved.push_back(window);
  }
  if (unsaved.empty()) return true;
  if (unsaved.size() == 1) {
    // Activated first, so the user sees which picture the question is about.
    mdi_->setActiveSubWindow(unsaved.front());
    return askToSave(*unsaved.front());
  }
  std::string question = "These pictures have unsaved changes:\n\n";
  for (ImageWindow* window : unsaved) question += "    " + window->document().title() + "\n";
  question += "\nSave them before Zefrin closes?";
  switch (messenger_.question(question, QuestionButtons::SaveAllDiscardCancel)) {
    case Answer::Yes:
      for (ImageWindow* window : unsaved) {
        // Each picture is activated before its save, so any name dialog comes up with that picture
        // in view.
        mdi_->setActiveSubWindow(window);
        // A cancelled or failed save stops the closing; what was saved stays saved.
        if (!saveImage(*window)) return false;
      }
      return true;
    case Answer::No: return true;
    default: return false;
  }
}

void MainWindow::imageWindowClosed(ImageWindow& window) {
  --openImageCount_;
  // The autosaver hears of the closing before the selection frame is hidden.
  autosaver_->pictureClosed(window);
  window.hideSelectionFrame();
}

bool MainWindow::workInProgress() const {
  // Any of the three counts as work: a run, a pump inside long work, or an image operation.
  return runLoop_->running() || pump_.insideWork() || imageCommands_->insideOperation();
}

void MainWindow::closeWhenWorkEnds() {
  // A run or a brush in the making stops at its next check, as with Break;
  // an image operation cannot be broken off and runs to its end.
  if (runLoop_->running() || pump_.insideWork()) runLoop_->requestBreak(true);
  // The timer is made once and reused; start restarts it when it is already going.
  if (!closeAfterWork_) {
    closeAfterWork_ = new QTimer(this);
    // Not a zero timer: it also fires inside the work's own event turns,
    // and must not keep those busy.
    closeAfterWork_->setInterval(30);
    connect(closeAfterWork_, &QTimer::timeout, this, [this] {
      // Polled every 30 ms: nothing happens until every kind of work has ended.
      if (workInProgress()) return;
      closeAfterWork_->stop();
      closeWindowsLeftFromWork();
    });
  }
  closeAfterWork_->start();
}

void MainWindow::closeWindowsLeftFromWork() {
  for (ImageWindow* window : imageWindows()) {
    if (window->closeRequestedDuringWork) {
      // The flag is cleared before the close, so the flag is set again only when that close is
      // refused anew.
      window->closeRequestedDuringWork = false;
      window->close();
    }
  }
  // The main window closes last, after the image windows that asked first.
  if (closeRequestedDuringWork_) {
    closeRequestedDuringWork_ = false;
    close();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (workInProgress()) {
    closeRequestedDuringWork_ = true;
    closeWhenWorkEnds();
    event->ignore();
    return;
  }
  // The recent files are saved before the question, so they are kept even when the closing is
  // cancelled.
  recentFiles_.save(settingsStore_);
  if (!confirmClosingAll()) {
    event->ignore();
    return;
  }
  // Set only around the loop: a later close of a single window asks again as usual.
  closingConfirmed_ = true;
  for (ImageWindow* window : imageWindows()) window->close();
  closingConfirmed_ = false;
  if (!imageWindows().empty()) {  // cannot happen once confirmed; kept safe
    event->ignore();
    return;
  }
  if (zoomDialog_) zoomDialog_->close();
  if (helpWindow_) helpWindow_->close();
  // A clean exit: the copies of the autosave are no longer needed.
  autosaver_->closeCleanly();
  event->accept();
}

}  // namespace zefrin
