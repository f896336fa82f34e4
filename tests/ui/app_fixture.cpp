/*
 * Implements the scripted test doubles and the AppTest fixture. The settings store keeps its
 * values in two maps keyed "key/name". The fixture builds a MainWindow over these doubles, inside
 * a temporary folder of the test's own. SetUp creates that folder and calls restart, which builds
 * and shows the window. TearDown queues No answers before closing, so save questions cannot get
 * the messenger's default Cancel. menuItem and toolButton find actions by caption or by object
 * name, and record a test failure when nothing matches.
 */
#include "app_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QToolBar>

namespace zefrin::testing {

namespace {
std::string joined(std::string_view key, std::string_view name) { return std::string(key) + "/" + std::string(name); }
}  // namespace

int32_t ScriptedDialogs::saveFilterIndex(const std::string& name) const {
  for (size_t i = 0; i < saveFilters.size(); ++i) {
    // rfind at position 0 checks only the start of the caption, so this is a prefix match; the
    // first matching filter wins, and -1 means none matched.
    if (saveFilters[i].caption.rfind(name, 0) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

bool MapSettingsStore::keyExists(std::string_view key) const {
  // The trailing slash stops key "a" from matching entries stored under "ab"; a key exists as soon
  // as any number or text sits under it.
  const std::string prefix = std::string(key) + "/";
  for (const auto& [k, v] : numbers)
    if (k.rfind(prefix, 0) == 0) return true;
  for (const auto& [k, v] : texts)
    if (k.rfind(prefix, 0) == 0) return true;
  return false;
}
std::optional<int32_t> MapSettingsStore::readNumber(std::string_view key, std::string_view name) const {
  auto it = numbers.find(joined(key, name));
  if (it == numbers.end()) return std::nullopt;
  return it->second;
}
std::optional<std::string> MapSettingsStore::readText(std::string_view key, std::string_view name) const {
  auto it = texts.find(joined(key, name));
  if (it == texts.end()) return std::nullopt;
  return it->second;
}
bool MapSettingsStore::writeNumber(std::string_view key, std::string_view name, int32_t value) {
  numbers[joined(key, name)] = value;
  return true;
}
bool MapSettingsStore::writeText(std::string_view key, std::string_view name, std::string_view value) {
  texts[joined(key, name)] = std::string(value);
  return true;
}

void AppTest::SetUp() {
  // The folder is static and never deleted, so it lasts the whole run; each test gets a subfolder
  // named after the test.
  static QTemporaryDir* dir = nullptr;  // one folder per test program run
  if (!dir) dir = new QTemporaryDir();
  const QString sub =
      dir->path() + "/" + QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->name());
  QDir().mkpath(sub);
  tempDir = sub.toStdString();
  restart();
}

void AppTest::restart() {
  // The old window is closed and destroyed before the new one is built, so only one MainWindow is
  // ever wired to the doubles.
  if (window) {
    window->close();
    window.reset();
  }
  // Autosave copies go into the test's own folder, never the user's.
  window = std::make_unique<MainWindow>(AppSeams{messenger, dialogs, settingsStore, clock, tempDir + "/recovery"});
  window->show();
  // Lets the show and any queued events run before the test goes on.
  QApplication::processEvents();
}

void AppTest::TearDown() {
  // Close without questions: answer No to every save question left.
  for (int i = 0; i < 50; ++i) messenger.answers.push_back(Answer::No);
  window->close();
  window.reset();
  QApplication::processEvents();
}

QAction* AppTest::menuItem(const std::string& menu, const std::string& caption) const {
  for (QAction* top : window->menuBar()->actions()) {
    if (top->text().toStdString() != menu || !top->menu()) continue;
    // Submenus are walked depth-first using an explicit stack; captions must match exactly, &
    // accelerators included.
    std::vector<QMenu*> menus{top->menu()};
    while (!menus.empty()) {
      QMenu* current = menus.back();
      menus.pop_back();
      for (QAction* action : current->actions()) {
        if (action->text().toStdString() == caption) return action;
        if (action->menu()) menus.push_back(action->menu());
      }
    }
  }
  ADD_FAILURE() << "no menu item " << menu << " > " << caption;
  // On failure a static dummy action is returned, so the caller's trigger or isEnabled call has an
  // object to act on; the test is already marked failed.
  static QAction missing;
  return &missing;
}

QAction* AppTest::toolButton(const char* key) const {
  window->refreshCommandStates();  // as the toolbar's own timer keeps them
  // Only the main and paint toolbars are searched, and the match is on objectName, not on the
  // visible text.
  for (QToolBar* bar : {window->mainToolbar(), window->paintToolbar()}) {
    for (QAction* action : bar->actions()) {
      if (action->objectName() == QLatin1String(key)) return action;
    }
  }
  ADD_FAILURE() << "no toolbar button " << key;
  static QAction missing;
  return &missing;
}

int AppTest::messagesSaying(const std::string& text) const {
  int count = 0;
  for (const auto& m : messenger.messages) count += m.text == text ? 1 : 0;
  return count;
}

std::string AppTest::tempPath(const std::string& name) const { return tempDir + "/" + name; }

}  // namespace zefrin::testing
