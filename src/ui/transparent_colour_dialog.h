// The transparent-colour dialog "Set transparent color" of the transparent
// paste: a swatch of the colour that is left out, a button for the colour
// dialog, OK and Cancel. Made once and hidden afterwards, so the colour
// stays; the eyedropper sets it too.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "platform/colour.h"

class QLabel;
class QPushButton;

namespace zefrin {

class TransparentColourDialog final : public QDialog {
 public:
  // chooseColour asks the user for a colour, starting from the given one.
  TransparentColourDialog(QWidget* parent, std::function<std::optional<Colour>(Colour)> chooseColour);

  Colour colour() const { return colour_; }
  void setColour(Colour colour);
  // Shows the dialog modally; false when it was cancelled.
  bool ask();

 private:
  std::function<std::optional<Colour>(Colour)> chooseColour_;
  QLabel* swatch_ = nullptr;
  Colour colour_ = 0xFFFFFF;
};

}  // namespace zefrin
