/*
 * Tests of the main window built by the AppTest fixture, covering its menus, toolbars, status bar,
 * image windows, help window and icon. Each test finds actions through the fixture's menuItem and
 * toolButton, by menu and caption or by toolbar key, and drives them through trigger. Results are
 * read from the window's accessors and from the fixture's recording messenger and dialogs. Enabled
 * states are checked only after refreshCommandStates, so a test calls it again whenever it changes
 * the clipboard or opens an image. The tests expect each one to start with no image open and with
 * window numbering at 1.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QFileInfo>
#include <map>
#include <QLabel>
#include <QUrl>
#include <QMdiArea>
#include <QProgressBar>
#include <QTextBrowser>
#include <QToolBar>

#include "ui/help_window.h"
#include "ui/program_icon.h"
#include "ui/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using MainWindowTest = AppTest;

// The table gives each menu item's exact caption, its primary shortcut text ("" for none) and
// whether it is enabled while no image is open.
TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndState) {
  struct Item {
    const char* menu;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  // With no image open, what needs one is greyed (and Undo, Redo, Break
  // with nothing to act on, the pastes with an empty clipboard).
  QGuiApplication::clipboard()->clear();
  // Recomputes the states so the cleared clipboard and the absence of an image are reflected
  // before the table is checked.
  window->refreshCommandStates();
  const Item items[] = {
      {"&File", "&New", "Ctrl+N", true},
      {"&File", "&Open", "Ctrl+O", true},
      {"&File", "&Save", "Ctrl+S", false},
      {"&File", "Save &As…", "Ctrl+Shift+S", false},
      {"&File", "Load settings from picture…", "", true},
      {"&File", "Save settings…", "", true},
      {"&File", "Load settings…", "", true},
      {"&File", "Print Setup", "", true},
      {"&File", "Print", "", false},
      {"&File", "&Close", "Ctrl+W", false},
      {"&File", "&Exit", "Ctrl+Q", true},
      {"&Edit", "&Undo", "Ctrl+U", false},
      {"&Edit", "&Redo", "Ctrl+Shift+Z", false},
      {"&Edit", "&Start", "F5", false},
      {"&Edit", "&Break", "Esc", false},
      {"&Edit", "&Copy", "Ctrl+C", false},
      {"&Edit", "As new Image", "Ctrl+V", false},
      {"&Edit", "As new Image Flip, Rotate and Resize", "", false},
      {"&Edit", "AlphaBlend", "", false},
      {"&Edit", "As new selection with fixed sizes ", "", false},
      {"&Edit", "As new selection with free sizes", "", false},
      {"&Edit", "As new selection with transparent color", "", false},
      {"&Edit", "Shaped selection", "", false},
      {"&Edit", "Paste and Add", "", false},
      {"&Edit", "&Clear", "", false},
      {"&Edit", "Se&lection", "", false},
      {"&Edit", "S&elect all", "", false},
      {"&View", "Zoom &In", "Ctrl++", false},
      {"&View", "Zoom &Out", "Ctrl+-", false},
      {"&View", "&Fit in Window", "", false},
      {"&View", "&Actual Size", "Ctrl+0", false},
      {"&View", "&Smooth Lines", "", true},
      {"&Options", "&Shape", "", true},
      {"&Options", "&Colour", "", true},
      {"&Options", "&Function", "", true},
      {"&Tools", "&Rotate and Resize", "", true},
      {"&Tools", "&Duplicate", "Ctrl+D", true},
      {"&Tools", "&Text", "Ctrl+T", true},
      {"&Tools", "&Effects", "", true},
      {"&Image", "Soften", "", false},
      {"&Image", "Sharpen Edges1", "", false},
      {"&Image", "&Emboss2...", "", false},
      {"&Image", "Co&mbine...", "", false},
      {"&Image", "Te&xturising", "", false},
      {"&Colours", "&B/W (Floyd-Steinberg)...", "", false},
      {"&Colours", "&Negative Image...", "", false},
      {"&Windows", "&Cascade", "", true},
      {"&Windows", "&TileHorizontal", "", true},
      {"&Windows", "&TileVertical", "", true},
      {"&Help", "Content", "F1", true},
      {"&Help", "Zefrin on the &Web", "", true},
      {"&Help", "&About...", "", true},
  };
  // Each failure is labelled "menu > caption". shortcut() is only the primary key, so items with
  // extra keys are checked further down.
  for (const Item& item : items) {
    SCOPED_TRACE(std::string(item.menu) + " > " + item.caption);
    QAction* action = menuItem(item.menu, item.caption);
    EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut);
    EXPECT_EQ(action->isEnabled(), item.enabled);
  }
  std::vector<std::string> menus;
  // Comparing the whole vector checks the order of the top-level menus as well as their names.
  for (QAction* top : window->menuBar()->actions()) menus.push_back(top->text().toStdString());
  EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&Edit", "&View", "&Options", "&Tools", "&Image", "&Colours",
                                             "&Windows", "&Help"}));
  // Undo's primary key is Ctrl+U, but Ctrl+Z must also be among its shortcuts.
  EXPECT_TRUE(menuItem("&Edit", "&Undo")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
  window->newImage();
  window->refreshCommandStates();
  // With an image open, every listed item is expected to be enabled except the ones that still
  // have nothing to act on. That includes Save, Print and Close, which the first table has greyed.
  for (const Item& item : items) {
    const std::string caption = item.caption;
    // rfind(..., 0) == 0 is a prefix test, so the four "As new ..." paste items are all caught by
    // one clause.
    const bool stillGreyed = caption == "&Undo" || caption == "&Redo" || caption == "&Break" ||
                             caption.rfind("As new", 0) == 0 || caption == "AlphaBlend" ||
                             caption == "Shaped selection" || caption == "Paste and Add";
    EXPECT_EQ(menuItem(item.menu, item.caption)->isEnabled(), !stillGreyed) << item.caption << " with an image";
  }
  // These secondary keys are checked only here, after an image exists, alongside the primary ones
  // in the table.
  EXPECT_TRUE(menuItem("&Edit", "&Redo")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
  EXPECT_TRUE(menuItem("&View", "Zoom &In")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+="))));
}

// A key bound twice fires neither command, so every key belongs to one item.
// The image windows' own menus (Close, Minimize, ...) count too.
TEST_F(MainWindowTest, NoKeyIsBoundToTwoCommands) {
  // Maps each key's text to the caption of the first action that claimed it.
  std::map<QString, QString> owner;
  // The new image window's own menu starts the list, so its keys compete with the menu bar's.
  std::vector<QMenu*> menus{window->newImage()->systemMenu()};
  for (QAction* top : window->menuBar()->actions()) {
    if (top->menu()) menus.push_back(top->menu());
  }
  // Depth-first walk with an explicit stack. Submenus are pushed as they are met, so menus nested
  // at any depth are covered.
  while (!menus.empty()) {
    QMenu* menu = menus.back();
    menus.pop_back();
    for (QAction* action : menu->actions()) {
      if (action->menu()) menus.push_back(action->menu());
      for (const QKeySequence& key : action->shortcuts()) {
        // emplace leaves the map unchanged when the key is already owned. It then points at the
        // earlier owner, which names both actions in the failure message.
        const auto [it, fresh] = owner.emplace(key.toString(), action->text());
        EXPECT_TRUE(fresh) << key.toString().toStdString() << ": " << it->second.toStdString() << " and "
                           << action->text().toStdString();
      }
    }
  }
  EXPECT_EQ(owner.count(QStringLiteral("Ctrl+E")), 0u);  // Exit moved to Ctrl+Q
}

// The tooltips are compared exactly, so trailing spaces such as "Clear all " are part of the
// expected text.
TEST_F(MainWindowTest, ToolbarsHaveTheirKeysTooltipsAndState) {
  struct Button {
    const char* key;
    const char* tooltip;
    bool enabled;
  };
  const Button buttons[] = {
      {"new", "New", true},
      {"open", "Open", true},
      {"save", "Save", false},
      {"start", "Go (F5)", false},
      {"clearup", "Clear all at each start-up", true},
      {"break", "Break (Esc)", false},
      {"end", "Make a brush", true},
      {"undo", "Undo (Ctrl+Z)", false},
      {"redo", "Redo (Ctrl+Shift+Z)", false},
      {"clean", "Clear all ", false},
      {"selector", "Last selection", false},
      {"selectorshape", "Rectangular or border-shaped selection", true},
      {"selectall", "Select all", false},
      {"shape", "Shape settings", true},
      {"color", "Color settings", true},
      {"size", "Sizes and arrangements", true},
      {"pattern", "Pattern", true},
      {"rotate", "Rotate, flip and resize", true},
      {"tile", "Duplication ", true},
      {"invertcolors", "Invert colors", false},
      {"effects", "Effects", true},
      {"text", "Text", true},
      {"paint", "Make visible Toolbar2", true},
      {"help", "Help", true},
      {"pen", "Pen tool", true},
      {"brush", "Brush tool", true},
      {"line1", "Line tool", true},
      {"line2", "Bezigon", true},
      {"bezye", "Bezier tool", true},
      {"spray", "Spray tool", true},
      {"drop", "Set paint width", true},
      {"fcolor", "Set paint color ", true},
      {"pipetka", "Eyedropper tool", true},
      {"lastik", "Eraser tool", true},
      {"drop1", "Set eraser width", true},
      {"scolor", "Set eraser color ", true},
      {"fill", "Fill tool", true},
      {"mashtab", "Zoom tool", true},
      {"lasso", "Lasso tool", true},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.key);
    EXPECT_EQ(toolButton(b.key)->toolTip().toStdString(), b.tooltip);
    EXPECT_EQ(toolButton(b.key)->isEnabled(), b.enabled);
  }
  // The second toolbar starts hidden, and the "paint" button toggles it on each trigger.
  EXPECT_TRUE(window->mainToolbar()->isVisible());
  EXPECT_FALSE(window->paintToolbar()->isVisible());
  toolButton("paint")->trigger();
  EXPECT_TRUE(window->paintToolbar()->isVisible());
  toolButton("paint")->trigger();
  EXPECT_FALSE(window->paintToolbar()->isVisible());
}

TEST_F(MainWindowTest, StartsReadyWithClearUpPressedAndRectangularSelection) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Zefrin");
  MainStatusBar& bar = window->statusPanes();
  EXPECT_EQ(bar.statusLabel()->text().toStdString(), "Ready");
  EXPECT_FALSE(bar.progressBar()->isVisible());
  EXPECT_TRUE(toolButton("clearup")->isChecked());
  // clearBeforeRun holds 1 or 0 in step with the checked state of the "clearup" button.
  EXPECT_EQ(window->settings().clearBeforeRun, 1);
  toolButton("clearup")->trigger();
  EXPECT_EQ(window->settings().clearBeforeRun, 0);

  EXPECT_EQ(window->selectionKind, SelectionKind::Rectangular);
  // Each trigger flips between the two selection kinds, so two triggers return to Rectangular.
  toolButton("selectorshape")->trigger();
  EXPECT_EQ(window->selectionKind, SelectionKind::Shape);
  toolButton("selectorshape")->trigger();
  EXPECT_EQ(window->selectionKind, SelectionKind::Rectangular);

  // A "#" argument leaves its pane as it was, as the unchanged "Ready" shows. Other text is shown
  // with a trailing space, so "x" becomes "x ".
  bar.setStatus("#", "x", "#");
  EXPECT_EQ(bar.statusLabel()->text().toStdString(), "Ready");
  EXPECT_EQ(bar.imageLabel()->text().toStdString(), "x ");
}

TEST_F(MainWindowTest, WidthDropDownsSetOnlyTheirOwnWidth) {
  QAction* drop1 = toolButton("drop1");
  // Index 4 of the eraser-width drop-down is the "30" entry. Picking it must leave paintWidth at
  // its default of 1.
  drop1->menu()->actions().at(4)->trigger();  // "30"
  EXPECT_EQ(window->eraserWidth, 30);
  EXPECT_EQ(window->paintWidth, 1);
  EXPECT_EQ(drop1->text().toStdString(), "30");
}

TEST_F(MainWindowTest, NewWindowsAreNumberedAndNumbersAreNeverReused) {
  ImageWindow* first = window->newImage();
  // The window title is "Image: " plus the document title. A new document is 400 by 300 and filled
  // with the settings' background colour.
  EXPECT_EQ(first->windowTitle().toStdString(), "Image: Image 1");
  EXPECT_EQ(first->document().title(), "Image 1");
  EXPECT_EQ(first->document().width(), 400);
  EXPECT_EQ(first->document().height(), 300);
  EXPECT_EQ(first->document().picture().getPixel(10, 10), window->settings().backgroundColour);
  EXPECT_EQ(window->statusPanes().imageLabel()->text().toStdString(), "Image 1 ");
  EXPECT_EQ(window->statusPanes().sizeLabel()->text().toStdString(), "400 x 300 ");

  // Going through the menu also makes a numbered window, "Image 2".
  trigger("&File", "&New");
  EXPECT_EQ(window->openImageCount(), 2);
  for (ImageWindow* w : window->imageWindows()) w->close();
  // Lets the close events run to completion before the count is read.
  QApplication::processEvents();
  EXPECT_EQ(window->openImageCount(), 0);
  // The counter keeps going after every window is closed, so the next window is number 3, not 1.
  ImageWindow* third = window->newImage();
  EXPECT_EQ(third->windowTitle().toStdString(), "Image: Image 3");
}

TEST_F(MainWindowTest, CommandsWithoutAnImageAreGreyedAndChangeNothing) {
  const char* items[][2] = {{"&File", "&Save"},      {"&File", "Print"},         {"&File", "&Close"},
                            {"&Edit", "&Undo"},      {"&Edit", "&Start"},        {"&Edit", "&Clear"},
                            {"&Edit", "Se&lection"}, {"&Edit", "S&elect all"},   {"&File", "Save &As…"},
                            {"&View", "Zoom &In"},   {"&View", "&Fit in Window"}};
  // QAction::trigger does nothing on a disabled action, so each greyed command must stay greyed
  // and leave no trace.
  for (const auto& item : items) {
    SCOPED_TRACE(item[1]);
    trigger(item[0], item[1]);
    EXPECT_FALSE(menuItem(item[0], item[1])->isEnabled());
  }
  // No command above reported anything, unlike the tool triggered next.
  EXPECT_TRUE(messenger.messages.empty());
  toolButton("mashtab")->trigger();  // a tool, not a command: it says why it cannot act
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 1);
  // Neither Save nor Save As opened a dialog, and no image window appeared.
  EXPECT_EQ(dialogs.saveDialogs, 0);
  EXPECT_EQ(window->openImageCount(), 0);
}

TEST_F(MainWindowTest, WindowsMenuArrangesTheWindows) {
  ImageWindow* a = window->newImage();
  ImageWindow* b = window->newImage();
  // Tiling vertically puts the two windows side by side, sharing a top edge. Tiling horizontally
  // stacks them with a shared left edge.
  trigger("&Windows", "&TileVertical");
  EXPECT_EQ(a->y(), b->y());
  EXPECT_NE(a->x(), b->x());
  trigger("&Windows", "&TileHorizontal");
  EXPECT_EQ(a->x(), b->x());
  EXPECT_NE(a->y(), b->y());
  trigger("&Windows", "&Cascade");
  // Cascading only needs to offset the windows from each other.
  EXPECT_NE(a->pos(), b->pos());
}

TEST_F(MainWindowTest, HelpShowsTheBundledPagesInItsOwnWindowWithBackAndForward) {
  // ASSERT stops the test here, since the rest depends on F1 reaching this item.
  ASSERT_TRUE(menuItem("&Help", "Content")->shortcuts().contains(QKeySequence(Qt::Key_F1)));
  trigger("&Help", "Content");
  HelpWindow* help = window->helpWindow();
  // Guards every later use of the help window against a null pointer.
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(dialogs.urls.empty());  // nothing depends on the desktop's launcher
  QTextBrowser* browser = help->browser();
  const QUrl contents = browser->source();
  // The contents page must be a real local file shipped with the program, not a web address.
  EXPECT_TRUE(QFileInfo::exists(contents.toLocalFile())) << contents.toString().toStdString();
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Save As")));

  // Links between the pages are followed in the window, Back and Forward walk them.
  emit browser->anchorClicked(QUrl(QStringLiteral("keys.html")));
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("keys.html"));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Ctrl+W")));
  // ASSERT because triggering a disabled Back would do nothing and the next check would fail
  // misleadingly.
  ASSERT_TRUE(help->backAction()->isEnabled());
  help->backAction()->trigger();
  EXPECT_EQ(browser->source(), contents);
  ASSERT_TRUE(help->forwardAction()->isEnabled());
  help->forwardAction()->trigger();
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("keys.html"));
  toolButton("help")->trigger();  // the toolbar's Help shows the contents again
  EXPECT_EQ(browser->source(), contents);
  // None of the navigation above should have produced a message.
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(MainWindowTest, TheWebItemShowsTheHelpThatTravelsWithTheProgramAndABadAddressIsReported) {
  trigger("&Help", "Zefrin on the &Web");
  ASSERT_NE(window->helpWindow(), nullptr);
  // The Web item opens the local index page, not an external site.
  EXPECT_EQ(window->helpWindow()->browser()->source().fileName(), QStringLiteral("index.html"));
  EXPECT_TRUE(dialogs.urls.empty()) << "no placeholder address is opened";

  // With urlsOpen false, the fake dialogs report that an external address could not be opened.
  dialogs.urlsOpen = false;  // a desktop without a launcher
  emit window->helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/page")));
  // External links are still handed to the desktop and recorded, and the failure becomes exactly
  // one message naming the address.
  EXPECT_EQ(dialogs.urls.back(), "https://example.org/page");
  EXPECT_EQ(messenger.texts(),
            (std::vector<std::string>{"Could not open https://example.org/page: no program to show it was found."}));
}

TEST_F(MainWindowTest, WindowsShowTheProgramsIcon) {
  ImageWindow* image = window->newImage();
  // Icons are compared as 32-pixel renderings, since QIcon objects have no equality operator.
  const QImage expected = programIcon().pixmap(32).toImage();
  EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), expected);
  EXPECT_EQ(image->windowIcon().pixmap(32).toImage(), expected);
  // Without this check, two null images would compare equal and the test would pass with no icon
  // at all.
  EXPECT_FALSE(expected.isNull());
}

}  // namespace
}  // namespace zefrin::testing
