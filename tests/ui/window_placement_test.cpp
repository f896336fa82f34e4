// Windows and dialogs that stay put: every window opens wholly on the
// screen, and the Pattern dialog keeps its size and place whatever its mode.
#include <QAbstractButton>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include "ui/help_window.h"
#include "ui/window_placement.h"
#include "app_fixture.h"
#include "ui/generator/pattern_dialog.h"

namespace zefrin::testing {
namespace {

TEST(PlacedWithin, MovesInTheLeastAndCutsWhatIsTooLarge) {
  const QRect screen(0, 0, 800, 600);
  struct Case {
    const char* what;
    QRect frame;
    QRect expected;
  };
  const Case cases[] = {
      {"already inside", {100, 100, 300, 200}, {100, 100, 300, 200}},
      {"filling it exactly", {0, 0, 800, 600}, {0, 0, 800, 600}},
      {"past the bottom", {100, 500, 300, 200}, {100, 400, 300, 200}},
      {"past the right", {700, 100, 300, 200}, {500, 100, 300, 200}},
      {"above and left of it", {-50, -20, 300, 200}, {0, 0, 300, 200}},
      {"past a corner", {650, 550, 300, 200}, {500, 400, 300, 200}},
      {"taller than the screen", {100, 50, 300, 700}, {100, 0, 300, 600}},
      {"larger both ways", {-10, 30, 1000, 900}, {0, 0, 800, 600}},
      {"on another screen's side", {900, 100, 200, 100}, {600, 100, 200, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(placedWithin(c.frame, screen), c.expected) << c.what;

  // A usable area that does not start at the origin (a panel on top).
  EXPECT_EQ(placedWithin({10, 0, 200, 100}, {0, 32, 800, 568}), QRect(10, 32, 200, 100));
  EXPECT_EQ(placedWithin({10, 550, 200, 100}, {0, 32, 800, 568}), QRect(10, 500, 200, 100));
}

using WindowPlacementTest = AppTest;

// Within the available area along each side that fits; a side larger than
// the screen (a dialog of fixed size) starts at the area's edge.
void expectOnScreen(const QRect& frame, const QRect& available) {
  if (frame.width() <= available.width()) {
    EXPECT_GE(frame.left(), available.left());
    EXPECT_LE(frame.right(), available.right());
  } else {
    EXPECT_EQ(frame.left(), available.left());
  }
  if (frame.height() <= available.height()) {
    EXPECT_GE(frame.top(), available.top());
    EXPECT_LE(frame.bottom(), available.bottom());
  } else {
    EXPECT_EQ(frame.top(), available.top());
  }
}

TEST_F(WindowPlacementTest, TheHelpAndAMisplacedDialogOpenWhollyOnTheScreen) {
  const QRect available = window->screen()->availableGeometry();
  window->showHelpContent();
  HelpWindow* help = window->helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(available.contains(help->frameGeometry()));

  // Hidden, moved half off the screen and shown again: back on it.
  help->hide();
  help->move(available.right() - 100, available.bottom() - 100);
  help->show();
  EXPECT_TRUE(available.contains(help->frameGeometry()));

  trigger("&Options", "&Function");
  PatternDialog* dialog = window->patternDialog();
  dialog->hide();
  dialog->move(available.left() - 300, available.bottom() - 50);
  dialog->show();
  expectOnScreen(dialog->frameGeometry(), available);
}

TEST_F(WindowPlacementTest, ThePatternDialogKeepsItsSizeAndPlaceInEveryMode) {
  trigger("&Options", "&Function");
  PatternDialog* dialog = window->patternDialog();
  ASSERT_TRUE(dialog->isVisible());
  QCoreApplication::processEvents();
  const QRect opened = dialog->geometry();
  // Small enough for a 1024 x 768 screen with its title bar.
  EXPECT_LE(opened.width(), 1000);
  EXPECT_LE(opened.height(), 700);

  auto button = [&](const char* name) {
    auto* found = dialog->findChild<QAbstractButton*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  auto expectUnmoved = [&](const std::string& after) {
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->geometry(), opened) << "after " << after;
  };
  // Every mode, with and without fill and border, and both border kinds.
  for (const char* mode : {"automaticMode", "multiOutlineMode", "manualMode", "complexMode"}) {
    button(mode)->click();
    expectUnmoved(mode);
    for (const char* toggle : {"fill", "border", "complexBorderMode", "simpleMode", "colourPanel", "fill", "border"}) {
      if (!button(toggle)->isEnabled()) continue;
      button(toggle)->click();
      expectUnmoved(std::string(mode) + " then " + toggle);
    }
  }
  // Every pattern (their parameter boxes come and go) and every brush style.
  button("automaticMode")->click();
  auto* patterns = dialog->findChild<QComboBox*>("pattern");
  for (int i = 0; i < patterns->count(); ++i) {
    patterns->setCurrentIndex(i);
    expectUnmoved("pattern " + std::to_string(i));
  }
  button("complexMode")->click();
  for (const char* row : {"fillStyle", "borderStyle"}) {
    auto* styles = dialog->findChild<QComboBox*>(row);
    ASSERT_NE(styles, nullptr) << row;
    for (int i = 0; i < styles->count(); ++i) {
      styles->setCurrentIndex(i);
      expectUnmoved(std::string(row) + " " + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace zefrin::testing
