// The main window "Zefrin": image windows in a multiple-document area, the
// menu bar, two toolbars and the status bar. It owns the program-wide state
// (settingsStore, generator, run loop, recent files) and routes every command;
// the commands live in one file per menu (file_commands.cpp, ...).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/selection_kind.h"
#include "ui/autosaver.h"
#include "ui/complex_fills.h"
#include "ui/recovery_dialog.h"
#include "ui/image_window.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_progress.h"
#include "files/codec_choice.h"
#include "files/recent_files.h"
#include "generator/run_loop.h"
#include "platform/memory_budget.h"
#include "platform/seams/clock.h"
#include "platform/seams/event_pacer.h"
#include "platform/seams/random_source.h"
#include "generator/application_state.h"
#include "settings/colours_dialog_choices.h"

class QAction;
class QMdiArea;
class QTimer;
class QMenu;
class QPrinter;
class QToolBar;

namespace zefrin {

class CombinationDialog;
class DialogProvider;
class HelpWindow;
class ImageCommands;
class MainStatusBar;
class ManualConnectionWindow;
class PatternDialog;
class PatternSizesHost;
class SizesDialog;
class Messenger;
class RecentFilesMenu;
class SettingsStore;
class ShapeDialog;
class ColoursDialog;
class ZoomDialog;
class Clipboard;
class TransparentColourDialog;
class AlphaBlendDialog;
class RotateWindow;
class DuplicateWindow;
class TexturisingWindow;
class TextWindow;
class ToolWindows;

// What the main window is handed: message boxes, dialogs and the per-user
// settingsStore store. The program passes Qt's; tests pass recorders. Long work is
// timed by the system clock unless a clock is given.
// Copies of unsaved pictures go under `recoveryFolder` (the user's state
// folder when empty), every `autosaveSeconds` (the Preferences' value when
// negative).
struct AppSeams {
  Messenger& messenger;
  DialogProvider& dialogs;
  SettingsStore& settingsStore;
  Clock* clock = nullptr;
  std::string recoveryFolder;
  int32_t autosaveSeconds = -1;
};

class MainWindow final : public QMainWindow, private ImageWindowHost {
 public:
  explicit MainWindow(AppSeams seams);
  ~MainWindow() override;

  ApplicationState& state() { return *state_; }
  const ColoursDialogChoices& coloursDialogChoices() const { return coloursDialogChoices_; }
  GenerationSettings& settings() { return state_->settings; }
  RunLoop& runLoop() { return *runLoop_; }
  // The complex fills' brushes, which the Pattern dialog edits.
  ComplexFill& complexFill() { return complexFills_->fill; }
  RecentFiles& recentFiles() { return recentFiles_; }
  MainStatusBar& statusPanes() { return *status_; }
  QToolBar* mainToolbar() const { return mainToolbar_; }
  QToolBar* paintToolbar() const { return paintToolbar_; }
  ZoomDialog* zoomDialog() const { return zoomDialog_; }
  // The Shape and Colours dialogs: created on first use, hidden not destroyed.
  ShapeDialog* showShapeDialog();
  ColoursDialog* showColoursDialog();
  QMdiArea* mdiArea() const { return mdi_; }
  // The Image and Colours menus, "Invert colors" and the "Effects" gallery.
  ImageCommands& imageCommands() { return *imageCommands_; }
  // A new image window "Image N" holding this picture, with unsaved changes.
  ImageWindow* openCombinedImage(const RasterImage& picture);

  // Runs a command that may need a picture's worth of memory through the
  // memory guard (ui/memory_guard.h): false when memory ran out, after
  // "Not enough memory for <what>."; `image`, when given, is then as it was.
  bool withinMemory(std::string_view what, ImageWindow* image, const std::function<void()>& command);

  // The active image window; without one it says "Please select an Image to
  // process." and returns nullptr.
  ImageWindow* activeImage();
  std::vector<ImageWindow*> imageWindows() const;
  int32_t openImageCount() const { return openImageCount_; }
  int32_t nextImageNumber() { return ++imageCounter_; }
  void setStatus(const std::string& mainText, const std::string& imageText, const std::string& sizeText);
  void addRecentFile(const std::string& path);

  // Shared values of the drawing tools.
  int16_t paintWidth = 1;
  int16_t eraserWidth = 1;
  SelectionKind selectionKind = SelectionKind::Rectangular;
  Colour paintColour = 0xFFFFC0;
  Colour eraserColour = 0xC0FFC0;

