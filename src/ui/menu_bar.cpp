// The menu bar. Every item has its command; those that need an open image
// say so when there is none.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "ui/image_commands.h"
#include "ui/main_window.h"
#include "ui/plotter_export_dialog.h"
#include "ui/recent_files_menu.h"
#include "imaging/image_operation_descriptions.h"

namespace zefrin {

namespace {

// Adds one menu entry. With a command, triggering the entry calls the command; with none, the
// entry is shown disabled. The action is the connection's context, so the connection ends when the
// action is destroyed.
QAction* item(QMenu* menu, const char* caption, std::function<void()> command = {},
              QList<QKeySequence> shortcuts = {}) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setShortcuts(shortcuts);
  if (command) {
    // The std::function is copied into the lambda, so the caller's temporary may go away.
    QObject::connect(action, &QAction::triggered, action, [command] { command(); });
  } else {
    // Disabled rather than left without effect, so a command-less entry cannot be chosen.
    action->setEnabled(false);
  }
  return action;
}

// The item of a described image operation, under its caption.
QAction* operationItem(QMenu* menu, std::string_view name, std::function<void()> command) {
  // The caption string lives until item returns, which is as long as its c_str is read.
  const std::string caption(imageOperationCaption(name));
  return item(menu, caption.c_str(), std::move(command));
}

// One sequence in Qt's portable text form, such as "Ctrl+N".
QList<QKeySequence> keys(const char* sequence) { return {QKeySequence(QString::fromLatin1(sequence))}; }

// The key every desktop program uses for this command first, then whatever
// else the desktop binds to it (Ctrl+Insert for Copy, say).
QList<QKeySequence> standardKeys(std::initializer_list<const char*> own, QKeySequence::StandardKey standard) {
  QList<QKeySequence> list;
  // Own keys come first in the given order; for Undo that is Ctrl+U, then Ctrl+Z.
  for (const char* sequence : own) list << QKeySequence(QString::fromLatin1(sequence));
  for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
    // A desktop binding already in the list is skipped, so if the desktop also binds Ctrl+Z to
    // Undo it is not added twice.
    if (!list.contains(key)) list << key;
  }
  return list;
}

}  // namespace

