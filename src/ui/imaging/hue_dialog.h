// The "Choose Hue:" dialog: a strip of saturated hues over kColouriseHue's
// range; a press or a drag with the left button inside the strip picks the
// hue under the pointer and shows it in the swatch. Modal; starts at the
// default hue each time.
#pragma once

#include <QColor>
#include <QDialog>
#include <QWidget>
#include <functional>

#include "imaging/image_operation_descriptions.h"

class QLabel;

namespace zefrin {

// The strip: 40 pixel columns per unit of hue, column 0 the lowest hue
// (with hues -1..5, column k shows hue (k - 40) / 40).
class HueStrip final : public QWidget {
 public:
  static constexpr int kColumnsPerHue = 40;
  static constexpr int kWidth = (kColouriseHue.highest() - kColouriseHue.lowest()) * kColumnsPerHue + 1;
  static constexpr int kHeight = 32;
  explicit HueStrip(QWidget* parent = nullptr);
  // The saturated colour of a hue, as 0xRRGGBB.
  static QColor colourOf(float hue);
  static float hueAt(int column) {
    return static_cast<float>(column + kColouriseHue.lowest() * kColumnsPerHue) / static_cast<float>(kColumnsPerHue);
  }

  std::function<void(float)> huePicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void pickAt(QPoint point);
};

class HueDialog final : public QDialog {
 public:
  explicit HueDialog(QWidget* parent = nullptr);

  void reset();
  bool cancelled() const { return cancelled_; }
  float hue() const { return hue_; }
  HueStrip* strip() const { return strip_; }
  QLabel* swatch() const { return swatch_; }

  void accept() override;

 private:
  void setHue(float hue);
  HueStrip* strip_ = nullptr;
  QLabel* swatch_ = nullptr;
  bool cancelled_ = true;
  float hue_ = 0.0f;
};

}  // namespace zefrin
