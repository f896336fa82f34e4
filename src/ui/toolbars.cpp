// The two toolbars. Each button is a QAction named by its key, with the
// tooltip the user sees; buttons whose commands come later are disabled.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "ui/image_commands.h"
#include "ui/main_window.h"
#include "ui/toolbar_icons.h"

namespace zefrin {

namespace {

// Adds a plain button whose object name is its key. The icon is looked up by that key, so the
// object name must be set before toolbarIcon is called. The connection uses the action as its
// context, so it ends when the action is deleted.
QAction* button(QToolBar* bar, const char* key, const char* label, const char* tooltip,
                std::function<void()> command = {}) {
  QAction* action = bar->addAction(QString::fromUtf8(label));
  action->setObjectName(QString::fromLatin1(key));
  action->setToolTip(QString::fromUtf8(tooltip));
  action->setIcon(toolbarIcon(action->objectName()));
  if (command) {
    QObject::connect(action, &QAction::triggered, action, [command] { command(); });
  } else {
    // Without a command the button is shown but cannot be pressed.
    action->setEnabled(false);
  }
  return action;
}

QAction* toggle(QToolBar* bar, const char* key, const char* label, const char* tooltip,
                std::function<void(bool)> command) {
  QAction* action = bar->addAction(QString::fromUtf8(label));
  action->setObjectName(QString::fromLatin1(key));
  action->setToolTip(QString::fromUtf8(tooltip));
  action->setIcon(toolbarIcon(action->objectName()));
  action->setCheckable(true);
  // QAction::triggered fires on a click or trigger(), not on setChecked(), so setting the checked
  // state in code never calls the command.
  QObject::connect(action, &QAction::triggered, action, [command](bool pressed) { command(pressed); });
  return action;
}

// A button with a drop-down list of items; choosing one calls `choose` with
// its 1-based position and shows its caption and icon on the button.
QMenu* dropDown(QToolBar* bar, QAction* action, const QStringList& items, std::function<void(int16_t)> choose,
                std::function<QIcon(int16_t)> iconOf) {
  // The menu is parented to the toolbar, so it is deleted along with it.
  auto* menu = new QMenu(bar);
  for (int i = 0; i < items.size(); ++i) {
    QAction* entry = menu->addAction(iconOf(static_cast<int16_t>(i + 1)), items[i]);
    // Each entry captures its own 0-based i. For example, choosing "Line" (i = 3) sets the
    // button's text and icon to that entry's and then calls choose(4).
    QObject::connect(entry, &QAction::triggered, bar, [action, entry, choose, i] {
      action->setText(entry->text());
      action->setIcon(entry->icon());
      choose(static_cast<int16_t>(i + 1));
    });
  }
  action->setMenu(menu);
  // The button widget exists only because button or toggle has already added the action to this
  // bar. A checkable action keeps its own click and opens the list from an arrow; a plain one
  // opens the list on any click.
  if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
    tool->setPopupMode(action->isCheckable() ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
  }
  return menu;
}

// The captions stay as the actions' texts and tooltips; the buttons show the
// drawn icons alone.
void showIconsOnly(QToolBar* bar) {
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setIconSize(QSize(24, 24));
}

}  // namespace

void MainWindow::buildToolbars() {
  // The paint toolbar starts hidden, which matches its "paint" toggle starting unchecked.
  mainToolbar_ = buildMainToolbar();
  paintToolbar_ = buildPaintToolbar();
  paintToolbar_->hide();
}

QToolBar* MainWindow::buildMainToolbar() {
  // The title shows to the user; Qt's saveState and restoreState tell toolbars apart by object
  // name.
  QToolBar* bar = addToolBar(QStringLiteral("Toolbar1"));
  bar->setObjectName(QStringLiteral("mainToolbar"));
  showIconsOnly(bar);
  button(bar, "new", "New", "New", [this] { newImage(); });
  button(bar, "open", "Open", "Open", [this] { openImage(); });
  button(bar, "save", "Save", "Save", [this] { saveActiveImage(); });
  bar->addSeparator();
  button(bar, "start", "Go", "Go (F5)", [this] { startRun(); });
  QAction* clearBeforeRun = toggle(bar, "clearup", "Clear", "Clear all at each start-up", [this](bool on) { setClearUp(on); });
  // This marks the button as pressed without calling setClearUp, because setChecked does not emit
  // triggered.
  clearBeforeRun->setChecked(true);
  button(bar, "break", "Break", "Break (Esc)", [this] { breakRun(); });
  button(bar, "end", "Brush", "Make a brush", [this] { makeBrush(); });
  bar->addSeparator();
  button(bar, "undo", "Undo", "Undo (Ctrl+Z)", [this] { undo(); });
  button(bar, "redo", "Redo", "Redo (Ctrl+Shift+Z)", [this] { redo(); });
  button(bar, "clean", "Clear all", "Clear all ", [this] { clearImage(); });
  button(bar, "selector", "Last", "Last selection", [this] { showSelection(); });
  QAction* shape = toggle(bar, "selectorshape", "Rectangular", "Rectangular or border-shaped selection",
                          [this](bool on) { toggleSelectorShape(on); });
  // The drop-down goes onto a checkable action, so a click still toggles it and only the arrow
  // opens the five kinds.
  dropDown(
      bar, shape, {"Rectangular", "Shape", "Freehand", "Line", "Color selection"},
      [this](int16_t kind) { chooseSelectorShape(kind); }, selectionKindIcon);
  button(bar, "selectall", "All", "Select all", [this] { selectAll(); });
  bar->addSeparator();
  button(bar, "shape", "Shape", "Shape settings", [this] { showShapeDialog(); });
  button(bar, "color", "Colour", "Color settings", [this] { showColoursDialog(); });
  button(bar, "size", "Size", "Sizes and arrangements", [this] { showSizesDialog(); });
  button(bar, "pattern", "Pattern", "Pattern", [this] { showPatternDialog(); });
  bar->addSeparator();
  button(bar, "rotate", "Rotate", "Rotate, flip and resize", [this] { showRotateWindow(); });
  button(bar, "tile", "Tile", "Duplication ", [this] { showDuplicateWindow(); });
  button(bar, "invertcolors", "Invert", "Invert colors", [this] { imageCommands_->negativeImage(); });
  button(bar, "effects", "Effects", "Effects", [this] { imageCommands_->showEffects(); });
  button(bar, "text", "Text", "Text", [this] { showTextWindow(); });
  bar->addSeparator();
  toggle(bar, "paint", "Paint", "Make visible Toolbar2", [this](bool on) { togglePaintToolbar(on); });
  button(bar, "help", "Help", "Help", [this] { showHelpContent(); });
  return bar;
}

QToolBar* MainWindow::buildPaintToolbar() {
  // The break goes in before the toolbar is added, so Toolbar2 starts on a new row below Toolbar1.
  addToolBarBreak();
  QToolBar* bar = addToolBar(QStringLiteral("Toolbar2"));
  bar->setObjectName(QStringLiteral("paintToolbar"));
  showIconsOnly(bar);
  const QStringList widths{"1", "2", "4", "10", "30"};
  // Converts a 1-based item to its number, so item 4 reads "10" and gives 10.
  const auto widthOf = [widths](int16_t item) { return static_cast<int16_t>(widths[item - 1].toInt()); };
  // The tool buttons stay pressed; pressing one releases the others (and
  // abandons a half-made polyline or Bezier), pressing it again releases it.
  auto* tools = new QActionGroup(bar);
  // At most one tool is pressed at a time, and clicking the pressed tool releases it.
  tools->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const auto tool = [this, bar, tools](const char* key, const char* label, const char* tooltip) {
    // Both pressing and releasing call abandonPaintStroke. Tools that the group releases emit no
    // triggered, so each click makes exactly one call.
    QAction* action = toggle(bar, key, label, tooltip, [this](bool) { abandonPaintStroke(); });
    tools->addAction(action);
  };
  tool("pen", "Pen", "Pen tool");
  tool("brush", "Brush", "Brush tool");
  tool("line1", "Line", "Line tool");
  tool("line2", "Polyline", "Bezigon");
  tool("bezye", "Bezier", "Bezier tool");
  tool("spray", "Spray", "Spray tool");
  // The empty lambda still counts as a command, so the button stays enabled and its click opens
  // the list. Its caption "1" matches the first width.
  QAction* drop = button(bar, "drop", "1", "Set paint width", [] {});
  dropDown(
      bar, drop, widths, [this, widthOf](int16_t item) { paintWidth = widthOf(item); },
      [widthOf](int16_t item) { return lineWidthIcon(widthOf(item), false); });
  button(bar, "fcolor", "Colour", "Set paint color ", [this] { choosePaintColour(); });
  tool("pipetka", "Eyedropper", "Eyedropper tool");
  tool("lastik", "Eraser", "Eraser tool");
  // Works like the paint-width list, but it sets eraserWidth and its icons carry the eraser mark.
  QAction* drop1 = button(bar, "drop1", "1", "Set eraser width", [] {});
  dropDown(
      bar, drop1, widths, [this, widthOf](int16_t item) { eraserWidth = widthOf(item); },
      [widthOf](int16_t item) { return lineWidthIcon(widthOf(item), true); });
  button(bar, "scolor", "Eraser colour", "Set eraser color ", [this] { chooseEraserColour(); });
  tool("fill", "Fill", "Fill tool");
  button(bar, "mashtab", "Zoom", "Zoom tool", [this] { zoomButton(); });
  tool("lasso", "Lasso", "Lasso tool");
  return bar;
}

}  // namespace zefrin
