/*
 * A non-modal Colours dialog. It edits the shared ColourSet in place through a scrollable row of
 * swatches and holds line, raster and background choices in its controls until accept copies them
 * into the settings. Each show reloads the controls from the settings and choices. Colour set
 * changes are already made when Cancel is pressed, because reject only hides. Changes schedule a
 * preview that renders on a worker thread from copies of the pending settings and colours, and at
 * most one render runs at a time. Every colour question goes through pickColour_ via pick, which
 * remembers the last choice.
 */
#include "ui/generator/colours_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <new>
#include <algorithm>

#include "platform/numbers.h"

namespace zefrin {

namespace {

// Only red, green and blue are carried over; the QColor is fully opaque.
QColor qColour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// A cancelled colour dialog returns an invalid QColor, which becomes nullopt.
std::optional<Colour> askColour(QWidget* owner, Colour current) {
  const QColor chosen = QColorDialog::getColor(qColour(current), owner, QStringLiteral("Color"));
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

QLabel* swatchLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFixedSize(36, 18);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  return label;
}

QLineEdit* countBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaximumWidth(60);
  return box;
}

}  // namespace

// ---- swatch row ----

SwatchRowView::SwatchRowView(const ColourSet& colours, const SwatchRow& row, Pressed pressed, QWidget* parent)
    : QWidget(parent), colours_(colours), row_(row), pressed_(std::move(pressed)) {
  setMinimumSize(sizeHint());
  setObjectName(QStringLiteral("swatches"));
}

QRect SwatchRowView::swatchRect(int32_t swatch) const {
  // max(1, ...) keeps an empty row from dividing by zero.
  const int32_t shown = std::max(1, row_.shown());
  // Edges are found by integer division, so leftover pixels spread over the swatches. For example,
  // width 100 with 3 swatches gives 0-33, 33-66 and 66-100, that is widths 33, 33 and 34.
  const int32_t left = swatch * width() / shown;
  const int32_t right = (swatch + 1) * width() / shown;
  return {left, 0, right - left, height()};
}

