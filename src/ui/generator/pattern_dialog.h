// The "Pattern" dialog: the pattern, the operation mode, densities, line and
// border widths, the side colours and the two brush rows of the complex
// fills, with a live preview of the whole picture as the current, not yet
// confirmed, values would draw it. Modeless; OK and Cancel hide it.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator/colour_set.h"
#include "generator/complex_fill.h"
#include "generator/pattern_choices.h"
#include "generator/pattern_preview.h"
#include "qt/qt_path_painter.h"
#include "qt/texture_files.h"
#include "settings/generation_settings.h"
#include "shapes/complex_brush.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTimer;

namespace zefrin {

class BrushRow;
class NumberBox;

// What the dialog needs of the program around it.
class PatternDialogHost {
 public:
  virtual ~PatternDialogHost() = default;
  virtual GenerationSettings& settings() = 0;
  virtual ComplexBrushes& brushes() = 0;
  virtual const ColourSet& colours() = 0;
  virtual std::vector<std::string> textureFiles() = 0;
  // Opening: the active image window, if any, hides its selection frame.
  virtual void hideSelectionFrame() = 0;
  // The active window's selection; without one the user is told and nothing comes.
  virtual std::optional<SelectionArea> activeSelection() = 0;
  // A mode button was clicked: the manual connection window shows again
  // next time, and closes when closeManualWindow.
  virtual void modeChosen(bool closeManualWindow) = 0;
};

class PatternDialog final : public QDialog {
 public:
  using PickColour = std::function<std::optional<Colour>(QWidget* owner, Colour current)>;

  PatternDialog(PatternDialogHost& host, QWidget* parent = nullptr);
  ~PatternDialog() override;

  // Qt's colour dialog by default; tests answer it themselves.
  void setColourPicker(PickColour pick) { pickColour_ = std::move(pick); }

  // The dialog's current values as a run would get them.
  void storeInto(GenerationSettings& settings, ComplexBrushes& brushes) const;
  // Regenerates the preview now (it otherwise follows changes on a timer).
  void refreshPreview();
  const QImage& previewImage() const { return previewImage_; }

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildBorderArea();
  QWidget* buildModeArea();
  QWidget* buildAutomaticPanel();
  QWidget* buildMultiOutlinePanel();
  void load();
  void patternChosen(int pattern);
  void applyLayout();
  void changed();
  void pickSide(int side);
  void pickAllSides();
  void setSwatch(int side, Colour colour);
  GenerationMode mode() const;

  PatternDialogHost& host_;
  PickColour pickColour_;
  bool loading_ = false;

  QCheckBox* border_ = nullptr;
  NumberBox* borderWidth_ = nullptr;
  QRadioButton* simpleMode_ = nullptr;
  QRadioButton* complexBorderMode_ = nullptr;
  QWidget* sides_ = nullptr;
  std::array<QPushButton*, 4> swatches_{};
  std::array<Colour, 4> sideColours_{};
  QPushButton* allSides_ = nullptr;
  std::array<QCheckBox*, 4> includingSides_{};
  QLabel* sidesHeading_ = nullptr;
  QLabel* sidesHint_ = nullptr;
  BrushRow* borderRow_ = nullptr;

  QCheckBox* fill_ = nullptr;
  std::array<QRadioButton*, 4> modes_{};
  NumberBox* lineWidth_ = nullptr;

  QStackedWidget* panels_ = nullptr;  // one of the three panels below at a time
  QWidget* automaticPanel_ = nullptr;
  QComboBox* pattern_ = nullptr;
  QLabel* patternLabel_ = nullptr;
  QComboBox* penStyle_ = nullptr;
  QLabel* penStyleLabel_ = nullptr;
  NumberBox* columnCountBox_ = nullptr;  // "Vertical density": the settings' columnCount
  NumberBox* rowCountBox_ = nullptr;     // "Horizontal density": rowCount
  QPushButton* densityByColours_ = nullptr;
  QPushButton* densityBySelection_ = nullptr;
  QLabel* densityBySelectionText_ = nullptr;
  QLabel* firstLabel_ = nullptr;
  NumberBox* first_ = nullptr;
  QLabel* secondLabel_ = nullptr;
  NumberBox* second_ = nullptr;

  QWidget* multiOutlinePanel_ = nullptr;
  NumberBox* lineCount_ = nullptr;
  QScrollBar* multilineWidth_ = nullptr;
  QCheckBox* proportion_ = nullptr;
  QCheckBox* direction_ = nullptr;
  QCheckBox* colourPanel_ = nullptr;
  QPushButton* linesByColours_ = nullptr;

  QWidget* complexPanel_ = nullptr;
  BrushRow* fillRow_ = nullptr;

  QLabel* preview_ = nullptr;
  QImage previewImage_;
  PatternPreview previewer_;
  // The Complex mode and the complex border in the preview, with the rows' brushes.
  QtPathPainter previewPainter_;
  QtTextureLoader previewTextures_;
  ComplexFill previewFill_{previewer_.state(), previewPainter_, previewTextures_};
  ComplexFillCollaborators previewCollaborators_{previewFill_};
  QTimer* previewTimer_ = nullptr;
};

}  // namespace zefrin
