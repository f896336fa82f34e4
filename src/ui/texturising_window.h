// The "Texturising" tool window: a texture and three strengths (intensity,
// mid value, saturation), each a scroll bar with a box; "GO" lays the
// texture's lightness over the active image's selection rectangle. Not
// modal; "GO" and "Cancel" hide it.
#pragma once

#include <QDialog>

#include "imaging/texturise.h"

class QLineEdit;
class QScrollBar;

namespace zefrin {

class TexturePicker;
class ToolWindows;

class TexturisingWindow final : public QDialog {
 public:
  TexturisingWindow(ToolWindows& host, QWidget* parent);

  TexturePicker& texturePicker() { return *picker_; }
  QLineEdit& intensityBox() { return *intensity_.box; }
  QLineEdit& midValueBox() { return *midValue_.box; }
  QLineEdit& saturationBox() { return *saturation_.box; }
  QScrollBar& intensityBar() { return *intensity_.bar; }

  // "Default": 100, 64 and 100.
  void setDefaults();
  void go();

 private:
  struct Strength {
    QScrollBar* bar = nullptr;
    QLineEdit* box = nullptr;
  };
  // A scroll bar 0..maximum and its box, named for tests.
  Strength addStrength(const char* name, int32_t maximum, bool allowMinus);

  ToolWindows& host_;
  Strength intensity_;
  Strength midValue_;
  Strength saturation_;
  TexturePicker* picker_ = nullptr;
};

}  // namespace zefrin