void SwatchRowView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int32_t i = 0; i < row_.shown(); ++i) {
    const QRect r = swatchRect(i);
    // indexOf maps a visible swatch to its position in the set, taking the scroll offset into
    // account.
    painter.fillRect(r, qColour(colours_.colour(row_.indexOf(i))));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void SwatchRowView::mousePressEvent(QMouseEvent* event) {
  const int32_t shown = row_.shown();
  if (shown < 1 || width() < 1) return;
  // The x position is scaled to a swatch index. For example, x=50 with 3 shown in width 100 gives
  // 150/100 = 1. The clamp catches x at or past either edge, such as x=100, which gives 3 and
  // becomes 2.
  const int32_t swatch = std::clamp(static_cast<int32_t>(event->position().x()) * shown / width(), 0, shown - 1);
  pressed_(swatch, event->button());
}

// ---- dialog ----

ColoursDialog::ColoursDialog(GenerationSettings& settings, ColoursDialogChoices& choices, ColourSet& colours,
                             RandomSource& random, Messenger& messenger,
                             BackgroundTarget background, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      choices_(choices),
      colours_(colours),
      random_(random),
      messenger_(messenger),
      backgroundTarget_(std::move(background)),
      pickColour_(askColour),
      previewer_(std::make_unique<ColoursPreview>()) {
  setWindowTitle(QStringLiteral("Colours"));
  // Non-modal, so the image windows stay usable while the dialog is open.
  setModal(false);

  auto* left = new QVBoxLayout;
  left->addWidget(buildPanel());
  left->addWidget(buildSets());
  left->addWidget(buildGradient());

  auto* right = new QVBoxLayout;
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setFixedSize(ColoursPreview::kWidth, ColoursPreview::kHeight);
  preview_->setFrameShape(QFrame::Box);
  preview_->setToolTip(QStringLiteral("Preview of the picture with these settings"));
  right->addWidget(preview_);
  right->addWidget(buildLines());
  right->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &ColoursDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ColoursDialog::reject);
  right->addWidget(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  // The watcher belongs to the dialog; each finished render goes to previewDone.
  previewWatcher_ = new QFutureWatcher<RasterImage>(this);
  connect(previewWatcher_, &QFutureWatcher<RasterImage>::finished, this, &ColoursDialog::previewDone);
}

// The worker holds a raw pointer to previewer_, which the unique_ptr deletes after this body runs.
// Waiting here keeps a running render from outliving it.
ColoursDialog::~ColoursDialog() { previewWatcher_->waitForFinished(); }

QWidget* ColoursDialog::buildPanel() {
  auto* box = new QGroupBox(QStringLiteral("Color Panel"), this);
  auto* layout = new QVBoxLayout(box);
  swatchView_ = new SwatchRowView(
      colours_, row_, [this](int32_t s, Qt::MouseButton b) { swatchPressed(s, b); }, box);
  layout->addWidget(swatchView_);
  slider_ = new QScrollBar(Qt::Horizontal, box);
  slider_->setObjectName(QStringLiteral("offset"));
  // The scrollbar moves the row's offset one swatch per step. It stays hidden until rebuildRow
  // finds that the row scrolls.
  slider_->setPageStep(1);
  slider_->hide();
  connect(slider_, &QScrollBar::valueChanged, this, [this](int value) {
    row_.offset = value;
    swatchView_->update();
  });
  layout->addWidget(slider_);
  readout_ = new QLabel(box);
  readout_->setObjectName(QStringLiteral("readout"));
  layout->addWidget(readout_);

  auto* modes = new QHBoxLayout;
  addOption_ = new QRadioButton(QStringLiteral("&Add color"), box);
  addOption_->setObjectName(QStringLiteral("addColor"));
  removeOption_ = new QRadioButton(QStringLiteral("&Remove color"), box);
  removeOption_->setObjectName(QStringLiteral("removeColor"));
  modes->addWidget(addOption_);
  modes->addWidget(removeOption_);
  modes->addStretch(1);
  layout->addLayout(modes);
  auto* hint = new QLabel(
      QStringLiteral("To add or to remove color click left button the appropriate place of a color panel."), box);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  return box;
}

QWidget* ColoursDialog::buildSets() {
  auto* box = new QGroupBox(QStringLiteral("Generation set of colors"), this);
  auto* layout = new QGridLayout(box);
  const char* captions[] = {"1 color", "8 colors", "16 colors", "35 colors", "64 colors", "256 colors"};
  for (int32_t i = 0; i < 6; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(captions[i]), box);
    button->setObjectName(QStringLiteral("set%1").arg(i));
    button->setAutoDefault(false);
    // Buttons pass their column, 0 to 5, to generateSet.
    connect(button, &QPushButton::clicked, this, [this, i] { generateSet(i); });
    layout->addWidget(button, 0, i);
  }
  layout->addWidget(new QLabel(QStringLiteral("Amount of colors"), box), 1, 0, 1, 2);
  amount_ = countBox(box, "amount");
  // The dialog filters this box's keys and focus changes; see eventFilter.
  amount_->installEventFilter(this);
  layout->addWidget(amount_, 1, 2);
  auto* apply = new QPushButton(QStringLiteral("OK"), box);
  apply->setObjectName(QStringLiteral("amountOk"));
  apply->setAutoDefault(false);
  // Taking the focus from the box is what applies the amount.
  connect(apply, &QPushButton::clicked, this, [this] { amountLeft(true); });
  layout->addWidget(apply, 1, 3);
  return box;
}

QWidget* ColoursDialog::buildGradient() {
  auto* box = new QGroupBox(QStringLiteral("Gradient"), this);
  auto* layout = new QGridLayout(box);
  auto* hint = new QLabel(QStringLiteral("Set first and second color using right button and color panel."), box);
  hint->setWordWrap(true);
  layout->addWidget(hint, 0, 0, 1, 4);
  auto* startLabel = new QLabel(QStringLiteral("&Start color"), box);
  startBox_ = countBox(box, "startColor");
  startLabel->setBuddy(startBox_);
  auto* endLabel = new QLabel(QStringLiteral("&End color"), box);
  endBox_ = countBox(box, "endColor");
  endLabel->setBuddy(endBox_);
  // Both boxes get a digit check when they lose focus.
  startBox_->installEventFilter(this);
  endBox_->installEventFilter(this);
  layout->addWidget(startLabel, 1, 0);
  layout->addWidget(startBox_, 1, 1);
  layout->addWidget(endLabel, 1, 2);
  layout->addWidget(endBox_, 1, 3);

  colour1Option_ = new QRadioButton(QStringLiteral("Color &1"), box);
  colour1Option_->setObjectName(QStringLiteral("colour1"));
  colour2Option_ = new QRadioButton(QStringLiteral("Color &2"), box);
  colour2Option_->setObjectName(QStringLiteral("colour2"));
  colour1Swatch_ = swatchLabel(box);
  colour2Swatch_ = swatchLabel(box);
  layout->addWidget(colour1Option_, 2, 0);
  layout->addWidget(colour1Swatch_, 2, 1);
  layout->addWidget(colour2Option_, 2, 2);
  layout->addWidget(colour2Swatch_, 2, 3);

  auto* styleLabel = new QLabel(QStringLiteral("Gradient st&yle"), box);
  gradientStyle_ = new QComboBox(box);
  gradientStyle_->setObjectName(QStringLiteral("gradientStyle"));
  gradientStyle_->addItems({"sinusoid", "triangle", "dexponent", "HLS", "gradient", "exponent"});
  styleLabel->setBuddy(gradientStyle_);
  layout->addWidget(styleLabel, 3, 0);
  layout->addWidget(gradientStyle_, 3, 1);
  auto* apply = new QPushButton(QStringLiteral("Set color &order"), box);
  apply->setObjectName(QStringLiteral("setOrder"));
  apply->setAutoDefault(false);
  connect(apply, &QPushButton::clicked, this, &ColoursDialog::applyGradient);
  layout->addWidget(apply, 3, 2, 1, 2);
  return box;
}

QWidget* ColoursDialog::buildLines() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  multicolour_ = new QCheckBox(QStringLiteral("&Multicolor line mode"), box);
  multicolour_->setObjectName(QStringLiteral("multicolour"));
  // Toggling multicolour enables or disables its length and variant controls and redraws the
  // preview.
  connect(multicolour_, &QCheckBox::toggled, this, [this] {
    updateMulticolour();
    schedulePreview();
  });
  layout->addWidget(multicolour_, 0, 0, 1, 2);
  lengthLabel_ = new QLabel(QStringLiteral("&Length"), box);
  length_ = new QScrollBar(Qt::Horizontal, box);
  length_->setObjectName(QStringLiteral("length"));
  // Positions 0 to 10 are converted to a piece length by pieceLengthAt when the settings are read.
  length_->setRange(0, 10);
  length_->setPageStep(1);
  length_->setFocusPolicy(Qt::StrongFocus);
  lengthLabel_->setBuddy(length_);
  connect(length_, &QScrollBar::valueChanged, this, [this] { schedulePreview(); });
  layout->addWidget(lengthLabel_, 1, 0);
  layout->addWidget(length_, 1, 1);
  variant_ = new QComboBox(box);
  variant_->setObjectName(QStringLiteral("variant"));
  variant_->addItems({"1 variant", "2 variant", "3 variant", "4 variant"});
  connect(variant_, &QComboBox::currentIndexChanged, this, [this] { schedulePreview(); });
  layout->addWidget(variant_, 2, 1);

  auto* rasterLabel = new QLabel(QStringLiteral("Mode &imposing of colors"), box);
  rasterMode_ = new QComboBox(box);
  rasterMode_->setObjectName(QStringLiteral("rasterMode"));
  // Entry i holds mode i+1. activate subtracts 1 and pendingSettings adds it back.
  for (int32_t i = 1; i <= 16; ++i) rasterMode_->addItem(QString::number(i));
  rasterLabel->setBuddy(rasterMode_);
  connect(rasterMode_, &QComboBox::currentIndexChanged, this, [this] { schedulePreview(); });
  layout->addWidget(rasterLabel, 3, 0);
  layout->addWidget(rasterMode_, 3, 1);

  auto* background = new QPushButton(QStringLiteral("Active window &background color"), box);
  background->setObjectName(QStringLiteral("background"));
  background->setAutoDefault(false);
  connect(background, &QPushButton::clicked, this, &ColoursDialog::chooseBackground);
  backgroundSwatch_ = swatchLabel(box);
  layout->addWidget(background, 4, 0);
  layout->addWidget(backgroundSwatch_, 4, 1);
  return box;
}

void ColoursDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activate();
}

// Runs on every show, so the dialog always starts from the current settings rather than from the
// last edits.
void ColoursDialog::activate() {
  // Loading the controls: the set's real size wins over a stale count.
  row_.replaced(colours_.size());
  setSwatch(backgroundSwatch_, settings_.backgroundColour);
  background_ = settings_.backgroundColour;
  (choices_.clickAddsColours != 0 ? addOption_ : removeOption_)->setChecked(true);
  (choices_.nextGradientEnd != 0 ? colour1Option_ : colour2Option_)->setChecked(true);
  {
    // Blocking signals keeps these loads from running their change handlers. The length only moves
    // when the stored length has a position; otherwise the bar keeps its last value.
    const QSignalBlocker blockLength(length_);
    if (auto position = pieceLengthPosition(settings_.colourPieceLength)) length_->setValue(*position);
  }
  {
    const QSignalBlocker blockMulticolour(multicolour_);
    multicolour_->setChecked(settings_.coloursAlongLine != 0);
  }
  updateMulticolour();
  // Out-of-range stored values land on the nearest entry. For example, raster mode 0 selects entry
  // 0, and 20 selects entry 15.
  rasterMode_->setCurrentIndex(std::clamp(settings_.rasterMode, 1, 16) - 1);
  gradientStyle_->setCurrentIndex(std::clamp(choices_.gradientStyle, 0, 5));
  variant_->setCurrentIndex(std::clamp(settings_.multicolourVariant, 0, 3));
  setSwatch(colour1Swatch_, gradientFirst_);
  setSwatch(colour2Swatch_, gradientSecond_);
  // setCount also resets the gradient range and rebuilds the row, which schedules the first
  // preview.
  setCount(row_.count);
}