  // File menu.
  ImageWindow* newImage();
  ImageWindow* openImage(const std::string& prefill = {});
  // Opens this file without a dialog (the recent-file items).
  ImageWindow* openImageFile(const std::string& path);
  // Save writes an image back into its file, or asks for a name when it has
  // none (or one we cannot write); Save As always asks. Both return false
  // when there is no image, the user cancelled or the save failed (the user
  // was told why). A successful save names the window after the file and
  // counts its changes as saved.
  bool saveActiveImage();
  bool saveActiveImageAs();
  bool saveImage(ImageWindow& window);
  bool saveImageAs(ImageWindow& window);
  int32_t jpegQuality() const { return jpegQuality_; }
  void printSetup();
  void printActiveImage();
  void closeActiveImage();
  // Edit menu and toolbar. Undo takes back the active image's newest step
  // (one user action), Redo replays what was undone until a new change.
  void undo();
  void redo();
  void startRun();
  void breakRun();
  void clearImage();
  void showSelection();
  void selectAll();
  void setClearUp(bool pressed);
  void toggleSelectorShape(bool pressed);
  void chooseSelectorShape(int16_t kind);
  void togglePaintToolbar(bool pressed);
  void resetPaintTools();
  // "Make a brush": the brush from the current settings, sized by the
  // active image's selection.
  void makeBrush();
  // Another tool was chosen: the active image's half-made stroke is dropped.
  void abandonPaintStroke();
  const Brush& currentBrush() const { return brush_; }
  // The colour buttons of the paint toolbar.
  void choosePaintColour();
  void chooseEraserColour();
  void zoomButton();
  // View menu: the active image's view zoom.
  void zoomViewIn();
  void zoomViewOut();
  void fitViewToWindow();
  void showActualSize();
  // File menu: the settings as a recipe. "Save settings..." writes the
  // current settings, colours, outline, brushes, smooth-lines choice and, in
  // the Manual mode, the connections to a .zefrin file; "Load settings..."
  // and "Load settings from picture..." set them from such a file or a PNG
  // Zefrin saved, as if typed into the dialogs and clicked into the
  // connection window. A damaged recipe changes nothing.
  void saveSettings();
  void loadSettings();
  void loadSettingsFromPicture();
  // Either command's file: a PNG's recipe or a .zefrin text.
  void loadSettingsFile(const std::string& path);
  // Sets the settings from a recipe's text; false (with a message) when it
  // is damaged. `source` names it in messages.
  bool applyRecipe(const std::string& text, const std::string& source);
  // Remembers in the document what the run just drawn there was made of.
  void recordRecipe(ImageDocument& document, const std::string& manualText);
  // View > "&Smooth Lines": new runs draw anti-aliased lines; kept in the
  // settings store from one start of the program to the next.
  void setSmoothLines(bool on);
  bool smoothLines() const;
  void loadDrawingChoices();
  // Copy and the eight pastes (clipboard_commands.cpp), through the desktop
  // clipboard unless a test hands in its own.
  void setClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }
  void copySelection();
  void pasteAsNewImage();
  void pasteIntoRotateWindow();
  void pasteAtOwnSize();
  void pasteStretched();
  void pasteWithTransparentColour();
  void pasteIntoShape();
  void pasteAlphaBlended();
  // "Paste and Add": the combination dialog with the selection as the first
  // source and the whole clipboard picture as the second; OK combines them
  // into the picture, which becomes a new unnamed image.
  void pasteAndAdd();
  CombinationDialog* pasteAndAddDialog() const { return pasteAddDialog_; }
  // The two dialogs of the pastes, once a paste has made them.
  TransparentColourDialog* transparentColourDialog() const { return transparentDialog_; }
  AlphaBlendDialog* alphaBlendDialog() const { return alphaDialog_; }
  // Tools menu: the "Rotate" window, made on first use and hidden on OK.
  RotateWindow* showRotateWindow();
  RotateWindow* rotateWindow() const { return rotateWindow_; }
  // A new image window "Image N" holding this picture, its top left at (x, y).
  ImageWindow* openResultImage(const RasterImage& image, int32_t x, int32_t y);
  // The colour dialog of the tool windows (tests answer it themselves).
  std::function<std::optional<Colour>(Colour)> chooseToolColour;
  // Windows menu.
  void cascade();
  void tileHorizontally();
  void tileVertically();
  // Help menu.
  // The help pages in Zefrin's own help window.
  void showHelpContent();
  HelpWindow* helpWindow() const { return helpWindow_; }
  void openWebPage();
  // Hands an address to the desktop; says so when nothing could open it.
  void openAddress(const std::string& url);
  void showAbout();
  // Options menu: the settings dialogs, created on first use and hidden,
  // not destroyed (settings_dialogs_pattern.cpp).
  void showPatternDialog();
  void showSizesDialog();
  PatternDialog* patternDialog();
  SizesDialog* sizesDialog();
  // Tools and Image menus: the Duplicate, Texturising and Text windows,
  // made on first use and hidden, not destroyed (tool_windows.cpp).
  DuplicateWindow* showDuplicateWindow();
  TexturisingWindow* showTexturisingWindow();
  TextWindow* showTextWindow();
  ToolWindows& toolWindows();
  // The manual connection window once Go in Manual mode (or loading
  // settings of that mode) has made it.
  ManualConnectionWindow* manualWindow() const;
  ManualConnectionWindow& manualConnectionWindow();

