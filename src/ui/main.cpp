// Zefrin, the desktop program.
//   zefrin [PICTURE...]         the program, opening the pictures given
//   zefrin --demo-run OUT.png   New, Go, save OUT.png, quit (for scripts)
//   zefrin --quit-when-shown    quit as soon as the window is shown (start-up timing)
//   zefrin --autosave-interval SECONDS
//                               copies of unsaved pictures every SECONDS (0: none)
#include <QApplication>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/demo_run.h"
#include "ui/guarded_application.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/qt_dialog_provider.h"
#include "ui/qt_messenger.h"
#include "qt/qt_settings_store.h"

int main(int argc, char** argv) {
  zefrin::GuardedApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Kelvarn"));
  QApplication::setApplicationName(QStringLiteral("zefrin"));
  QApplication::setWindowIcon(zefrin::programIcon());
  // Ties the windows to the installed desktop entry (its icon and name).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zefrin.zefrin"));

  std::string demoOutput;
  bool quitWhenShown = false;
  int32_t autosaveSeconds = -1;       // the Preferences' value
  std::vector<std::string> pictures;  // from a file manager's "Open with"
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--demo-run") == 0 && i + 1 < argc) {
      demoOutput = argv[++i];
    } else if (std::strcmp(argv[i], "--quit-when-shown") == 0) {
      quitWhenShown = true;
    } else if (std::strcmp(argv[i], "--autosave-interval") == 0) {
      int32_t seconds = -1;
      const char* text = i + 1 < argc ? argv[i + 1] : "";
      const auto [end, error] = std::from_chars(text, text + std::strlen(text), seconds);
      if (error != std::errc() || *end != '\0' || seconds < 0) {
        std::fprintf(stderr, "zefrin: --autosave-interval needs a number of seconds (0 or more)\n");
        return 2;
      }
      autosaveSeconds = seconds;
      ++i;
    } else if (argv[i][0] != '-') {
      pictures.emplace_back(argv[i]);
    }
  }

  zefrin::QtMessenger messenger;
  zefrin::QtDialogProvider dialogs;
  zefrin::QtSettingsStore settingsStore;  // QSettings of "Kelvarn" / "zefrin"
  zefrin::MainWindow window({messenger, dialogs, settingsStore, nullptr, {}, autosaveSeconds});
  messenger.setOwner(&window);
  app.setTell([&messenger](const std::string& text) { messenger.information(text); });
  window.show();
  // What a program that died left unsaved comes back first (not in the
  // scripted runs, which nobody watches); the demo run makes its own picture.
  if (demoOutput.empty()) window.openAtStart(pictures, !quitWhenShown);

  int exitCode = 0;
  if (quitWhenShown) {
    QTimer::singleShot(0, &app, [&] { QApplication::exit(0); });
  } else if (!demoOutput.empty()) {
    QTimer::singleShot(0, &app, [&] {
      exitCode = zefrin::runDemo(window, demoOutput);
      QApplication::exit(exitCode);
    });
  }
  const int result = QApplication::exec();
  return exitCode != 0 ? exitCode : result;
}