void ColoursDialog::updateMulticolour() {
  const bool on = multicolour_->isChecked();
  length_->setEnabled(on);
  lengthLabel_->setEnabled(on);
  variant_->setEnabled(on);
}

// Brings the amount box, scrollbar and swatches in line with row_, then asks for a preview.
void ColoursDialog::rebuildRow() {
  amount_->setText(QString::number(row_.count));
  {
    // Blocked so that setting the range and value does not write back into row_.offset through the
    // valueChanged handler.
    const QSignalBlocker block(slider_);
    slider_->setMaximum(row_.scrollMaximum());
    slider_->setValue(row_.offset);
  }
  slider_->setVisible(row_.scrolls());
  swatchView_->update();
  schedulePreview();
}

// Any count change resets the gradient range to the whole set, 1 to count.
void ColoursDialog::setCount(int32_t count) {
  row_.count = count;
  settings_.colourCount = count;
  startBox_->setText(QStringLiteral("1"));
  endBox_->setText(QString::number(count));
  rebuildRow();
}

void ColoursDialog::generateSet(int32_t which) {
  switch (which) {
    // A single-colour set needs a picked colour. Cancelling leaves the set untouched.
    case 0: {
      const auto chosen = pick(lastPicked_);
      if (!chosen) return;
      colours_.makeSingle(*chosen);
      break;
    }
    case 1: colours_.makeEight(); break;
    case 2: colours_.makeSixteen(); break;
    case 3: colours_.makeThirtyFive(); break;
    // These pass one less than the caption's count, just as amountLeft passes amount - 1.
    case 4: colours_.makeRandom(63, random_); break;
    default: colours_.makeRandom(255, random_); break;
  }
  // row_ learns the new size before setCount rebuilds the row from it.
  row_.replaced(colours_.size());
  setCount(colours_.size());
}

