/*
 * Builds the Texturising dialog and runs its command. The constructor lays out three strength
 * rows, each a scroll bar kept in step with a digits-only box, then a Default button, a
 * TexturePicker whose colour textures keep the texture's size, and GO and Cancel; it ends by
 * filling in the default strengths. go() parses the three boxes and checks for an active image and
 * a texture. It then hides the dialog and the selection frame and, inside the host's memory guard,
 * textures the prepared processing area, paints the result back onto the picture, commits and asks
 * the host to repaint. GO and Cancel only hide the window, so its values and texture remain for
 * the next use.
 */
#include "ui/texturising_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/image_window.h"
#include "ui/texture_picker.h"
#include "ui/tool_windows.h"
#include "imaging/image_operation_descriptions.h"
#include "platform/seams/messenger.h"

namespace zefrin {

namespace {

constexpr const char* kNoTextureMessage = "Please select an texture image to process.";

}  // namespace

TexturisingWindow::TexturisingWindow(ToolWindows& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("texturisingWindow"));
  setWindowTitle(QStringLiteral("Texturising"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* strengths = new QGridLayout;
  layout->addLayout(strengths);
  // Each bar's range ends at its description constant's barEnd. Only the intensity and saturation
  // boxes accept a leading minus; the Mid Value box takes digits alone.
  intensity_ = addStrength("intensity", kTextureIntensity.barEnd(), true);
  midValue_ = addStrength("midValue", kTextureMidValue.barEnd(), false);
  saturation_ = addStrength("saturation", kTextureSaturation.barEnd(), true);
  int row = 0;
  // Each pair copies a Strength, which holds only two pointers. Rows 0 to 2 get a label, a bar and
  // a box, and row 3 is left free for Default.
  for (const auto& [caption, strength] :
       {std::pair{"Intensity (%)", intensity_}, {"Mid Value", midValue_}, {"Saturation (%)", saturation_}}) {
    strengths->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    strengths->addWidget(strength.bar, row, 1);
    strengths->addWidget(strength.box, row, 2);
    ++row;
  }
  auto* defaults = new QPushButton(QStringLiteral("Default"), this);
  defaults->setObjectName(QStringLiteral("defaults"));
  // With autoDefault off, pressing Return in a strength box does not click this button as the
  // dialog's default.
  defaults->setAutoDefault(false);
  connect(defaults, &QPushButton::clicked, this, [this] { setDefaults(); });
  strengths->addWidget(defaults, row, 2);

  picker_ = new TexturePicker(host_, TexturePicker::ColourSize::KeepTextureSize, this);
  layout->addWidget(picker_);

  auto* buttons = new QHBoxLayout;
  auto* goButton = new QPushButton(QStringLiteral("GO"), this);
  goButton->setObjectName(QStringLiteral("go"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  goButton->setAutoDefault(false);
  cancel->setAutoDefault(false);
  connect(goButton, &QPushButton::clicked, this, [this] { go(); });
  // Cancel only hides the dialog, so the typed strengths and the chosen texture survive until it
  // is shown again.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  buttons->addWidget(goButton);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  setDefaults();
}

TexturisingWindow::Strength TexturisingWindow::addStrength(const char* name, int32_t maximum, bool allowMinus) {
  Strength strength;
  strength.bar = new QScrollBar(Qt::Horizontal, this);
  // The minimum is 0, so a negative value typed into a box can never move its bar.
  strength.bar->setRange(0, maximum);
  strength.bar->setMinimumWidth(160);
  strength.bar->setObjectName(QString::fromLatin1(name) + QStringLiteral("Bar"));
  strength.box = new QLineEdit(this);
  strength.box->setObjectName(QString::fromLatin1(name));
  strength.box->setMaximumWidth(70);
  // The boxes take digits (and a minus where a negative value means something).
  strength.box->setValidator(new QRegularExpressionValidator(
      QRegularExpression(allowMinus ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*")), strength.box));
  // The lambdas capture these plain pointers rather than the local Strength, which is returned by
  // value.
  QLineEdit* box = strength.box;
  QScrollBar* bar = strength.bar;
  connect(bar, &QScrollBar::valueChanged, box, [box](int value) {
    // The box is rewritten only when its number differs from the bar's or it is empty. Example:
    // dragging the bar to 30 writes "30"; an empty box with the bar moving to 0 gets "0", because
    // toInt of "" is also 0.
    if (box->text().toInt() != value || box->text().isEmpty()) box->setText(QString::number(value));
  });
  // A typed value within the bar's range moves the bar; beyond it the box keeps what was typed.
  connect(box, &QLineEdit::textEdited, bar, [bar](const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that fails to parse, or a value outside the range (such as -20 in the intensity box),
    // leaves the bar where it was. go() reads the boxes, not the bars, so the typed value is still
    // the one used.
    if (ok && value >= bar->minimum() && value <= bar->maximum()) {
      // Blocking valueChanged keeps the lambda above from writing to the box while the user is
      // typing in it.
      const QSignalBlocker quiet(bar);
      bar->setValue(value);
    }
  });
  return strength;
}

void TexturisingWindow::setDefaults() {
  const TextureStrength defaults;
  intensity_.bar->setValue(defaults.intensity);
  midValue_.bar->setValue(defaults.midValue);
  saturation_.bar->setValue(defaults.saturation);
  // The boxes are set explicitly because a bar that already holds its default emits no
  // valueChanged. Without this, a box edited beyond the bar's range would keep its old text.
  intensity_.box->setText(QString::number(defaults.intensity));
  midValue_.box->setText(QString::number(defaults.midValue));
  saturation_.box->setText(QString::number(defaults.saturation));
}

void TexturisingWindow::go() {
  // Boxes that hold no usable number are refused before anything changes;
  // the window stays open so they can be mended.
  std::string problem;
  // When parsing fails, the result is empty and problem holds the text the messenger shows.
  const auto strength = readTextureStrength(intensity_.box->text().toStdString(), midValue_.box->text().toStdString(),
                                            saturation_.box->text().toStdString(), problem);
  if (!strength) {
    host_.messenger().information(problem);
    return;
  }
  // activeImage itself tells the user when no image is active.
  ImageWindow* window = host_.activeImage();
  if (!window) return;
  // Without a texture nothing changes: no frame removed, no snapshot taken.
  if (!picker_->hasTexture()) {
    host_.messenger().information(kNoTextureMessage);
    return;
  }
  // Every refusal above happens before this point, so the dialog hides only when the texturing
  // will actually run.
  hide();
  window->hideSelectionFrame();
  host_.withinMemory("the texture", window, [&] {
    ImageDocument& document = window->document();
    const ImageDocument::ProcessingArea area = document.prepareProcessing();
    const PixelBuffer texture = picker_->buffer();
    // The lines below copy imageBuffer onto the picture, so that buffer must carry the textured
    // pixels. Only the processing area is passed to applyTexture.
    applyTexture(document.workBuffer(), document.imageBuffer(), texture, *strength,
                 RectI{area.left, area.top, area.right, area.bottom}, host_.progress(), host_.clock());
    Picture& picture = document.picture();
    document.imageBuffer().paintOnto(picture.persistentRaster());
    // The whole raster's bounds are reported as changed, not just the processed area.
    picture.persistentRasterChanged(picture.persistentRaster().bounds());
    // The processing buffers are released only after imageBuffer has been painted onto the
    // persistent raster.
    document.releaseProcessingBuffers();
    picture.commit();
    // pictureChanged syncs this window's view first and then every view of the main window.
    host_.pictureChanged(*window);
  });
}

}  // namespace zefrin
