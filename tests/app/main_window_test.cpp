/*
 * Checks the main window as it starts: each menu item's shortcut and enabled state, the toolbar
 * buttons' tooltips and state, the status panes, image window numbering, the message shown when no
 * image is open, window arrangement and the help links. The tests go through the AppTest fixture's
 * helpers menuItem, toolButton and trigger. They read back what the fixture's messenger and
 * dialogs recorded.
 */
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <QMdiArea>
#include <QProgressBar>
#include <QToolBar>

#include "app/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using MainWindowTest = AppTest;

TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndState) {
  struct Item {
    const char* menu;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  const Item items[] = {
      {"&File", "&New", "Ctrl+N", true},          {"&File", "&Open", "Ctrl+O", true},
      {"&File", "&Save", "Ctrl+S", true},         {"&File", "Print Setup", "", true},
      {"&File", "Print", "", true},               {"&File", "&Close", "Ctrl+C", true},
      {"&File", "&Exit", "Ctrl+E", true},         {"&Edit", "&Undo", "Ctrl+U", true},
      {"&Edit", "&Start", "", true},              {"&Edit", "&Copy", "", false},
      {"&Edit", "As new Image", "", false},       {"&Edit", "AlphaBlend", "", false},
      {"&Edit", "As new selection with fixed sizes ", "", false},
      {"&Edit", "&Clear", "", true},              {"&Edit", "Se&lection", "", true},
      {"&Edit", "S&elect all", "", true},         {"&Options", "&Shape", "", false},
      {"&Options", "&Function", "", false},       {"&Tools", "&Duplicate", "Ctrl+D", false},
      {"&Tools", "&Text", "Ctrl+T", false},       {"&Tools", "&Effects", "", false},
      {"&Image", "Soften", "", false},            {"&Image", "Sharpen Edges1", "", false},
      {"&Image", "&Emboss2...", "", false},       {"&Image", "Co&mbine...", "", false},
      {"&Colours", "&B/W (Floyd-Steinberg)...", "", false},
      {"&Colours", "&Negative Image...", "", false},
      {"&Windows", "&Cascade", "", true},         {"&Windows", "&TileHorizontal", "", true},
      {"&Windows", "&TileVertical", "", true},    {"&Help", "Content", "", true},
      {"&Help", "Zefrin on the &Web", "F1", true}, {"&Help", "&About...", "", true},
  };
  for (const Item& item : items) {
    // Names the item in any failure, since one loop checks every item in a single test.
    SCOPED_TRACE(std::string(item.menu) + " > " + item.caption);
    QAction* action = menuItem(item.menu, item.caption);
    // An empty expected shortcut means none: QKeySequence::toString gives an empty string for an
    // empty sequence.
    EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut);
    EXPECT_EQ(action->isEnabled(), item.enabled);
  }
  std::vector<std::string> menus;
  // The order of the top-level menus is checked on its own, from the menu bar's actions.
  for (QAction* top : window->menuBar()->actions()) menus.push_back(top->text().toStdString());
  EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&Edit", "&Options", "&Tools", "&Image", "&Colours",
                                             "&Windows", "&Help"}));
}

TEST_F(MainWindowTest, ToolbarsHaveTheirKeysTooltipsAndState) {
  struct Button {
    const char* key;
    const char* tooltip;
    bool enabled;
  };
  // Tooltips are compared exactly, so the trailing spaces some of them carry must match too.
  const Button buttons[] = {
      {"new", "New", true}, {"open", "Open", true}, {"save", "Save", true}, {"start", "Go", true},
      {"clearup", "Clear all at each start-up", true}, {"break", "Break", true}, {"end", "Make a brush", false},
      {"undo", "Undo", true}, {"clean", "Clear all ", true}, {"selector", "Last selection", true},
      {"selectorshape", "Rectangular or border-shaped selection", true}, {"selectall", "Select all", true},
      {"shape", "Shape settings", false}, {"color", "Color settings", false},
      {"size", "Sizes and arrangements", false}, {"pattern", "Pattern", false},
      {"rotate", "Rotate, flip and resize", false}, {"tile", "Duplication ", false},
      {"invertcolors", "Invert colors", false}, {"effects", "Effects", false}, {"text", "Text", false},
      {"paint", "Make visible Toolbar2", true}, {"help", "Help", true},
      {"pen", "Pen tool", false}, {"brush", "Brush tool", false}, {"line1", "Line tool", false},
      {"line2", "Bezigon", false}, {"bezye", "Bezie tool", false}, {"spray", "Spray tool", false},
      {"drop", "Set paint width", true}, {"fcolor", "Set paint color ", false},
      {"pipetka", "Eyedropper tool", false}, {"lastik", "Eraser tool", false},
      {"drop1", "Set eraser width", true}, {"scolor", "Set eraser color ", false}, {"fill", "Fill tool", false},
      {"mashtab", "Zoom tool", true}, {"lasso", "Lasso tool", false},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.key);
    EXPECT_EQ(toolButton(b.key)->toolTip().toStdString(), b.tooltip);
    EXPECT_EQ(toolButton(b.key)->isEnabled(), b.enabled);
  }
  EXPECT_TRUE(window->mainToolbar()->isVisible());
  // The paint toolbar starts hidden, and the "paint" button toggles it, so two triggers bring it
  // back to hidden.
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
  // clearup starts checked with its setting at 1, and one trigger turns the setting to 0.
  EXPECT_TRUE(toolButton("clearup")->isChecked());
  EXPECT_EQ(window->settings().clearup, 1);
  toolButton("clearup")->trigger();
  EXPECT_EQ(window->settings().clearup, 0);

  // selectionKind starts at 1 and swaps between 1 and 2 on each trigger of selectorshape.
  EXPECT_EQ(window->selectionKind, 1);
  toolButton("selectorshape")->trigger();
  EXPECT_EQ(window->selectionKind, 2);
  toolButton("selectorshape")->trigger();
  EXPECT_EQ(window->selectionKind, 1);

  // A "#" leaves its pane as it was, so the status stays "Ready". The image pane takes "x" with
  // the trailing space the panes add.
  bar.setStatus("#", "x", "#");
  EXPECT_EQ(bar.statusLabel()->text().toStdString(), "Ready");
  EXPECT_EQ(bar.imageLabel()->text().toStdString(), "x ");
}

