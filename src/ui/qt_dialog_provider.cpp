/*
 * Implements the dialog provider with Qt's own dialogs: opening and saving files, a JPEG quality
 * prompt, printer setup, a PDF file name for printing, and opening a URL. Each method returns an
 * empty optional or false when the user cancels or Qt refuses. Before any file dialog sees the
 * program's FileFilter values, qtFilters rewrites them into Qt's filter strings.
 */
#include "ui/qt_dialog_provider.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

namespace zefrin {

namespace {

// Qt wants "Caption (*.a *.b)"; the caption already names the patterns, so
// the list in brackets is rebuilt with blanks between the patterns.
QString qtFilter(const FileFilter& filter) {
  QString patterns = QString::fromStdString(filter.patterns);
  patterns.replace(';', ' ');
  QString caption = QString::fromStdString(filter.caption);
  const qsizetype bracket = caption.indexOf('(');
  // For example, caption "PNG pictures (*.png)" with patterns "*.png;*.PNG" gives "PNG pictures
  // (*.png *.PNG)". A bracket at index 0 leaves the caption whole.
  if (bracket > 0) caption = caption.left(bracket).trimmed();
  return caption + " (" + patterns + ")";
}

QStringList qtFilters(const std::vector<FileFilter>& filters) {
  QStringList list;
  for (const FileFilter& f : filters) list << qtFilter(f);
  return list;
}

}  // namespace

std::optional<std::string> QtDialogProvider::openFileName(QWidget* owner, const std::vector<FileFilter>& filters,
                                                          const std::string& prefill) {
  QFileDialog dialog(owner, QObject::tr("Open"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(qtFilters(filters));
  if (!prefill.empty()) dialog.selectFile(QString::fromStdString(prefill));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<SaveChoice> QtDialogProvider::saveFileName(QWidget* owner, const std::vector<FileFilter>& filters,
                                                         const std::string& prefill, int32_t initialFilter) {
  QFileDialog dialog(owner, QObject::tr("Save"));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const QStringList names = qtFilters(filters);
  dialog.setNameFilters(names);
  // An initialFilter outside the list is ignored, and Qt's own first choice stays selected.
  if (initialFilter >= 0 && initialFilter < names.size()) dialog.selectNameFilter(names[initialFilter]);
  if (!prefill.empty()) dialog.selectFile(QString::fromStdString(prefill));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  SaveChoice choice;
  choice.path = dialog.selectedFiles().first().toStdString();
  // indexOf gives -1 when the chosen filter text is not in the list, and that is turned into 0.
  choice.filterIndex = static_cast<int32_t>(std::max<qsizetype>(0, names.indexOf(dialog.selectedNameFilter())));
  return choice;
}

std::optional<int32_t> QtDialogProvider::jpegQuality(QWidget* owner, int32_t initial) {
  bool ok = false;
  // The range is 0 to 100 with a step of 5. A cancel sets ok to false.
  const int quality =
      QInputDialog::getInt(owner, QObject::tr("JPEG quality"),
                           QObject::tr("Quality (0 = smallest file, 100 = best picture):"), initial, 0, 100, 5, &ok);
  if (!ok) return std::nullopt;
  return quality;
}

bool QtDialogProvider::printerSetup(QWidget* owner, QPrinter& printer) {
  // The dialog edits the given printer, so the settings the user accepts stay with that printer
  // for later prints.
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> QtDialogProvider::printFileName(QWidget* owner) {
  const QString name =
      QFileDialog::getSaveFileName(owner, QObject::tr("Print to file"), QString(), QStringLiteral("PDF (*.pdf)"));
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

bool QtDialogProvider::openUrl(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace zefrin
