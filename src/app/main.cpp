// Zefrin, the desktop program.
//   zefrin [PICTURE...]         the program, opening the pictures given
//   zefrin --demo-run OUT.png   New, Go, save OUT.png, quit (for scripts)
//   zefrin --quit-when-shown    quit as soon as the window is shown (start-up timing)
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <string>
#include <vector>

#include "app/demo_run.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "app/qt_dialog_provider.h"
#include "app/qt_messenger.h"
#include "platform/qt/qt_settings_store.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Kelvarn"));
  QApplication::setApplicationName(QStringLiteral("zefrin"));
  QApplication::setWindowIcon(zefrin::programIcon());
  // Ties the windows to the installed desktop entry (its icon and name).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zefrin.Zefrin"));

  std::string demoOutput;
  bool quitWhenShown = false;
  std::vector<std::string> pictures;  // from a file manager's "Open with"
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--demo-run") == 0 && i + 1 < argc) {
      demoOutput = argv[++i];
    } else if (std::strcmp(argv[i], "--quit-when-shown") == 0) {
      quitWhenShown = true;
    } else if (argv[i][0] != '-') {
      pictures.emplace_back(argv[i]);
    }
  }

  zefrin::QtMessenger messenger;
  zefrin::QtDialogProvider dialogs;
  zefrin::QtSettingsStore settingsStore;  // QSettings of "Kelvarn" / "zefrin"
  zefrin::MainWindow window({messenger, dialogs, settingsStore});
  messenger.setOwner(&window);
  window.show();

  for (const std::string& picture : pictures) window.openImageFile(picture);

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
