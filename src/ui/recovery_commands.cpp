// Recovery at start-up: the pictures a program that died left in the
// recovery folder come back as unsaved pictures with their names.
#include <QMdiArea>
#include <charconv>

#include "ui/main_window.h"
#include "cli/recipe_file.h"
#include "qt/image_files.h"

namespace zefrin {

int32_t MainWindow::offerRecovery() {
  RecoveryFolder& folder = autosaver_->folder();
  const std::vector<AbandonedSession> sessions = folder.abandonedSessions();
  if (sessions.empty()) return 0;
  switch (chooseRecovery(sessions)) {
    case RecoveryChoice::Later: return 0;  // offered again at the next start
    case RecoveryChoice::Discard:
      for (const AbandonedSession& session : sessions) folder.removeSession(session);
      return 0;
    case RecoveryChoice::Restore: break;
  }
  int32_t restored = 0;
  std::vector<std::string> unreadable;
  for (const AbandonedSession& session : sessions) {
    bool whole = true;
    for (const RecoveredPicture& picture : session.pictures) {
      ImageWindow* window = nullptr;
      withinMemory("the picture " + picture.info.name, nullptr, [&] { window = restorePicture(picture); });
      if (window) {
        ++restored;
      } else {
        whole = false;
        unreadable.push_back(picture.info.name);
      }
    }
    // Only a session whose every picture came back goes; copies of this
    // program's own are written at once, so nothing is ever without one.
    if (whole) {
      autosaver_->saveRound();
      autosaver_->waitForWrites();
      folder.removeSession(session);
    }
  }
  if (!unreadable.empty()) {
    std::string text = "These pictures could not be restored; their copies stay for the next start:\n";
    for (const std::string& name : unreadable) text += "\n    " + name;
    messenger_.information(text);
  }
  return restored;
}

ImageWindow* MainWindow::restorePicture(const RecoveredPicture& picture) {
  ImageLoadResult loaded = loadImageFile(picture.imagePath);
  if (!loaded.ok || !loaded.warning.empty()) return nullptr;
  ImageWindow* window = windowHolding(loaded.image, true);
  ImageDocument& doc = window->document();
  if (!picture.info.originalPath.empty()) {
    window->setFile(picture.info.originalPath);  // Save writes back where it came from
  } else {
    doc.setFileName(picture.info.name);
    window->setWindowTitle(QString::fromStdString("Image: " + doc.title()));
    // New pictures of this session are numbered after the restored ones.
    int32_t number = 0;
    const std::string& name = picture.info.name;
    if (name.rfind("Image ", 0) == 0 &&
        std::from_chars(name.data() + 6, name.data() + name.size(), number).ec == std::errc()) {
      imageCounter_ = std::max(imageCounter_, number);
    }
  }
  doc.markUnsaved();
  if (const RecipeFile recipe = readRecipeFile(picture.imagePath); recipe.problem == RecipeFile::Problem::None) {
    doc.recipe = recipe.text;
  }
  doc.selectAll(state_->settings);
  window->fitWindowToPicture(doc.width(), doc.height(), window->x(), window->y());
  mdi_->setActiveSubWindow(window);
  onSubWindowActivated();
  return window;
}

}  // namespace zefrin
