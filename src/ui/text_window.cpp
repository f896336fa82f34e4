/*
 * Builds the non-modal Text window and turns its controls into a TextStyle that print() writes
 * into the active image's selection. The font and both colours live in members; the font label and
 * the two swatches only mirror them through showFont, setTextColour and setBackgroundColour.
 * updateEnabling runs on every kind or background toggle and enables just the controls the chosen
 * kind uses. print() checks placement, border width and matrix, in that order, before touching the
 * image, and only then prints inside host_.withinMemory. setDefaultMatrix fills the column and row
 * boxes from the measured text and the picked texture's size.
 */
#include "ui/text_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/image_window.h"
#include "ui/texture_picker.h"
#include "ui/tool_windows.h"
#include "ui/generator/number_box.h"
#include "imaging/image_operation_descriptions.h"
#include "platform/numbers.h"
#include "qt/qt_text_painter.h"
#include "platform/seams/messenger.h"

namespace zefrin {

namespace {

// Shown after printing when printText reports PrintResult::NoTexture.
constexpr const char* kNoImageMessage = "Please select an Image to process.";

// Creates a number box with its range, then gives it its starting value and an object name.
NumberBox* numberBox(int32_t value, int32_t minimum, int32_t maximum, const char* name, QWidget* parent) {
  auto* box = new NumberBox(minimum, maximum, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setInteger(value);
  return box;
}

// A fixed 40 x 20 framed label whose background shows one colour; paintSwatch sets that colour.
QLabel* swatch(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFixedSize(40, 20);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  return label;
}

// The colour goes in through a style sheet; rgb(255, 255, 192) gives "background-color: rgb(255,
// 255, 192);".
void paintSwatch(QLabel* label, Colour colour) {
  label->setStyleSheet(
      QStringLiteral("background-color: rgb(%1, %2, %3);").arg(redOf(colour)).arg(greenOf(colour)).arg(blueOf(colour)));
}

// A cancelled colour dialog returns an invalid QColor, which becomes nullopt, so the caller keeps
// its current colour.
std::optional<Colour> askColour(QWidget* owner, Colour current, const QString& title) {
  const QColor chosen = QColorDialog::getColor(QColor(redOf(current), greenOf(current), blueOf(current)), owner, title);
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace

TextWindow::TextWindow(ToolWindows& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("textWindow"));
  setWindowTitle(QStringLiteral("Text"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);

  auto* textRow = new QHBoxLayout;
  text_ = new QLineEdit(QStringLiteral("Zefrin"), this);
  text_->setObjectName(QStringLiteral("text"));
  auto* fontButton = new QPushButton(QStringLiteral("Font"), this);
  fontButton->setObjectName(QStringLiteral("font"));
  // Push buttons in a QDialog are auto-default; without this, Enter in the text line would press
  // Font.
  fontButton->setAutoDefault(false);
  connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(); });
  textRow->addWidget(text_, 1);
  textRow->addWidget(fontButton);
  layout->addLayout(textRow);
  fontLabel_ = new QLabel(this);
  fontLabel_->setObjectName(QStringLiteral("fontName"));
  layout->addWidget(fontLabel_);

  auto* placement = new QGroupBox(QStringLiteral("Text alignment in selection borders (%)"), this);
  auto* placementLayout = new QHBoxLayout(placement);
  horizontal_ = numberBox(kTextHorizontal.initialWhole(), kTextHorizontal.lowest(), kTextHorizontal.highest(),
                          "horizontal", placement);
  vertical_ =
      numberBox(kTextVertical.initialWhole(), kTextVertical.lowest(), kTextVertical.highest(), "vertical", placement);
  placementLayout->addWidget(new QLabel(QStringLiteral("Horizontal"), placement));
  placementLayout->addWidget(horizontal_);
  placementLayout->addWidget(new QLabel(QStringLiteral("Vertical"), placement));
  placementLayout->addWidget(vertical_);
  layout->addWidget(placement);

  auto* backgroundRow = new QHBoxLayout;
  background_ = new QCheckBox(QStringLiteral("  Background"), this);
  background_->setObjectName(QStringLiteral("background"));
  backgroundButton_ = new QPushButton(QStringLiteral("Background colour"), this);
  backgroundButton_->setObjectName(QStringLiteral("backgroundColour"));
  backgroundButton_->setAutoDefault(false);
  backgroundSwatch_ = swatch("backgroundSwatch", this);
  connect(background_, &QCheckBox::toggled, this, [this] { updateEnabling(); });
  connect(backgroundButton_, &QPushButton::clicked, this, [this] {
    if (auto c = askColour(this, backgroundColour_, QStringLiteral("Background colour"))) setBackgroundColour(*c);
  });
  backgroundRow->addWidget(background_);
  backgroundRow->addWidget(backgroundButton_);
  backgroundRow->addWidget(backgroundSwatch_);
  layout->addLayout(backgroundRow);

  // The three radio buttons share this group box as their parent, which makes them mutually
  // exclusive.
  auto* kinds = new QGroupBox(this);
  auto* kindsLayout = new QGridLayout(kinds);
  plain_ = new QRadioButton(QStringLiteral("Text"), kinds);
  fill_ = new QRadioButton(QStringLiteral("Text fill"), kinds);
  outline_ = new QRadioButton(QStringLiteral("Text border"), kinds);
  plain_->setObjectName(QStringLiteral("kindText"));
  fill_->setObjectName(QStringLiteral("kindTextFill"));
  outline_->setObjectName(QStringLiteral("kindTextBorder"));
  // A switch toggles two buttons, so updateEnabling runs twice; it only reads state, so the second
  // run changes nothing.
  for (QRadioButton* option : {plain_, fill_, outline_}) {
    connect(option, &QRadioButton::toggled, this, [this] { updateEnabling(); });
  }
  kindsLayout->addWidget(plain_, 0, 0);
  kindsLayout->addWidget(fill_, 1, 0);
  kindsLayout->addWidget(outline_, 2, 0);
  textColourButton_ = new QPushButton(QStringLiteral("Text and border color"), kinds);
  textColourButton_->setObjectName(QStringLiteral("textColour"));
  textColourButton_->setAutoDefault(false);
  textSwatch_ = swatch("textSwatch", kinds);
  connect(textColourButton_, &QPushButton::clicked, this, [this] {
    if (auto c = askColour(this, textColour_, QStringLiteral("Text and border color"))) setTextColour(*c);
  });
  kindsLayout->addWidget(textColourButton_, 0, 1);
  kindsLayout->addWidget(textSwatch_, 0, 2);
  kindsLayout->addWidget(new QLabel(QStringLiteral("Border width"), kinds), 2, 1);
  // Border width starts at 1 and ranges from 1 to 100; print() reads it only for outlined text.
  borderWidth_ = numberBox(1, 1, 100, "borderWidth", kinds);
  kindsLayout->addWidget(borderWidth_, 2, 2);
  layout->addWidget(kinds);

  auto* matrix = new QGroupBox(QStringLiteral("Dimensions of texture matrix"), this);
  auto* matrixLayout = new QHBoxLayout(matrix);
  // The texture matrix starts at 2 x 2, with each side from 1 to 1000.
  columns_ = numberBox(2, 1, 1000, "columns", matrix);
  rows_ = numberBox(2, 1, 1000, "rows", matrix);
  defaultButton_ = new QPushButton(QStringLiteral("Default"), matrix);
  defaultButton_->setObjectName(QStringLiteral("defaultMatrix"));
  defaultButton_->setAutoDefault(false);
  connect(defaultButton_, &QPushButton::clicked, this, [this] { setDefaultMatrix(); });
  matrixLayout->addWidget(new QLabel(QStringLiteral("Columns"), matrix));
  matrixLayout->addWidget(columns_);
  matrixLayout->addWidget(new QLabel(QStringLiteral("Rows"), matrix));
  matrixLayout->addWidget(rows_);
  matrixLayout->addWidget(defaultButton_);
  layout->addWidget(matrix);

  // With HundredSquare, a colour chosen in the picker always becomes a 100 x 100 texture.
  picker_ = new TexturePicker(host_, TexturePicker::ColourSize::HundredSquare, this);
  layout->addWidget(picker_);

  auto* buttons = new QHBoxLayout;
  auto* printButton = new QPushButton(QStringLiteral("Print"), this);
  printButton->setObjectName(QStringLiteral("print"));
  auto* undo = new QPushButton(QStringLiteral("Undo"), this);
  undo->setObjectName(QStringLiteral("undo"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  for (QPushButton* b : {printButton, undo, cancel}) b->setAutoDefault(false);
  connect(printButton, &QPushButton::clicked, this, [this] { print(); });
  // Undo goes to the host, which handles it for whichever image is active.
  connect(undo, &QPushButton::clicked, this, [this] { host_.undo(); });
  // Cancel closes the window; its text and settings wait for the next opening.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  buttons->addWidget(printButton);
  buttons->addWidget(undo);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // These steps come last because checking plain_ fires toggled, and updateEnabling reads every
  // control built above; the two setters paint the swatches with the members' starting colours.
  plain_->setChecked(true);
  setTextColour(textColour_);
  setBackgroundColour(backgroundColour_);
  showFont();
  updateEnabling();
}

// Stores the font and refreshes the label; the font is not applied to the text box.
void TextWindow::setFont(const TextFont& font) {
  font_ = font;
  showFont();
}

// A 12 pt bold "Arial" reads "Arial, 12 pt, bold"; each style that is on adds one more suffix.
void TextWindow::showFont() {
  QString text = QString::fromStdString(font_.family) + QStringLiteral(", %1 pt").arg(font_.pointSize);
  if (font_.bold) text += QStringLiteral(", bold");
  if (font_.italic) text += QStringLiteral(", italic");
  if (font_.underline) text += QStringLiteral(", underline");
  if (font_.strikeOut) text += QStringLiteral(", strikethrough");
  fontLabel_->setText(text);
}

// Any kind other than Plain or TextureFill checks the outline button.
void TextWindow::setKind(TextKind kind) {
  (kind == TextKind::Plain ? plain_ : kind == TextKind::TextureFill ? fill_ : outline_)->setChecked(true);
}

// Plain is also the answer when neither of the other two buttons is checked.
TextKind TextWindow::kind() const {
  if (fill_->isChecked()) return TextKind::TextureFill;
  if (outline_->isChecked()) return TextKind::Outline;
  return TextKind::Plain;
}

void TextWindow::setTextColour(Colour colour) {
  textColour_ = colour;
  paintSwatch(textSwatch_, colour);
}

void TextWindow::setBackgroundColour(Colour colour) {
  backgroundColour_ = colour;
  paintSwatch(backgroundSwatch_, colour);
}

// The background colour controls follow the check box. The text colour is unused for texture fill,
// the border width is used only for outlines, and the matrix boxes, Default and the picker are
// used only for texture fill.
void TextWindow::updateEnabling() {
  backgroundButton_->setEnabled(background_->isChecked());
  backgroundSwatch_->setEnabled(background_->isChecked());
  const TextKind k = kind();
  textColourButton_->setEnabled(k != TextKind::TextureFill);
  borderWidth_->setEnabled(k == TextKind::Outline);
  columns_->setEnabled(k == TextKind::TextureFill);
  rows_->setEnabled(k == TextKind::TextureFill);
  defaultButton_->setEnabled(k == TextKind::TextureFill);
  picker_->setEnabled(k == TextKind::TextureFill);
}

void TextWindow::chooseFont() {
  // The dialog lists installed faces: it opens on the face the font resolves
  // to ("Arial" shows as its metric twin where Arial itself is missing).
  QFont current = qtFont(font_);
  // The family is replaced by the one QFontInfo reports as actually used, so the dialog can
  // preselect an installed face.
  current.setFamily(QFontInfo(current).family());
  current.setPointSize(font_.pointSize);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, current, this, QStringLiteral("Font"));
  if (!ok) return;
  TextFont font;
  font.family = chosen.family().toStdString();
  // The dialog may return a fractional point size; it is rounded to a whole number, and a size
  // that rounds to 0 becomes 1.
  font.pointSize = std::max(1, roundHalfEven(chosen.pointSizeF()));
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  font.underline = chosen.underline();
  font.strikeOut = chosen.strikeOut();
  setFont(font);
}

// Does nothing without an active image and only reports a missing texture. It measures the current
// text in the current font, and if matrixCoveringText finds no matrix for that size and the
// texture's width and height, the boxes keep their values.
void TextWindow::setDefaultMatrix() {
  if (!host_.activeImage()) return;
  if (!picker_->hasTexture()) {
    host_.messenger().information("Please select an texture.");
    return;
  }
  const TextSize size = host_.textPainter().measure(font_, text_->text().toStdString());
  if (const auto matrix = matrixCoveringText(size, picker_->texture()->width(), picker_->texture()->height())) {
    columns_->setInteger(matrix->columns);
    rows_->setInteger(matrix->rows);
  }
}

void TextWindow::print() {
  ImageWindow* window = host_.activeImage();
  if (!window) return;
  // Boxes without a usable number are refused before anything changes.
  std::string problem;
  const auto placement = readTextPlacement(horizontal_->text().toStdString(), vertical_->text().toStdString(), problem);
  TextStyle style;
  style.font = font_;
  style.kind = kind();
  style.textColour = textColour_;
  style.background = background_->isChecked();
  style.backgroundColour = backgroundColour_;
  // These values stand for kinds that never read a border width or matrix, so the final check can
  // only fail on a value that was actually read.
  std::optional<int32_t> borderWidth = 1;
  std::optional<MatrixSize> matrix = MatrixSize{1, 1};
  // The border width is read only for outlines, and only after the placement has been read
  // successfully; the readers report a failure through problem.
  if (placement && style.kind == TextKind::Outline)
    borderWidth = readBorderWidth(borderWidth_->text().toStdString(), problem);
  // The matrix is checked only for texture fill and only when the earlier reads succeeded; a
  // rejected column and row pair sets kMatrixSizeMessage.
  if (placement && borderWidth && style.kind == TextKind::TextureFill) {
    matrix = matrixSize(columns_->number(), rows_->number());
    if (!matrix) problem = kMatrixSizeMessage;
  }
  // Each read runs only if the earlier ones succeeded, so problem holds the message of the first
  // failure.
  if (!placement || !borderWidth || !matrix) {
    host_.messenger().information(problem);
    return;
  }
  style.borderWidth = *borderWidth;
  style.matrix = *matrix;

  // The selection frame is hidden before the guarded step starts changing the picture.
  window->hideSelectionFrame();
  // The guard begins the undo step.
  host_.withinMemory("the text", window, [&] {
    ImageDocument& document = window->document();
    // The buffer is taken from the picker at print time; it is empty while no texture is set.
    const PixelBuffer texture = picker_->buffer();
    const PrintResult result = printText(document.picture(), document.selection(), text_->text().toStdString(), style,
                                         *placement, &texture, host_.textPainter(), host_.progress(), host_.clock());
    // The window is told the picture changed whatever printText returned, and the NoTexture
    // message follows that refresh.
    host_.pictureChanged(*window);
    if (result == PrintResult::NoTexture) host_.messenger().information(kNoImageMessage);
  });
}

}  // namespace zefrin
