/*
 * Builds a modal dialog with a colour swatch, a button that hands the current colour to the
 * chooseColour callback, and OK and Cancel. setColour stores the colour and repaints the swatch,
 * and is called both when the dialog is built and after each accepted choice. ask runs the dialog
 * modally and reports whether OK was pressed. The colour is a member of the dialog, so it is kept
 * from one call of ask to the next.
 */
#include "ui/transparent_colour_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zefrin {

TransparentColourDialog::TransparentColourDialog(QWidget* parent,
                                                 std::function<std::optional<Colour>(Colour)> chooseColour)
    : QDialog(parent), chooseColour_(std::move(chooseColour)) {
  setObjectName(QStringLiteral("transparentColourDialog"));
  setWindowTitle(QStringLiteral("Set transparent color"));
  setModal(true);
  setMinimumWidth(340);
  auto* layout = new QVBoxLayout(this);
  auto* text =
      new QLabel(QStringLiteral("Set transparent color with help of button below or with help of eyedropper tool."));
  text->setWordWrap(true);
  layout->addWidget(text);
  swatch_ = new QLabel;
  swatch_->setObjectName(QStringLiteral("swatch"));
  swatch_->setFixedSize(64, 32);
  swatch_->setFrameShape(QFrame::Box);
  // Without auto-fill the label would not paint the Window colour that setColour puts into its
  // palette.
  swatch_->setAutoFillBackground(true);
  layout->addWidget(swatch_, 0, Qt::AlignHCenter);
  auto* choose = new QPushButton(QStringLiteral("Set transparent color"));
  layout->addWidget(choose);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(choose, &QPushButton::clicked, this, [this] {
    // An empty optional, as when the user cancels the colour chooser, leaves the current colour
    // unchanged.
    if (const std::optional<Colour> chosen = chooseColour_(colour_)) setColour(*chosen);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Paints the swatch with the member's starting value, 0xFFFFFF.
  setColour(colour_);
}

void TransparentColourDialog::setColour(Colour colour) {
  colour_ = colour;
  QPalette palette = swatch_->palette();
  // Only red, green and blue are passed on, so the swatch is always opaque.
  palette.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
  swatch_->setPalette(palette);
}

bool TransparentColourDialog::ask() {
  return exec() == QDialog::Accepted;  // closing the window counts as Cancel
}

}  // namespace zefrin
