/*
 * Adds a fixed row of hidden actions to the File menu and fills them from the recent-files list.
 * Each action's click reads the path stored for its slot, so refresh can change what a slot opens
 * without reconnecting anything.
 */
#include "ui/recent_files_menu.h"

#include <QAction>
#include <QMenu>

#include "files/recent_files.h"

namespace zefrin {

RecentFilesMenu::RecentFilesMenu(QMenu& menu, std::function<void(const std::string&)> open) {
  for (int32_t i = 0; i < kItems; ++i) {
    QAction* action = menu.addAction(QString());
    action->setObjectName(QStringLiteral("mnuMRU%1").arg(i + 1));
    action->setVisible(false);
    const size_t index = static_cast<size_t>(i);
    // The lambda captures this and the slot index, so the path is looked up at click time; this
    // object has to outlive the actions.
    QObject::connect(action, &QAction::triggered, action, [this, open, index] { open(paths_[index]); });
    items_[index] = action;
  }
  separator_ = menu.addSeparator();
  separator_->setObjectName(QStringLiteral("mnuMRUSeparator"));
  separator_->setVisible(false);
}

void RecentFilesMenu::refresh(const RecentFiles& list) {
  for (int32_t i = 1; i <= kItems; ++i) {
    QAction* action = item(i);
    const size_t index = static_cast<size_t>(i - 1);
    // Slot i is shown only when the list has at least i files and file i exists; otherwise its
    // stored path is cleared and the action hidden.
    if (i <= list.fileCount() && list.hasFile(i)) {
      paths_[index] = list.file(i);
      action->setText(QString::fromStdString(list.menuCaption(i)));
      action->setVisible(true);
    } else {
      paths_[index].clear();
      action->setVisible(false);
    }
  }
  separator_->setVisible(list.fileCount() > 0);
}

}  // namespace zefrin
