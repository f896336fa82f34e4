/*
 * Shows the messenger's texts in Qt message boxes under the "Zefrin" caption, parented to owner_,
 * converting the UTF-8 text to QString. question() maps each QuestionButtons set to Qt buttons and
 * maps Qt's answer back to an Answer. SaveAll counts as Yes and Discard as No, and any other
 * result, such as closing the box, counts as Cancel.
 */
#include "ui/qt_messenger.h"

#include <QMessageBox>
#include <QString>

namespace zefrin {

namespace {

// Uses the view's size because a string_view need not end in a null character.
QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const QString kCaption = QStringLiteral("Zefrin");

}  // namespace

void QtMessenger::information(std::string_view text) { QMessageBox::information(owner_, kCaption, qtText(text)); }

void QtMessenger::error(std::string_view text) { QMessageBox::critical(owner_, kCaption, qtText(text)); }

Answer QtMessenger::question(std::string_view text, QuestionButtons buttons) {
  QMessageBox::StandardButtons offered;
  switch (buttons) {
    case QuestionButtons::YesNo: offered = QMessageBox::Yes | QMessageBox::No; break;
    case QuestionButtons::YesNoCancel: offered = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case QuestionButtons::OkCancel: offered = QMessageBox::Ok | QMessageBox::Cancel; break;
    case QuestionButtons::SaveAllDiscardCancel:
      offered = QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel;
      break;
  }
  switch (QMessageBox::question(owner_, kCaption, qtText(text), offered)) {
    case QMessageBox::Yes:
    case QMessageBox::SaveAll: return Answer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

}  // namespace zefrin