void ColoursDialog::swatchPressed(int32_t swatch, Qt::MouseButton button) {
  const int32_t position = row_.indexOf(swatch);
  // Right clicks alternate between the gradient's start and end, writing the 1-based position. For
  // example, set index 4 writes "5". The swatch beside the matching option shows the colour.
  if (button == Qt::RightButton) {
    const Colour colour = colours_.colour(position);
    if (!nextRightIsEnd_) {
      startBox_->setText(QString::number(position + 1));
      gradientFirst_ = colour;
      setSwatch(colour1Swatch_, colour);
    } else {
      endBox_->setText(QString::number(position + 1));
      gradientSecond_ = colour;
      setSwatch(colour2Swatch_, colour);
    }
    nextRightIsEnd_ = !nextRightIsEnd_;
    showReadout(colour);
    return;
  }
  // Left clicks add or remove colours, depending on the radio buttons; other buttons are ignored.
  if (button != Qt::LeftButton) return;
  if (addOption_->isChecked()) {
    const auto chosen = pick(lastPicked_);
    if (!chosen) return;
    // The picked colour goes in at the clicked position, and row_ is told a colour was inserted.
    colours_.addOrRemove(*chosen, position, true);
    row_.inserted();
  } else {
    // The set never drops below one colour.
    if (colours_.size() <= 1) {
      messenger_.information("Last color cannot be deleted. Add some more colors, and then delete");
      return;
    }
    // The readout shows the colour being removed before it goes.
    showReadout(colours_.colour(position));
    colours_.addOrRemove(0, position, false);
    row_.removed();
  }
  setCount(colours_.size());
}

void ColoursDialog::applyGradient() {
  // Picking sets the endpoint chosen by the radio buttons. A cancelled pick still applies the
  // gradient, using the endpoints already held.
  if (const auto chosen = pick(lastPicked_)) {
    if (colour1Option_->isChecked()) {
      gradientFirst_ = *chosen;
      setSwatch(colour1Swatch_, *chosen);
    } else {
      gradientSecond_ = *chosen;
      setSwatch(colour2Swatch_, *chosen);
    }
  }
  // The range comes from the boxes' leading integers as 1-based positions.
  colours_.applyGradient(gradientFirst_, gradientSecond_, gradientStyle_->currentIndex(),
                         leadingInteger(startBox_->text().toStdString()),
                         leadingInteger(endBox_->text().toStdString()));
  // A range past the end grows the set.
  row_.count = colours_.size();
  settings_.colourCount = row_.count;
  rebuildRow();
}

void ColoursDialog::amountLeft(bool always) {
  // Tabbing through an untouched box must not throw away a hand-made set.
  if (!always && !amount_->isModified()) return;
  // For example, "12" makes a random set through makeRandom(11). A leading number of zero or less
  // just restores the current count in the box.
  const int32_t amount = leadingInteger(amount_->text().toStdString());
  if (amount <= 0) {
    amount_->setText(QString::number(row_.count));
    return;
  }
  colours_.makeRandom(amount - 1, random_);
  row_.replaced(colours_.size());
  setCount(colours_.size());
}

void ColoursDialog::chooseBackground() {
  // Nothing happens unless a ready callback is set and reports true.
  if (!backgroundTarget_.ready || !backgroundTarget_.ready()) return;
  const auto chosen = pick(background_);
  if (!chosen) return;
  background_ = *chosen;
  setSwatch(backgroundSwatch_, background_);
  // The background is applied straight away through the target when an apply callback is set. It
  // also reaches the settings on accept.
  if (backgroundTarget_.apply) backgroundTarget_.apply(background_);
  schedulePreview();
}

void ColoursDialog::showReadout(Colour colour) {
  readout_->setText(
      QStringLiteral("  R= %1  G= %2  B= %3").arg(redOf(colour)).arg(greenOf(colour)).arg(blueOf(colour)));
}

void ColoursDialog::setSwatch(QLabel* swatch, Colour colour) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, qColour(colour));
  swatch->setPalette(palette);
}

// Every colour question runs through here, so each successful pick becomes lastPicked_ and shows
// in the readout. Callers pass lastPicked_ so the next dialog opens on the previous choice.
std::optional<Colour> ColoursDialog::pick(Colour current) {
  const auto chosen = pickColour_(this, current);
  if (chosen) {
    lastPicked_ = *chosen;
    showReadout(*chosen);
  }
  return chosen;
}

void ColoursDialog::checkDigits(QLineEdit* box) {
  if (!isCountText(box->text().toStdString())) messenger_.information("Input only digits, Please");
}