  // Autosave and recovery. offerRecovery, at start-up, asks about the
  // pictures a program that ended without its clean exit left in the
  // recovery folder (chooseRecovery; tests answer it themselves) and
  // restores them as unsaved pictures, or discards them.
  Autosaver& autosaver() { return *autosaver_; }
  // At start-up: recovery first (when asked), then the files named on the
  // command line; a new picture when neither opened one.
  void openAtStart(const std::vector<std::string>& files, bool askAboutRecovery);
  int32_t offerRecovery();
  std::function<RecoveryChoice(const std::vector<AbandonedSession>&)> chooseRecovery;
  // Options > Preferences: the autosave interval and the undo memory,
  // kept in the settings store.
  void showPreferences();
  void applyPreferences(int32_t autosaveSeconds, int32_t undoMegabytes, int32_t largestPictureMegapixels = 0);
  // The largest picture the commands may make or open (Preferences, else
  // as the machine's memory allows); its refusals say how to raise it.
  MemoryBudget pictureBudget() const;
  // Why the selection's pixels cannot be taken whole (Copy, the Rotate
  // window): it reaches past the picture further than the budget allows.
  // Empty when they can, or when the selection is empty.
  std::string selectionProblem(const ImageDocument& document) const;
  static constexpr const char* kRaisePictureBudget = "Options > Preferences > \"Largest picture\" raises it.";
  size_t undoBudgetBytes() const { return undoBudgetBytes_; }

  // Long work -- a run, an image operation, making a brush, a fill --
  // lets events run while it goes on. A window closed then would take the
  // picture away from under it: the close waits for the work to end (a run
  // or a brush stops at once, as with Break) and then happens as usual.
  bool workInProgress() const;

  // The image window the next run draws into, and every window's repaint
  // of what changed (the event pump calls it before letting events run).
  void syncViews();

  // Greys what cannot act now: commands that need an image while none is
  // open, Undo and Redo with nothing to take back, Break with no work.
  void refreshCommandStates();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // ImageWindowHost
  bool mayCloseImage(ImageWindow& window) override;
  // The save question for one picture: true when it may close.
  bool askToSave(ImageWindow& window);
  // Before the program ends: one question for every unsaved picture (the
  // one-picture question when there is only one). False keeps them open.
  bool confirmClosingAll();
  ImageWindow* restorePicture(const RecoveredPicture& picture);
  void imageWindowClosed(ImageWindow& window) override;
  SelectionKind currentSelectionKind() const override { return selectionKind; }
  bool paintToolbarShown() const override;
  ApplicationState& applicationState() override { return *state_; }
  void showCursorPosition(double x, double y) override;
  void viewScaleChanged(ImageWindow& window) override;
  PaintToolKind currentPaintTool() const override;
  PaintColours paintColours() const override;
  void colourPicked(Colour colour) override;
  const Brush& brush() const override { return brush_; }
  RandomSource& randomSource() override { return random_; }
  void letEventsRun() override;
  void openCutOut(const RasterImage& image) override;
  void showInformation(const std::string& text) override;
  void showStatusMessage(const std::string& text) override;
  void makeBrushFor(ImageWindow& window);

