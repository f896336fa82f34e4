/*
 * Lists the recovered pictures of all sessions with thumbnails, names, copy times and original
 * paths, and records which of two buttons the user pressed. The choice starts as Later and only
 * the Restore or Discard clicks change it, so closing the window or pressing Escape leaves Later.
 * askAboutRecovery runs the dialog modally and returns that choice.
 */
#include "ui/recovery_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zefrin {

namespace {

constexpr int kThumbnail = 96;

QIcon thumbnailOf(const std::string& path) {
  // Setting a scaled size makes the reader decode straight to thumbnail size; when the header
  // gives no valid size the picture is read at full size, and a failed read yields an empty icon.
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  if (size.isValid()) reader.setScaledSize(size.scaled(kThumbnail, kThumbnail, Qt::KeepAspectRatio));
  const QImage image = reader.read();
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QString describe(const RecoveredPicture& picture) {
  // savedAt counts seconds since the epoch and is shown in local time.
  const QString when =
      QDateTime::fromSecsSinceEpoch(picture.info.savedAt).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  QString text = QString::fromStdString(picture.info.name) + QStringLiteral("\ncopied ") + when;
  if (!picture.info.originalPath.empty()) text += QStringLiteral("\n") + QString::fromStdString(picture.info.originalPath);
  return text;
}

}  // namespace

RecoveryDialog::RecoveryDialog(const std::vector<AbandonedSession>& sessions, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("recoveryDialog"));
  setWindowTitle(QStringLiteral("Recover unsaved pictures"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      QStringLiteral("Zefrin ended without saving these pictures. Restore them as unsaved pictures, or discard "
                     "the copies?"),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* list = new QListWidget(this);
  list->setObjectName(QStringLiteral("recoveredPictures"));
  list->setIconSize(QSize(kThumbnail, kThumbnail));
  // The list is for looking only; no item can be selected.
  list->setSelectionMode(QAbstractItemView::NoSelection);
  for (const AbandonedSession& session : sessions) {
    for (const RecoveredPicture& picture : session.pictures) {
      // The item's constructor adds it to the list, which then owns it.
      new QListWidgetItem(thumbnailOf(picture.imagePath), describe(picture), list);
    }
  }
  list->setMinimumSize(420, 260);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* restore = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
  QPushButton* discard = buttons->addButton(QStringLiteral("&Discard"), QDialogButtonBox::DestructiveRole);
  restore->setDefault(true);
  restore->setAutoDefault(true);
  connect(restore, &QPushButton::clicked, this, [this] {
    choice_ = RecoveryChoice::Restore;
    accept();
  });
  connect(discard, &QPushButton::clicked, this, [this] {
    choice_ = RecoveryChoice::Discard;
    accept();
  });
  layout->addWidget(buttons);
  restore->setFocus();
}

RecoveryChoice askAboutRecovery(const std::vector<AbandonedSession>& sessions, QWidget* parent) {
  RecoveryDialog dialog(sessions, parent);
  // exec blocks until a button click or closing the window ends the dialog.
  dialog.exec();
  return dialog.choice();
}

}  // namespace zefrin