TEST_F(MainWindowTest, WidthDropDownsSetOnlyTheirOwnWidth) {
  // drop1 sets the eraser width only. Its fifth entry must leave the paint width at 1 and become
  // the button's text.
  QAction* drop1 = toolButton("drop1");
  drop1->menu()->actions().at(4)->trigger();  // "30"
  EXPECT_EQ(window->eraserWidth, 30);
  EXPECT_EQ(window->paintWidth, 1);
  EXPECT_EQ(drop1->text().toStdString(), "30");
}

// The counter behind image names only grows: with Image 1 and 2 closed, the next window is Image
// 3.
TEST_F(MainWindowTest, NewWindowsAreNumberedAndNumbersAreNeverReused) {
  ImageWindow* first = window->newImage();
  EXPECT_EQ(first->windowTitle().toStdString(), "Image: Image 1");
  EXPECT_EQ(first->document().title(), "Image 1");
  EXPECT_EQ(first->document().width(), 400);
  EXPECT_EQ(first->document().height(), 300);
  // A new picture starts filled with the settings' background colour.
  EXPECT_EQ(first->document().picture().getPixel(10, 10), window->settings().backcolor);
  EXPECT_EQ(window->statusPanes().imageLabel()->text().toStdString(), "Image 1 ");
  EXPECT_EQ(window->statusPanes().sizeLabel()->text().toStdString(), "400 x 300 ");

  trigger("&File", "&New");
  EXPECT_EQ(window->openImageCount(), 2);
  for (ImageWindow* w : window->imageWindows()) w->close();
  // Handles the events the closes posted before the open windows are counted.
  QApplication::processEvents();
  EXPECT_EQ(window->openImageCount(), 0);
  ImageWindow* third = window->newImage();
  EXPECT_EQ(third->windowTitle().toStdString(), "Image: Image 3");
}

TEST_F(MainWindowTest, CommandsWithoutAnImageSayWhyOnceAndChangeNothing) {
  // Each command here needs an image. Triggered with none open, each must give exactly this one
  // message, and the list is cleared first so messages do not add up across items.
  const char* items[][2] = {{"&File", "&Save"}, {"&File", "Print"},        {"&File", "&Close"},
                            {"&Edit", "&Undo"}, {"&Edit", "&Start"},       {"&Edit", "&Clear"},
                            {"&Edit", "Se&lection"}, {"&Edit", "S&elect all"}};
  for (const auto& item : items) {
    SCOPED_TRACE(item[1]);
    messenger.messages.clear();
    trigger(item[0], item[1]);
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Please select an Image to process."});
  }
  messenger.messages.clear();
  // The zoom tool button makes the same check. Counting only this message lets other messages
  // stand beside it.
  toolButton("mashtab")->trigger();
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 1);
  // None of these commands opened a save dialog or created an image.
  EXPECT_EQ(dialogs.saveDialogs, 0);
  EXPECT_EQ(window->openImageCount(), 0);
}

TEST_F(MainWindowTest, WindowsMenuArrangesTheWindows) {
  ImageWindow* a = window->newImage();
  ImageWindow* b = window->newImage();
  // TileVertical puts the two windows side by side (same y), TileHorizontal one above the other
  // (same x), and Cascade gives them different positions.
  trigger("&Windows", "&TileVertical");
  EXPECT_EQ(a->y(), b->y());
  EXPECT_NE(a->x(), b->x());
  trigger("&Windows", "&TileHorizontal");
  EXPECT_EQ(a->x(), b->x());
  EXPECT_NE(a->y(), b->y());
  trigger("&Windows", "&Cascade");
  EXPECT_NE(a->pos(), b->pos());
}

TEST_F(MainWindowTest, HelpOpensTheShippedPageAndTheWebPage) {
  trigger("&Help", "Content");
  // ASSERT keeps dialogs.urls[0] from being read when no URL was opened.
  ASSERT_EQ(dialogs.urls.size(), 1u);
  const QUrl help(QString::fromStdString(dialogs.urls[0]));
  EXPECT_TRUE(help.isLocalFile());
  // The help URL must point to a file that exists on disk, not merely be well formed.
  EXPECT_TRUE(QFileInfo::exists(help.toLocalFile())) << dialogs.urls[0];
  trigger("&Help", "Zefrin on the &Web");
  // The web item must open kProductWebPage, checked as the last URL opened.
  EXPECT_EQ(dialogs.urls.back(), kProductWebPage);
}

}  // namespace
}  // namespace zefrin::testing
