// The menu bar. Items whose commands come with later work (dialogs, tools,
// image and colour operations, clipboard) are present and disabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <initializer_list>

#include "app/main_window.h"
#include "app/recent_files_menu.h"

namespace zefrin {

namespace {

// Adds a captioned action with the given shortcuts. With a command, triggering runs it, the action
// being the connection's context so the connection ends with the action; without one the item is
// disabled, its shortcuts attached but unable to fire, since a disabled action does not trigger.
QAction* item(QMenu* menu, const char* caption, std::function<void()> command = {},
              QList<QKeySequence> shortcuts = {}) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setShortcuts(shortcuts);
  if (command) {
    QObject::connect(action, &QAction::triggered, action, [command] { command(); });
  } else {
    action->setEnabled(false);
  }
  return action;
}

// Parses a shortcut in portable text form, such as "Ctrl+N", into a one-entry list.
QList<QKeySequence> keys(const char* sequence) { return {QKeySequence(QString::fromLatin1(sequence))}; }

// The key every desktop program uses for this command first, then whatever
// else the desktop binds to it (Ctrl+Insert for Copy, say).
QList<QKeySequence> standardKeys(std::initializer_list<const char*> own, QKeySequence::StandardKey standard) {
  // Example: Undo passes Ctrl+U and Ctrl+Z; the desktop's Undo bindings follow, and a Ctrl+Z among
  // them is skipped as already listed, so no key appears twice. The first entry is the one the
  // menu shows.
  QList<QKeySequence> list;
  for (const char* sequence : own) list << QKeySequence(QString::fromLatin1(sequence));
  for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
    if (!list.contains(key)) list << key;
  }
  return list;
}

// Each caption becomes a disabled item, in the order given.
void disabledItems(QMenu* menu, std::initializer_list<const char*> captions) {
  for (const char* caption : captions) item(menu, caption);
}

}  // namespace

// Menus and items appear in the order they are added here; every command lambda captures this, and
// the actions belong to menus that belong to this window's menu bar.
void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  item(file, "&New", [this] { newImage(); }, keys("Ctrl+N"));
  item(file, "&Open", [this] { openImage(); }, keys("Ctrl+O"));
  item(file, "&Save", [this] { saveActiveImage(); }, keys("Ctrl+S"));
  item(file, "Save &As…", [this] { saveActiveImageAs(); }, standardKeys({"Ctrl+Shift+S"}, QKeySequence::SaveAs));
  file->addSeparator();
  item(file, "Print Setup", [this] { printSetup(); });
  item(file, "Print", [this] { printActiveImage(); });
  file->addSeparator();
  // The recent-files menu receives the File menu itself and a callback that opens a chosen path;
  // it is created after the second separator and before Close is added.
  recentMenu_ = std::make_unique<RecentFilesMenu>(*file, [this](const std::string& path) { openImageFile(path); });
  item(file, "&Close", [this] { closeActiveImage(); }, keys("Ctrl+W"));
  item(file, "&Exit", [this] { close(); }, keys("Ctrl+Q"));

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, "&Undo", [this] { undo(); }, standardKeys({"Ctrl+U", "Ctrl+Z"}, QKeySequence::Undo));
  item(edit, "&Start", [this] { startRun(); });
  // Copy has its shortcuts but no command, so it is disabled and its keys do nothing.
  item(edit, "&Copy", {}, standardKeys({"Ctrl+C"}, QKeySequence::Copy));
  QMenu* paste = edit->addMenu(QStringLiteral("&Paste"));
  disabledItems(paste, {"As new Image", "As new Image Flip, Rotate and Resize", "As new selection with fixed sizes ",
                        "As new selection with free sizes", "As new selection with transparent color",
                        "Shaped selection", "Paste and Add", "AlphaBlend"});
  item(edit, "&Clear", [this] { clearImage(); });
  item(edit, "Se&lection", [this] { showSelection(); });
  item(edit, "S&elect all", [this] { selectAll(); });

  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  // Ctrl+= is listed too because on common layouts + shares the = key and needs Shift.
  item(view, "Zoom &In", [this] { zoomViewIn(); }, standardKeys({"Ctrl++", "Ctrl+="}, QKeySequence::ZoomIn));
  item(view, "Zoom &Out", [this] { zoomViewOut(); }, standardKeys({"Ctrl+-"}, QKeySequence::ZoomOut));
  item(view, "&Fit in Window", [this] { fitViewToWindow(); });
  item(view, "&Actual Size", [this] { showActualSize(); }, keys("Ctrl+0"));

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  item(options, "&Shape", [this] { showShapeDialog(); });
  item(options, "&Colour", [this] { showColoursDialog(); });
  item(options, "Si&ze", [this] { showSizesDialog(); });
  item(options, "&Function", [this] { showPatternDialog(); });

  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  item(tools, "&Rotate and Resize");
  item(tools, "&Duplicate", [this] { showDuplicateWindow(); }, keys("Ctrl+D"));
  item(tools, "&Effects");
  item(tools, "&Text", [this] { showTextWindow(); }, keys("Ctrl+T"));

  QMenu* image = bar->addMenu(QStringLiteral("&Image"));
  // Each submenu is created inline and filled with disabled items only.
  disabledItems(image->addMenu(QStringLiteral("Softening Filters")), {"Soften", "Soften More", "Blur", "Blur More"});
  disabledItems(image->addMenu(QStringLiteral("Sharpening Filters")),
                {"Sharpen", "Sharpen1", "Sharpen More", "Unsharp", "Sharpen Edges", "Sharpen Edges1"});
  disabledItems(image->addMenu(QStringLiteral("Special Filters")), {"&Emboss...", "&Emboss1...", "&Emboss2..."});
  disabledItems(image, {"Add &Noise...", "Mi&nimum Rank Filter...", "Me&dian Rank Filter...",
                        "Ma&ximum Rank Filter...", "Contour", "&Custom Defined Filters...", "&Resample...",
                        "Co&mbine..."});
  item(image, "Te&xturising", [this] { showTexturisingWindow(); });
  disabledItems(image, {"Colour channels"});

  QMenu* colours = bar->addMenu(QStringLiteral("&Colours"));
  disabledItems(colours, {"&Darken...", "&Lighten...", "&Colourise...", "&Negative Image...", "&Gray Scale...",
                          "&B/W (Floyd-Steinberg)...", "&Apply Palette..."});

  windowsMenu_ = bar->addMenu(QStringLiteral("&Windows"));
  item(windowsMenu_, "&Cascade", [this] { cascade(); });
  item(windowsMenu_, "&TileHorizontal", [this] { tileHorizontally(); });
  item(windowsMenu_, "&TileVertical", [this] { tileVertically(); });
  // The separator is kept in windowListStart_ as the point where the window list begins, and
  // refreshWindowList runs each time the Windows menu is about to open, so what it lists is read
  // from the windows open at that moment.
  windowListStart_ = windowsMenu_->addSeparator();
  connect(windowsMenu_, &QMenu::aboutToShow, this, [this] { refreshWindowList(); });

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  item(help, "Content", [this] { showHelpContent(); }, standardKeys({"F1"}, QKeySequence::HelpContents));
  item(help, "Zefrin on the &Web", [this] { openWebPage(); });
  item(help, "&About...", [this] { showAbout(); });
}

}  // namespace zefrin
