// The "Shape" dialog: the two shape components (variant and three
// parameters each), rotation, distortion, perspective, orientation and turn.
// Every control writes its setting at once and redraws the three-box
// preview; OK and Cancel only hide the window, which keeps its state.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "generator/shape_preview.h"
#include "platform/seams/engine_services.h"
#include "settings/generation_settings.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zefrin {

// The preview picture: the generator's three boxes, drawn at the screen's
// pixel density.
class ShapePreviewView final : public QWidget {
 public:
  ShapePreviewView(GenerationSettings& settings, const EngineServices& services, QWidget* parent);
  void redraw();
  // The picture as painted at this device pixel ratio.
  QImage render(qreal pixelRatio);
  const std::array<ShapePreviewBox, 3>& boxes() const { return boxes_; }
  QSize sizeHint() const override { return {300, 240}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The boxes are laid out for the picture's size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintBoxes(QPainter& painter) const;

  GenerationSettings& settings_;
  ShapePreview preview_;
  std::array<ShapePreviewBox, 3> boxes_;
};

// The 14 x 4 picture of the variants; a press picks the cell's variant or,
// outside the cells, nothing (nullopt).
class ShapePanel final : public QWidget {
 public:
  using Chosen = std::function<void(std::optional<int32_t> variant)>;
  ShapePanel(Chosen chosen, QWidget* parent);
  QImage render(qreal pixelRatio);
  QSize sizeHint() const override { return {14 * 30, 4 * 30}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void paintCells(QPainter& painter) const;
  Chosen chosen_;
};

class ShapeDialog final : public QDialog {
 public:
  // beforeShow runs at each activation (the main window hides the active
  // image's selection frame there).
  ShapeDialog(GenerationSettings& settings, const EngineServices& services, std::function<void()> beforeShow, QWidget* parent);

  QRadioButton* variantOption(int32_t component, int32_t variant) const;
  QScrollBar* parameterBar(int32_t component, int32_t index) const;
  QLabel* valueLabel(int32_t component) const { return components_[static_cast<size_t>(component)].label; }
  ShapePanel* panel(int32_t component) const { return components_[static_cast<size_t>(component)].panel; }
  ShapePreviewView* preview() const { return preview_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Component {
    QGroupBox* options = nullptr;
    QButtonGroup* group = nullptr;
    ShapePanel* panel = nullptr;
    std::array<QScrollBar*, 3> bars{};
    QLabel* label = nullptr;
  };

  QWidget* buildComponent(int32_t component, const QString& title);
  QWidget* buildTransforms();
  QWidget* buildOrientation();
  void chooseVariant(int32_t component, int32_t variant);
  void panelChosen(int32_t component, std::optional<int32_t> variant);
  void showPanel(int32_t component);
  void closePanel(int32_t component);
  void barMoved(int32_t component, int32_t index, int32_t value);
  // Bars, their visibility and the labels from the settings, without writing back.
  void loadBars(int32_t component);
  void loadTransforms();
  void updateLabels();
  void activate();
  std::array<int32_t*, 3> fields(int32_t component);

  GenerationSettings& settings_;
  std::function<void()> beforeShow_;
  std::array<Component, 2> components_;
  ShapePreviewView* preview_ = nullptr;
  QLabel* hint_ = nullptr;
  QScrollBar* rotation_ = nullptr;
  QScrollBar* distortion_ = nullptr;
  QScrollBar* perspective_ = nullptr;
  QLabel* rotationLabel_ = nullptr;
  QLabel* distortionLabel_ = nullptr;
  QLabel* perspectiveLabel_ = nullptr;
  std::array<QRadioButton*, 2> orientation_{};
  std::array<QRadioButton*, 4> turns_{};
  bool loading_ = false;  // setting controls from the settings: no writes back
};

}  // namespace zefrin