  void stepThroughHistory(bool forward);
  void buildMenus();
  void buildToolbars();
  QToolBar* buildMainToolbar();
  QToolBar* buildPaintToolbar();
  void onSubWindowActivated();
  void setUpCommandStates();
  // refreshCommandStates, asking the clipboard again only when told to.
  void refreshStates(bool lookAtClipboard);
  bool clipboardHoldsPicture_ = false;
  std::vector<QAction*> commandsNeedingImage_;
  std::vector<QAction*> undoCommands_;
  std::vector<QAction*> redoCommands_;
  std::vector<QAction*> breakCommands_;
  std::vector<QAction*> pastesNeedingClipboard_;
  std::vector<QAction*> pastesIntoImage_;
  void refreshWindowList();
  ImageWindow* createImageWindow(int32_t width, int32_t height);
  // A new image window holding `image`, its history starting there (and
  // `image` its base picture for Clear when `committed`): made whole or not
  // at all, as memory running out in the making takes the window away again
  // before the bad_alloc goes on.
  ImageWindow* windowHolding(const RasterImage& image, bool committed);
  void closeWhenWorkEnds();
  void closeWindowsLeftFromWork();
  // The active image when it is in its normal state (neither minimized nor
  // maximized); otherwise says why and gives nullptr.
  ImageWindow* activeNormalImage();
  // The clipboard's picture; nullopt after telling the user why there is none.
  std::optional<RasterImage> clipboardPicture();
  // What the pastes into the active image share: the image (in normal state
  // where the paste needs it), the clipboard's picture, the frame removed and
  // an undo snapshot; then `paste`, false when its dialog was cancelled.
  void pasteIntoActiveImage(bool needsNormalWindow,
                            const std::function<bool(ImageDocument&, const RasterImage&)>& paste);
  TransparentColourDialog& transparentDialog();
  bool writeImage(ImageWindow& window, const std::string& path, const ImageCodec& encoder);

  Messenger& messenger_;
  DialogProvider& dialogs_;
  SettingsStore& settingsStore_;
  QtEventPump pump_;
  QtProgress progress_;
  SystemClock systemClock_;
  Clock& clock_;
  // Long work on the interface thread (a flood fill, a rotation, making the
  // brush) offers chances for events; this lets them run every 30 ms or so.
  EventPacer eventPacer_{clock_, [this] { pump_.processPendingEvents(); }};
  MersenneRandom random_;
  EngineServices services_;
  std::unique_ptr<ApplicationState> state_;
  std::unique_ptr<ComplexFills> complexFills_;
  std::unique_ptr<RunLoop> runLoop_;
  std::unique_ptr<RunCollaborators> collaborators_;
  RecentFiles recentFiles_;
  Brush brush_;

  QMdiArea* mdi_ = nullptr;
  MainStatusBar* status_ = nullptr;
  QToolBar* mainToolbar_ = nullptr;
  QToolBar* paintToolbar_ = nullptr;
  QMenu* windowsMenu_ = nullptr;
  QAction* windowListStart_ = nullptr;
  QAction* smoothLinesAction_ = nullptr;
  std::unique_ptr<RecentFilesMenu> recentMenu_;
  ZoomDialog* zoomDialog_ = nullptr;
  ShapeDialog* shapeDialog_ = nullptr;
  ColoursDialog* coloursDialog_ = nullptr;
  // The Colours dialog's own choices; they outlive it and travel in settings files.
  ColoursDialogChoices coloursDialogChoices_;
  HelpWindow* helpWindow_ = nullptr;
  friend class PatternSizesHost;
  friend class ImageCommands;
  std::unique_ptr<ImageCommands> imageCommands_;
  friend class ToolWindows;
  std::unique_ptr<ToolWindows> toolWindows_;
  PatternSizesHost* patternSizesHost_ = nullptr;
  PatternDialog* patternDialog_ = nullptr;
  SizesDialog* sizesDialog_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<Clipboard> desktopClipboard_;
  Clipboard* clipboard_ = nullptr;
  TransparentColourDialog* transparentDialog_ = nullptr;
  AlphaBlendDialog* alphaDialog_ = nullptr;
  CombinationDialog* pasteAddDialog_ = nullptr;
  RasterImage pasteAddPicture_;           // the clipboard picture the dialog was opened for
  QPointer<ImageWindow> pasteAddTarget_;  // and the image it combines into
  RotateWindow* rotateWindow_ = nullptr;

  int32_t jpegQuality_ = SaveOptions{}.jpegQuality;  // the last one chosen, offered next time
  int32_t imageCounter_ = 0;
  int32_t openImageCount_ = 0;
  bool closeRequestedDuringWork_ = false;
  bool closingConfirmed_ = false;  // the unsaved pictures were asked about already
  QTimer* closeAfterWork_ = nullptr;
  Autosaver* autosaver_ = nullptr;
  size_t undoBudgetBytes_ = UndoHistory::kDefaultBudgetBytes;
  int32_t largestPictureMegapixels_ = 0;  // 0: as the machine's memory allows
};

}  // namespace zefrin