bool ColoursDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the amount box applies the amount instead of closing the dialog.
  if (watched == amount_ && event->type() == QEvent::KeyPress) {
    // Returning true eats the key, so Enter never reaches the dialog's default button.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (amount_->isModified()) checkDigits(amount_);
      amountLeft(true);
      // Clearing the modified flag keeps the following focus-out from applying the same amount
      // again.
      amount_->setModified(false);
      return true;
    }
  }
  // On focus-out, the amount box only applies an amount when it was edited. The range boxes are
  // only checked for digits.
  if (event->type() == QEvent::FocusOut) {
    if (watched == amount_) {
      if (amount_->isModified()) checkDigits(amount_);
      amountLeft(false);
    } else if (watched == startBox_ || watched == endBox_) {
      checkDigits(static_cast<QLineEdit*>(watched));
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The dialog's choices on top of a copy of the settings. The preview and accept both use it, so
// the preview shows exactly what accept would store.
GenerationSettings ColoursDialog::pendingSettings() const {
  GenerationSettings pending = settings_;
  pending.colourPieceLength = pieceLengthAt(length_->value());
  pending.colourCount = row_.count;
  pending.rasterMode = rasterMode_->currentIndex() + 1;
  pending.backgroundColour = background_;
  pending.multicolourVariant = variant_->currentIndex();
  pending.coloursAlongLine = multicolour_->isChecked() ? 1 : 0;
  return pending;
}

void ColoursDialog::accept() {
  // Hides and sets the result directly instead of going through QDialog::accept.
  settings_ = pendingSettings();
  choices_.clickAddsColours = addOption_->isChecked() ? 1 : 0;
  // Stored as 1 when Color 1 is checked, which is the same rule activate reads back.
  choices_.nextGradientEnd = colour1Option_->isChecked() ? 1 : 0;
  choices_.gradientStyle = gradientStyle_->currentIndex();
  hide();
  setResult(QDialog::Accepted);
}

void ColoursDialog::reject() {
  hide();
  setResult(QDialog::Rejected);
}

// Changes arriving together give one preview, and at most one is drawn at a
// time: a change during a drawing asks for another when it ends.
void ColoursDialog::schedulePreview() {
  // A hidden dialog schedules nothing; activate asks again on the next show.
  if (!isVisible()) return;
  // A change during a render only marks another render as wanted; previewDone starts it.
  if (previewInFlight_) {
    previewWanted_ = true;
    return;
  }
  if (previewWanted_) return;  // a start is already queued
  previewWanted_ = true;
  // The zero-delay timer runs after the current event, so several changes in one handler lead to a
  // single start.
  QTimer::singleShot(0, this, &ColoursDialog::startPreview);
}

void ColoursDialog::startPreview() {
  if (previewInFlight_) return;
  previewWanted_ = false;
  previewInFlight_ = true;
  ColoursPreview* previewer = previewer_.get();
  // The settings and colours are captured by value, so edits during a render do not reach the
  // worker. Only the previewer is shared.
  previewWatcher_->setFuture(QtConcurrent::run([previewer, settings = pendingSettings(), colours = colours_] {
    // Nothing may leave the worker: a preview without memory is an empty one.
    try {
      return previewer->render(settings, colours);
    } catch (const std::bad_alloc&) {
      return RasterImage();
    }
  }));
}

void ColoursDialog::previewDone() {
  previewInFlight_ = false;
  // A render that ran out of memory returns an empty raster, which gives an empty preview.
  const RasterImage raster = previewWatcher_->result();
  // The raster's pixels are wrapped as 32-bit rows and then copied, so previewImage_ owns its data
  // after raster is gone.
  previewImage_ = QImage(reinterpret_cast<const uchar*>(raster.data()), raster.width(), raster.height(),
                         raster.width() * 4, QImage::Format_RGB32)
                      .copy();
  preview_->setPixmap(QPixmap::fromImage(previewImage_));
  // A change that arrived during the render starts the next one at once.
  if (previewWanted_) startPreview();
}

void ColoursDialog::waitForPreview() {
  // Each round waits for the worker and then processes events, so previewDone and any queued start
  // can run. The 1000-round bound stops the loop even if previews keep being requested.
  for (int i = 0; i < 1000 && (previewWanted_ || previewInFlight_); ++i) {
    previewWatcher_->waitForFinished();
    QCoreApplication::processEvents();
  }
}

}  // namespace zefrin
