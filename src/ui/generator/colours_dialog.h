// The "Colours" dialog: edits the colour set at once (swatch row, generated
// sets, add and remove, gradients) and the colour settings on OK
// (multicolour lines, piece length and variant, raster mode, background).
// A small picture beside it shows the whole picture a run would draw with
// the values on screen; it is drawn on a worker thread so typing never waits.
#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "generator/colour_panel.h"
#include "generator/colour_set.h"
#include "generator/colours_preview.h"
#include "platform/colour.h"
#include "platform/seams/messenger.h"
#include "platform/seams/random_source.h"
#include "settings/colours_dialog_choices.h"
#include "settings/generation_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zefrin {


// The row of up to 35 swatches. Left and right presses report the swatch.
class SwatchRowView final : public QWidget {
 public:
  using Pressed = std::function<void(int32_t swatch, Qt::MouseButton button)>;
  SwatchRowView(const ColourSet& colours, const SwatchRow& row, Pressed pressed, QWidget* parent);
  // Where swatch i sits, for tests that click it.
  QRect swatchRect(int32_t swatch) const;
  QSize sizeHint() const override { return {SwatchRow::kMaxSwatches * 14, 28}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const ColourSet& colours_;
  const SwatchRow& row_;
  Pressed pressed_;
};

class ColoursDialog final : public QDialog {
 public:
  using PickColour = std::function<std::optional<Colour>(QWidget* owner, Colour current)>;
  // The window that owns the pictures takes a new background colour: `ready`
  // says whether there is a picture to take it (telling the user to select
  // one when not) and opens its undo step before the colour is picked;
  // `apply` then gives the chosen colour to that picture.
  struct BackgroundTarget {
    std::function<bool()> ready;
    std::function<void(Colour)> apply;
  };

  // OK writes the settings it shows into `settings`, and its own choices
  // (gradient end, add or remove, gradient style) into `choices`.
  ColoursDialog(GenerationSettings& settings, ColoursDialogChoices& choices, ColourSet& colours, RandomSource& random,
                Messenger& messenger, BackgroundTarget background, QWidget* parent);
  ~ColoursDialog() override;

  // The platform colour dialog by default; tests answer it themselves.
  void setColourPicker(PickColour pick) { pickColour_ = std::move(pick); }

  SwatchRowView* swatches() const { return swatchView_; }
  const SwatchRow& row() const { return row_; }
  // The last preview drawn, and a wait for the one in flight (tests).
  const QImage& previewImage() const { return previewImage_; }
  void waitForPreview();

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildPanel();
  QWidget* buildSets();
  QWidget* buildGradient();
  QWidget* buildLines();
  void activate();
  void rebuildRow();
  void setCount(int32_t count);  // n and colourCount, the range boxes, the row
  void generateSet(int32_t which);
  void swatchPressed(int32_t swatch, Qt::MouseButton button);
  void applyGradient();
  // The typed amount: `always` for its OK button, else only when edited.
  void amountLeft(bool always);
  void chooseBackground();
  void showReadout(Colour colour);
  void setSwatch(QLabel* swatch, Colour colour);
  void checkDigits(QLineEdit* box);
  void updateMulticolour();
  std::optional<Colour> pick(Colour current);

  // The settings as OK would leave them.
  GenerationSettings pendingSettings() const;
  void schedulePreview();
  void startPreview();
  void previewDone();

  GenerationSettings& settings_;
  ColoursDialogChoices& choices_;
  ColourSet& colours_;
  RandomSource& random_;
  Messenger& messenger_;
  BackgroundTarget backgroundTarget_;
  PickColour pickColour_;
  Colour lastPicked_ = 0xFFFFFF;
  Colour gradientFirst_ = 0;
  Colour gradientSecond_ = 0;
  Colour background_ = 0;
  bool nextRightIsEnd_ = false;
  SwatchRow row_;

  SwatchRowView* swatchView_ = nullptr;
  QScrollBar* slider_ = nullptr;
  QLabel* readout_ = nullptr;
  QRadioButton* addOption_ = nullptr;
  QRadioButton* removeOption_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLineEdit* startBox_ = nullptr;
  QLineEdit* endBox_ = nullptr;
  QRadioButton* colour1Option_ = nullptr;
  QRadioButton* colour2Option_ = nullptr;
  QLabel* colour1Swatch_ = nullptr;
  QLabel* colour2Swatch_ = nullptr;
  QComboBox* gradientStyle_ = nullptr;
  QCheckBox* multicolour_ = nullptr;
  QLabel* lengthLabel_ = nullptr;
  QScrollBar* length_ = nullptr;
  QComboBox* variant_ = nullptr;
  QComboBox* rasterMode_ = nullptr;
  QLabel* backgroundSwatch_ = nullptr;
  QLabel* preview_ = nullptr;

  std::unique_ptr<ColoursPreview> previewer_;
  QFutureWatcher<RasterImage>* previewWatcher_ = nullptr;
  bool previewInFlight_ = false;  // until its result has been shown
  bool previewWanted_ = false;    // a change arrived while a preview was drawn
  QImage previewImage_;
};

}  // namespace zefrin