// Builds the whole menu bar once. imageCommands_ must already exist, since its raw pointer is
// captured by the Image and Colours items. recentMenu_, smoothLinesAction_, windowsMenu_ and
// windowListStart_ are set here for later use.
void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  item(
      file, "&New", [this] { newImage(); }, keys("Ctrl+N"));
  item(
      file, "&Open", [this] { openImage(); }, keys("Ctrl+O"));
  item(
      file, "&Save", [this] { saveActiveImage(); }, keys("Ctrl+S"));
  // Ctrl+Shift+S always, plus whatever Save As keys the desktop adds.
  item(
      file, "Save &As…", [this] { saveActiveImageAs(); }, standardKeys({"Ctrl+Shift+S"}, QKeySequence::SaveAs));
  file->addSeparator();
  item(file, "Load settings from picture…", [this] { loadSettingsFromPicture(); });
  item(file, "Save settings…", [this] { saveSettings(); });
  item(file, "Load settings…", [this] { loadSettings(); });
  // The active image, messenger and budget are read when the item is triggered, not when the menu
  // is built.
  item(file, "Export for plotter…", [this] { openPlotterExport(this, activeImage(), messenger_, pictureBudget()); });
  file->addSeparator();
  item(file, "Print Setup", [this] { printSetup(); });
  item(file, "Print", [this] { printActiveImage(); });
  file->addSeparator();
  // The recent files menu works inside file; a path picked there goes to openImageFile.
  recentMenu_ = std::make_unique<RecentFilesMenu>(*file, [this](const std::string& path) { openImageFile(path); });
  item(
      file, "&Close", [this] { closeActiveImage(); }, keys("Ctrl+W"));
  item(
      file, "&Exit", [this] { close(); }, keys("Ctrl+Q"));

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  // Undo answers Ctrl+U as well as Ctrl+Z and any desktop Undo keys.
  item(
      edit, "&Undo", [this] { undo(); }, standardKeys({"Ctrl+U", "Ctrl+Z"}, QKeySequence::Undo));
  item(
      edit, "&Redo", [this] { redo(); }, standardKeys({"Ctrl+Shift+Z", "Ctrl+Y"}, QKeySequence::Redo));
  item(
      edit, "&Start", [this] { startRun(); }, keys("F5"));
  // Escape breaks a run from the main window and its pictures only: in a
  // dialog it stays the dialog's Cancel.
  QAction* breakItem = item(
      edit, "&Break", [this] { breakRun(); }, keys("Esc"));
  breakItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // Adding the action to the main window makes the window one of its widgets; with a
  // widget-and-children context, the menu alone would match only focus inside the menu.
  addAction(breakItem);
  item(
      edit, "&Copy", [this] { copySelection(); }, standardKeys({"Ctrl+C"}, QKeySequence::Copy));
  QMenu* paste = edit->addMenu(QStringLiteral("&Paste"));
  // The plain paste keys go to pasting as a new image; the other paste forms have no keys.
  item(
      paste, "As new Image", [this] { pasteAsNewImage(); }, standardKeys({"Ctrl+V"}, QKeySequence::Paste));
  item(paste, "As new Image Flip, Rotate and Resize", [this] { pasteIntoRotateWindow(); });
  item(paste, "As new selection with fixed sizes ", [this] { pasteAtOwnSize(); });
  item(paste, "As new selection with free sizes", [this] { pasteStretched(); });
  item(paste, "As new selection with transparent color", [this] { pasteWithTransparentColour(); });
  item(paste, "Shaped selection", [this] { pasteIntoShape(); });
  item(paste, "Paste and Add", [this] { pasteAndAdd(); });
  item(paste, "AlphaBlend", [this] { pasteAlphaBlended(); });
  item(edit, "&Clear", [this] { clearImage(); });
  item(edit, "Se&lection", [this] { showSelection(); });
  item(edit, "S&elect all", [this] { selectAll(); });

  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  item(
      view, "Zoom &In", [this] { zoomViewIn(); }, standardKeys({"Ctrl++", "Ctrl+="}, QKeySequence::ZoomIn));
  item(
      view, "Zoom &Out", [this] { zoomViewOut(); }, standardKeys({"Ctrl+-"}, QKeySequence::ZoomOut));
  item(view, "&Fit in Window", [this] { fitViewToWindow(); });
  item(
      view, "&Actual Size", [this] { showActualSize(); }, keys("Ctrl+0"));
  view->addSeparator();
  // smoothLinesAction_ is read when triggered, after item has returned and the check has already
  // toggled, so the new state is passed.
  smoothLinesAction_ = item(view, "&Smooth Lines", [this] { setSmoothLines(smoothLinesAction_->isChecked()); });
  smoothLinesAction_->setCheckable(true);
  smoothLinesAction_->setToolTip(QStringLiteral("Draw the lines of new runs anti-aliased"));

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  item(options, "&Shape", [this] { showShapeDialog(); });
  item(options, "&Colour", [this] { showColoursDialog(); });
  item(options, "Si&ze", [this] { showSizesDialog(); });
  item(options, "&Function", [this] { showPatternDialog(); });
  options->addSeparator();
  item(options, "&Preferences…", [this] { showPreferences(); });

  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  item(tools, "&Rotate and Resize", [this] { showRotateWindow(); });
  item(
      tools, "&Duplicate", [this] { showDuplicateWindow(); }, keys("Ctrl+D"));
  // Effects is shown by ImageCommands, not by the main window.
  item(tools, "&Effects", [this] { imageCommands_->showEffects(); });
  item(
      tools, "&Text", [this] { showTextWindow(); }, keys("Ctrl+T"));

  QMenu* image = bar->addMenu(QStringLiteral("&Image"));
  // A raw pointer: the Image and Colours items call into imageCommands_ for as long as they exist.
  ImageCommands* commands = imageCommands_.get();
  // Each call builds one item's command: filter(FilterType::Blur) gives a closure that runs
  // commands->filter(FilterType::Blur) when triggered; effect does the same for ImageEffect
  // values.
  const auto filter = [commands](FilterType type) { return [commands, type] { commands->filter(type); }; };
  const auto effect = [commands](ImageEffect which) { return [commands, which] { commands->effect(which); }; };
  QMenu* softening = image->addMenu(QStringLiteral("Softening Filters"));
  operationItem(softening, "soften", filter(FilterType::Soften));
  operationItem(softening, "soften-more", filter(FilterType::SoftenMore));
  operationItem(softening, "blur", filter(FilterType::Blur));
  operationItem(softening, "blur-more", filter(FilterType::BlurMore));
  QMenu* sharpening = image->addMenu(QStringLiteral("Sharpening Filters"));
  operationItem(sharpening, "sharpen", filter(FilterType::Sharpen));
  operationItem(sharpening, "sharpen1", effect(ImageEffect::Sharpen1));
  operationItem(sharpening, "sharpen-more", filter(FilterType::SharpenMore));
  operationItem(sharpening, "unsharp", filter(FilterType::Unsharp));
  operationItem(sharpening, "sharpen-edges", effect(ImageEffect::SharpenEdges));
  operationItem(sharpening, "sharpen-edges1", effect(ImageEffect::SharpenEdges1));
  QMenu* special = image->addMenu(QStringLiteral("Special Filters"));
  operationItem(special, "emboss", effect(ImageEffect::Emboss));
  operationItem(special, "emboss1", effect(ImageEffect::Emboss1));
  operationItem(special, "emboss2", filter(FilterType::Emboss2));
  // Items not made by filter or effect call their own ImageCommands method.
  operationItem(image, "noise", [commands] { commands->addNoise(); });
  operationItem(image, "minimum", filter(FilterType::Minimum));
  operationItem(image, "median", filter(FilterType::Median));
  operationItem(image, "maximum", filter(FilterType::Maximum));
  operationItem(image, "contour", effect(ImageEffect::Contour));
  operationItem(image, "kernel", [commands] { commands->customFilter(); });
  operationItem(image, "resample", [commands] { commands->resample(); });
  operationItem(image, "combine", [commands] { commands->combine(); });
  // Texturising opens a window of the main window instead of going through ImageCommands.
  operationItem(image, "texturise", [this] { showTexturisingWindow(); });
  operationItem(image, "colour-channels", [commands] { commands->colourChannels(); });

  QMenu* colours = bar->addMenu(QStringLiteral("&Colours"));
  operationItem(colours, "darken", effect(ImageEffect::Darken));
  operationItem(colours, "lighten", effect(ImageEffect::Lighten));
  operationItem(colours, "colourise", [commands] { commands->colourise(); });
  operationItem(colours, "negative", [commands] { commands->negativeImage(); });
  operationItem(colours, "grey", effect(ImageEffect::GreyScale));
  operationItem(colours, "bw", [commands] { commands->blackAndWhite(); });
  operationItem(colours, "palette", [commands] { commands->applyPalette(); });

  // The window menu is kept so its list of open windows can be rebuilt.
  windowsMenu_ = bar->addMenu(QStringLiteral("&Windows"));
  item(windowsMenu_, "&Cascade", [this] { cascade(); });
  item(windowsMenu_, "&TileHorizontal", [this] { tileHorizontally(); });
  item(windowsMenu_, "&TileVertical", [this] { tileVertically(); });
  // The separator is remembered as the point after which the list of windows is placed.
  windowListStart_ = windowsMenu_->addSeparator();
  // The list is rebuilt each time the menu is about to open, so it matches the windows open at
  // that moment.
  connect(windowsMenu_, &QMenu::aboutToShow, this, [this] { refreshWindowList(); });

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  // F1 first, then the desktop's help keys.
  item(
      help, "Content", [this] { showHelpContent(); }, standardKeys({"F1"}, QKeySequence::HelpContents));
  item(help, "Zefrin on the &Web", [this] { openWebPage(); });
  item(help, "&About...", [this] { showAbout(); });
}

}  // namespace zefrin
