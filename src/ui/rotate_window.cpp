/*
 * Builds the Rotate tool's controls and runs each picture operation on a held source picture. The
 * source arrives through setSource from the selection, a file or a plain colour, and
 * refreshPreview mirrors it into the thumbnail, the size labels and the width and height boxes.
 * Each GO button works out the result's size, then hands a function to transform, which checks
 * source, budget and re-entry, runs it on a copy of the source under the memory guard, and passes
 * any result to links_.openResult. Buttons carry a "group" property so button() can find them by
 * group title and caption.
 */
#include "ui/rotate_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/memory_guard.h"
#include "ui/generator/number_box.h"
#include "imaging/image_operation_descriptions.h"
#include "imaging/picture_transforms.h"

namespace zefrin {

namespace {

// The preview is squeezed to this size without keeping the aspect ratio.
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;

QPushButton* groupButton(const QString& group, const QString& caption) {
  auto* button = new QPushButton(caption);
  // The group property, together with the caption, is what RotateWindow::button matches on;
  // autoDefault is off so Return does not press a GO button.
  button->setProperty("group", group);
  button->setAutoDefault(false);
  return button;
}

// A scroll bar over the parameter's range with its value label and unit,
// kept up to date as it moves.
QScrollBar* labelledBar(QGridLayout* grid, int row, const QString& caption, const OperationParameter& parameter,
                        const QString& unit) {
  grid->addWidget(new QLabel(caption), row, 0);
  auto* bar = new QScrollBar(Qt::Horizontal);
  // The bar's range and start come from the parameter, and the label beside it shows the value
  // from the start and after every change.
  bar->setRange(parameter.lowest(), parameter.highest());
  bar->setValue(parameter.initialWhole());
  bar->setMinimumWidth(160);
  grid->addWidget(bar, row, 1);
  auto* value = new QLabel(QString::number(bar->value()));
  value->setMinimumWidth(30);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(value, row, 2);
  grid->addWidget(new QLabel(unit), row, 3);
  QObject::connect(bar, &QScrollBar::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
  return bar;
}

}  // namespace

RotateWindow::RotateWindow(QWidget* parent, RotateWindowLinks links) : QDialog(parent), links_(std::move(links)) {
  setObjectName(QStringLiteral("rotateWindow"));
  setWindowTitle(QStringLiteral("Rotate"));
  setModal(false);
  auto* layout = new QGridLayout(this);

  auto* incline = new QGroupBox(QStringLiteral("Incline"));
  auto* inclineGrid = new QGridLayout(incline);
  inclineH_ = labelledBar(inclineGrid, 0, QStringLiteral("Incline Horizontal"), kInclinePercent, QStringLiteral("%"));
  QPushButton* goH = groupButton(QStringLiteral("Incline Horizontal"), QStringLiteral("GO"));
  inclineGrid->addWidget(goH, 0, 4);
  inclineV_ = labelledBar(inclineGrid, 1, QStringLiteral("Incline Vertical"), kInclinePercent, QStringLiteral("%"));
  QPushButton* goV = groupButton(QStringLiteral("Incline Vertical"), QStringLiteral("GO"));
  inclineGrid->addWidget(goV, 1, 4);
  layout->addWidget(incline, 0, 0);

  auto* rotation = new QGroupBox(QStringLiteral("Rotation"));
  auto* rotationGrid = new QGridLayout(rotation);
  auto* quarterRow = new QHBoxLayout;
  // Each quarter button first moves the rotation bar to its angle, so the bar shows what was
  // applied, then rotates at once.
  for (const int degrees : {90, 180, 270}) {
    QPushButton* quarter = groupButton(QStringLiteral("Rotation"), QString::number(degrees));
    quarterRow->addWidget(quarter);
    connect(quarter, &QPushButton::clicked, this, [this, degrees] {
      rotation_->setValue(degrees);
      rotateBy(degrees);
    });
  }
  rotationGrid->addLayout(quarterRow, 0, 0, 1, 5);
  // The rotation bar has no caption; its GO button rotates by whatever the bar holds.
  rotation_ = labelledBar(rotationGrid, 1, QString(), kRotationDegrees, QStringLiteral("Degrees"));
  QPushButton* goRotate = groupButton(QStringLiteral("Rotation"), QStringLiteral("GO"));
  rotationGrid->addWidget(goRotate, 1, 4);
  layout->addWidget(rotation, 1, 0);

  auto* scale = new QGroupBox(QStringLiteral("Set width, height and orientation"));
  auto* scaleGrid = new QGridLayout(scale);
  scaleGrid->addWidget(new QLabel(QStringLiteral("Width")), 0, 0);
  width_ = new NumberBox(kScaleWidth.lowest(), kScaleWidth.highest());
  width_->setInteger(kScaleWidth.initialWhole());
  scaleGrid->addWidget(width_, 0, 1);
  scaleGrid->addWidget(new QLabel(QStringLiteral("Height")), 1, 0);
  height_ = new NumberBox(kScaleHeight.lowest(), kScaleHeight.highest());
  height_->setInteger(kScaleHeight.initialWhole());
  scaleGrid->addWidget(height_, 1, 1);
  auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"));
  auto* orientationLayout = new QVBoxLayout(orientationBox);
  orientation_ = new QButtonGroup(this);
  int id = 0;
  for (const char* caption : {"Initial", "Flip Horizontal", "Flip Vertical", "Flip Horizontal and Vertical"}) {
    auto* option = new QRadioButton(QString::fromLatin1(caption));
    orientation_->addButton(option, id++);
    orientationLayout->addWidget(option);
  }
  // Orientation ids follow the caption order, 0 to 3; option 3 starts checked.
  orientation_->button(3)->setChecked(true);
  scaleGrid->addWidget(orientationBox, 0, 2, 3, 1);
  QPushButton* goScale = groupButton(QStringLiteral("Set width, height and orientation"), QStringLiteral("GO"));
  scaleGrid->addWidget(goScale, 2, 0, 1, 2);
  layout->addWidget(scale, 2, 0);

  auto* original = new QGroupBox(QStringLiteral("Load original image"));
  auto* originalLayout = new QVBoxLayout(original);
  preview_ = new QLabel;
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
  preview_->setFrameShape(QFrame::Box);
  originalLayout->addWidget(preview_, 0, Qt::AlignHCenter);
  widthLabel_ = new QLabel(QStringLiteral("Width = "));
  heightLabel_ = new QLabel(QStringLiteral("Height = "));
  originalLayout->addWidget(widthLabel_);
  originalLayout->addWidget(heightLabel_);
  const QString sourceGroup = QStringLiteral("Load original image");
  QPushButton* fromFile = groupButton(sourceGroup, QStringLiteral("Load image from file"));
  QPushButton* fromSelection = groupButton(sourceGroup, QStringLiteral("Paste selection"));
  QPushButton* fromColour = groupButton(sourceGroup, QStringLiteral("Set Color"));
  originalLayout->addWidget(fromFile);
  originalLayout->addWidget(fromSelection);
  originalLayout->addWidget(fromColour);
  layout->addWidget(original, 0, 1, 3, 1);

  QPushButton* ok = groupButton(QString(), QStringLiteral("OK"));
  layout->addWidget(ok, 3, 1);

  connect(goH, &QPushButton::clicked, this, [this] { inclineHorizontally(); });
  connect(goV, &QPushButton::clicked, this, [this] { inclineVertically(); });
  connect(goRotate, &QPushButton::clicked, this, [this] { rotateBy(rotation_->value()); });
  connect(goScale, &QPushButton::clicked, this, [this] { scaleAndFlip(); });
  connect(fromFile, &QPushButton::clicked, this, [this] { loadFromFile(); });
  connect(fromSelection, &QPushButton::clicked, this, [this] { pasteSelection(); });
  connect(fromColour, &QPushButton::clicked, this, [this] { setColour(); });
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
}

QPushButton* RotateWindow::button(const QString& group, const QString& caption) const {
  // Searches all child buttons on each call; the first whose group and caption both match is
  // returned, and nullptr when none do.
  for (QPushButton* candidate : findChildren<QPushButton*>()) {
    if (candidate->property("group").toString() == group && candidate->text() == caption) return candidate;
  }
  return nullptr;
}

void RotateWindow::setSource(const RasterImage& source) {
  // Every new source also resets the width and height boxes to its size, through refreshPreview.
  source_ = source;
  refreshPreview();
}

void RotateWindow::refreshPreview() {
  if (!source_) return;
  const RasterImage& s = *source_;
  // Wraps the pixels without copying, reading rows of width*4 bytes as 32-bit RGB; the label keeps
  // only the scaled copy made next, so the wrapper can go when this function returns.
  const QImage wrapped(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(), s.width() * 4,
                       QImage::Format_RGB32);
  preview_->setPixmap(QPixmap::fromImage(
      wrapped.scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  widthLabel_->setText(QStringLiteral("Width = ") + QString::number(s.width()));
  heightLabel_->setText(QStringLiteral("Height = ") + QString::number(s.height()));
  width_->setInteger(s.width());
  height_->setInteger(s.height());
}

void RotateWindow::transform(int32_t x, int32_t y, int32_t width, int32_t height,
                             const std::function<RasterImage(const RasterImage&)>& make) {
  // busy_ stops a second transform from starting while a rotation lets events run; the window is
  // also disabled for that time.
  if (busy_) return;
  if (!source_) {
    links_.inform("Please select an Image to process.");
    return;
  }
  // The size is checked against the budget before any work, so a too-large result is refused with
  // a message.
  const std::string problem = transformSizeProblem({width, height}, links_.budget());
  if (!problem.empty()) {
    links_.inform(problem);
    return;
  }
  busy_ = true;
  setEnabled(false);
  std::optional<RasterImage> result;
  runWithinMemory("a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels", links_.inform,
                  [&] {
                    // The source may change while a rotation lets events run; work on this one.
                    const RasterImage source = *source_;
                    result = make(source);
                  });
  // The window is enabled again and busy_ cleared once runWithinMemory returns, whether or not
  // result was set.
  setEnabled(true);
  busy_ = false;
  // Opening the result is guarded on its own, naming the new picture if memory runs out there.
  if (result) runWithinMemory("the new picture", links_.inform, [&] { links_.openResult(*result, x, y); });
}

void RotateWindow::inclineHorizontally() {
  const int32_t percent = inclineH_->value();
  // Without a source a 1-by-1 size is passed; transform reports the missing source before looking
  // at the size.
  const TransformSize size =
      source_ ? inclineHorizontalSize({source_->width(), source_->height()}, percent) : TransformSize{1, 1};
  // The background and the percent are captured by reference; transform runs make before
  // returning, so they are still alive when it is called.
  const Pixel background = pixelFromColour(links_.background());
  // Windows from inclines open at (120, 120), rotations at (130, 130) and scaled copies at (100,
  // 100).
  transform(120, 120, size.width, size.height,
            [&](const RasterImage& s) { return inclineHorizontal(s, percent, background); });
}

void RotateWindow::inclineVertically() {
  const int32_t percent = inclineV_->value();
  const TransformSize size =
      source_ ? inclineVerticalSize({source_->width(), source_->height()}, percent) : TransformSize{1, 1};
  const Pixel background = pixelFromColour(links_.background());
  transform(120, 120, size.width, size.height,
            [&](const RasterImage& s) { return inclineVertical(s, percent, background); });
}

void RotateWindow::rotateBy(int32_t degrees) {
  const TransformSize size =
      source_ ? rotatedSize({source_->width(), source_->height()}, degrees) : TransformSize{1, 1};
  const Pixel background = pixelFromColour(links_.background());
  transform(130, 130, size.width, size.height,
            [&](const RasterImage& s) { return rotate(s, degrees, background, links_.letEventsRun); });
}

void RotateWindow::scaleAndFlip() {
  // The source is checked here too, before the box values are judged, so a missing source is
  // reported first.
  if (!source_) {
    links_.inform("Please select an Image to process.");
    return;
  }
  const int32_t width = width_->integer(), height = height_->integer();
  // A width or height of 0 or less is refused before transform's budget check.
  if (width <= 0 || height <= 0) {
    links_.inform(kBadSizeMessage);
    return;
  }
  // checkedId is -1 when no option is checked; max turns that into 0, the initial orientation.
  const auto orientation = static_cast<FlipOrientation>(std::max(0, orientation_->checkedId()));
  transform(100, 100, width, height,
            [&](const RasterImage& s) { return scaledAndFlipped(s, width, height, orientation); });
}

void RotateWindow::pasteSelection() {
  // selectedPixels reports its own refusals, so nullopt leaves the current source unchanged with
  // no message here.
  runWithinMemory("the selection", links_.inform, [this] {
    if (std::optional<RasterImage> selected = links_.selectedPixels()) setSource(*selected);
  });
}

void RotateWindow::loadFromFile() {
  const std::optional<std::string> path = links_.chooseFile(kRotateSourceFilter);
  if (!path) return;
  // Reading the file runs under the memory guard; a file that cannot be read keeps the old source.
  runWithinMemory("the picture " + *path, links_.inform, [&] {
    if (std::optional<RasterImage> loaded = links_.loadFile(*path)) setSource(*loaded);
  });
}

void RotateWindow::setColour() {
  const std::optional<Colour> chosen = links_.chooseColour(sourceColour_);
  if (!chosen) return;
  sourceColour_ = *chosen;
  // A plain colour becomes a 100 by 100 source filled with it, and the chosen colour is kept as
  // the next dialog's start.
  setSource(RasterImage(100, 100, pixelFromColour(sourceColour_)));
}

}  // namespace zefrin
