/*
 * Builds and runs the "Duplicate image" tool window: number boxes for the matrix, four arrangement
 * options, target options, size boxes and a texture picker all feed go(). go() checks the matrix
 * size, hides the window and, inside host_.withinMemory, either generates patterns in the
 * selection's cells or tiles the texture. Every radio toggle goes through updateEnabling, which
 * keeps each option group with one choice made and greys what does not apply to the chosen target.
 * Tiling resamples the texture to one cell, mirrors copies of it across a buffer as the chosen
 * arrangement says, then either stretches the result into the active image's selection or opens it
 * as a new picture. The host ToolWindows supplies the active image, messages, progress, clock and
 * undo.
 */
#include "ui/duplicate_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/image_window.h"
#include "ui/texture_picker.h"
#include "ui/tool_windows.h"
#include "generator/cell_generation.h"
#include "ui/generator/number_box.h"
#include "platform/seams/messenger.h"
#include "selection/shaped_fill.h"

namespace zefrin {

namespace {

// tileTexture shows this when the picker yields no raster; setDefaultMatrix shows the texture
// message when nothing is picked.
constexpr const char* kNoImageMessage = "Please select an Image to process.";
constexpr const char* kNoTextureMessage = "Please select an texture.";

// What each arrangement does, shown on its option.
constexpr const char* kArrangementTips[] = {"Every cell as it is", "Every second cell of a row mirrored left to right",
                                            "Every second row of cells mirrored top to bottom",
                                            "Both: cells and rows of cells mirrored"};

// A picture of an arrangement: a 2 x 2 matrix of "F"s, mirrored as it mirrors them.
QIcon arrangementIcon(int32_t configuration) {
  // Cells of 20 pixels make a 40 x 40 picture, the icon size the constructor sets on each option.
  constexpr int kCell = 20;
  QPixmap pixmap(2 * kCell, 2 * kCell);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  QFont font = painter.font();
  font.setPixelSize(kCell - 4);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QPen(Qt::gray, 1));
  // The minus one keeps the right and bottom edges of the 1-pixel frame inside the 40-pixel
  // pixmap.
  painter.drawRect(0, 0, 2 * kCell - 1, 2 * kCell - 1);
  painter.drawLine(kCell, 0, kCell, 2 * kCell);
  painter.drawLine(0, kCell, 2 * kCell, kCell);
  painter.setPen(Qt::black);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column) {
      // Configurations 2 and 4 mirror the right column, and 3 and 4 mirror the bottom row, so in
      // configuration 4 the bottom-right "F" is flipped both ways.
      const bool flipX = (configuration == 2 || configuration == 4) && column == 1;
      const bool flipY = (configuration == 3 || configuration == 4) && row == 1;
      painter.save();
      // Moving the origin to the cell's centre makes the negative scale mirror the letter in place
      // instead of across the pixmap's edge.
      painter.translate(column * kCell + kCell / 2.0, row * kCell + kCell / 2.0);
      painter.scale(flipX ? -1 : 1, flipY ? -1 : 1);
      painter.drawText(QRectF(-kCell / 2.0, -kCell / 2.0, kCell, kCell), Qt::AlignCenter, QStringLiteral("F"));
      painter.restore();
    }
  return QIcon(pixmap);
}

// The box is created with its range and parent, so it is deleted with the parent widget; the
// object name lets it be found by name.
NumberBox* numberBox(int32_t value, int32_t minimum, int32_t maximum, const char* name, QWidget* parent) {
  auto* box = new NumberBox(minimum, maximum, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setInteger(value);
  return box;
}

}  // namespace

// Lays out the widgets top to bottom: matrix, arrangements, targets, sizes, texture picker,
// buttons. Every widget has this dialog or one of its group boxes as parent.
DuplicateWindow::DuplicateWindow(ToolWindows& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("duplicateWindow"));
  setWindowTitle(QStringLiteral("Duplicate image"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Duplicate image"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);

  auto* matrix = new QGroupBox(QStringLiteral("Dimensions of texture matrix  "), this);
  auto* matrixLayout = new QHBoxLayout(matrix);
  // The matrix starts at 2 x 2, and each count can range from 1 to 1000.
  columns_ = numberBox(2, 1, 1000, "columns", matrix);
  rows_ = numberBox(2, 1, 1000, "rows", matrix);
  matrixLayout->addWidget(new QLabel(QStringLiteral("Columns"), matrix));
  matrixLayout->addWidget(columns_);
  matrixLayout->addWidget(new QLabel(QStringLiteral("Rows"), matrix));
  matrixLayout->addWidget(rows_);
  defaultButton_ = new QPushButton(QStringLiteral("Default"), matrix);
  defaultButton_->setObjectName(QStringLiteral("defaultMatrix"));
  connect(defaultButton_, &QPushButton::clicked, this, [this] { setDefaultMatrix(); });
  matrixLayout->addWidget(defaultButton_);
  layout->addWidget(matrix);

  auto* arrangement = new QGroupBox(QStringLiteral("Configuration"), this);
  auto* arrangementLayout = new QHBoxLayout(arrangement);
  auto* arrangementGroup = new QButtonGroup(arrangement);
  // Options are numbered 1 to 4 while the array is indexed 0 to 3; this gives the object names
  // "configuration1" to "configuration4".
  for (int32_t i = 0; i < 4; ++i) {
    configurations_[static_cast<size_t>(i)] = new QRadioButton(QString::number(i + 1), arrangement);
    configurations_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("configuration%1").arg(i + 1));
    configurations_[static_cast<size_t>(i)]->setToolTip(QString::fromUtf8(kArrangementTips[i]));
    configurations_[static_cast<size_t>(i)]->setIcon(arrangementIcon(i + 1));
    configurations_[static_cast<size_t>(i)]->setIconSize(QSize(40, 40));
    arrangementGroup->addButton(configurations_[static_cast<size_t>(i)]);
    arrangementLayout->addWidget(configurations_[static_cast<size_t>(i)]);
  }
  // Configuration 1 starts checked, so configuration() normally finds a checked option.
  configurations_[0]->setChecked(true);
  layout->addWidget(arrangement);

  auto* target = new QGroupBox(this);
  auto* targetLayout = new QGridLayout(target);
  // Three separate button groups make the target, the fill kind and the size kind each exclusive
  // on their own. Without them, all six radio buttons share one parent and Qt would let only one
  // of the six be checked.
  auto* targets = new QButtonGroup(target);
  fillSelection_ = new QRadioButton(QStringLiteral("Fill selection"), target);
  newImage_ = new QRadioButton(QStringLiteral("New image"), target);
  targets->addButton(fillSelection_);
  targets->addButton(newImage_);
  auto* fillKinds = new QButtonGroup(target);
  shaped_ = new QRadioButton(QStringLiteral("Shaped"), target);
  generate_ = new QRadioButton(QStringLiteral("Generate"), target);
  fillKinds->addButton(shaped_);
  fillKinds->addButton(generate_);
  auto* sizeKinds = new QButtonGroup(target);
  freeSizes_ = new QRadioButton(QStringLiteral("Free sizes"), target);
  fixedSizes_ = new QRadioButton(QStringLiteral("Fixed sizes"), target);
  sizeKinds->addButton(freeSizes_);
  sizeKinds->addButton(fixedSizes_);
  for (QRadioButton* option : {fillSelection_, newImage_, shaped_, generate_, freeSizes_, fixedSizes_}) {
    // Object names are the captions without spaces, e.g. "Fill selection" becomes "Fillselection".
    option->setObjectName(option->text().remove(QLatin1Char(' ')));
    // Switching a choice fires toggled on the button turned off and on the one turned on, so
    // updateEnabling runs twice per switch.
    connect(option, &QRadioButton::toggled, this, [this] { updateEnabling(); });
  }
  // clicked fires only for the user's own clicks, and each click on "Fill selection" resets the
  // fill kind to "Shaped", even if "Generate" was chosen before.
  connect(fillSelection_, &QRadioButton::clicked, this, [this] { chooseFillSelection(false); });
  targetLayout->addWidget(fillSelection_, 0, 0);
  targetLayout->addWidget(shaped_, 1, 0);
  targetLayout->addWidget(generate_, 2, 0);
  targetLayout->addWidget(newImage_, 0, 1);
  targetLayout->addWidget(freeSizes_, 1, 1);
  targetLayout->addWidget(fixedSizes_, 2, 1);
  layout->addWidget(target);

  auto* sizes = new QGroupBox(this);
  auto* sizesLayout = new QGridLayout(sizes);
  sizeCaption_ = new QLabel(QStringLiteral("Set sizes of new image."), sizes);
  widthLabel_ = new QLabel(QStringLiteral("Width"), sizes);
  heightLabel_ = new QLabel(QStringLiteral("Height"), sizes);
  // The new-image size starts at 468 x 60; it is read only when the layout uses fixed sizes.
  width_ = numberBox(468, 1, kDuplicateMaxWidth, "newWidth", sizes);
  height_ = numberBox(60, 1, kDuplicateMaxHeight, "newHeight", sizes);
  sizesLayout->addWidget(sizeCaption_, 0, 0, 1, 4);
  sizesLayout->addWidget(widthLabel_, 1, 0);
  sizesLayout->addWidget(width_, 1, 1);
  sizesLayout->addWidget(heightLabel_, 1, 2);
  sizesLayout->addWidget(height_, 1, 3);
  layout->addWidget(sizes);

  picker_ = new TexturePicker(host_, TexturePicker::ColourSize::HundredSquare, this);
  layout->addWidget(picker_);

  auto* buttons = new QHBoxLayout;
  auto* goButton = new QPushButton(QStringLiteral("GO"), this);
  goButton->setObjectName(QStringLiteral("go"));
  backButton_ = new QPushButton(QStringLiteral("Back"), this);
  backButton_->setObjectName(QStringLiteral("back"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(goButton, &QPushButton::clicked, this, [this] { go(); });
  // "Back" undoes the last step through the host and leaves the window open.
  connect(backButton_, &QPushButton::clicked, this, [this] { host_.undo(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  // Enter in a box must not close the window.
  goButton->setAutoDefault(false);
  backButton_->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addWidget(goButton);
  buttons->addWidget(backButton_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Starts on "New image" with "Free sizes".
  chooseNewImage(false);
}

// Configurations are numbered from 1; numbers outside 1..4 are ignored.
void DuplicateWindow::chooseConfiguration(int32_t configuration) {
  if (configuration >= 1 && configuration <= 4)
    configurations_[static_cast<size_t>(configuration - 1)]->setChecked(true);
}

// Returns the 1-based number of the checked option, or 1 if none is checked.
int32_t DuplicateWindow::configuration() const {
  for (size_t i = 0; i < configurations_.size(); ++i) {
    if (configurations_[i]->isChecked()) return static_cast<int32_t>(i + 1);
  }
  return 1;
}

void DuplicateWindow::chooseNewImage(bool fixedSize) {
  newImage_->setChecked(true);
  (fixedSize ? fixedSizes_ : freeSizes_)->setChecked(true);
  // Called explicitly because setChecked on a button that is already checked fires no toggled
  // signal, so updateEnabling would otherwise not run.
  updateEnabling();
}

void DuplicateWindow::chooseFillSelection(bool generate) {
  fillSelection_->setChecked(true);
  (generate ? generate_ : shaped_)->setChecked(true);
  updateEnabling();
}

// Keeps one fill kind chosen when "Fill selection" is on and one size kind chosen when "New image"
// is on, and enables only the controls of the chosen target.
void DuplicateWindow::updateEnabling() {
  const bool fill = fillSelection_->isChecked();
  // A fill chooses "Shaped" unless one of its kinds is chosen already.
  if (fill && !shaped_->isChecked() && !generate_->isChecked()) shaped_->setChecked(true);
  if (!fill && !freeSizes_->isChecked() && !fixedSizes_->isChecked()) freeSizes_->setChecked(true);
  shaped_->setEnabled(fill);
  generate_->setEnabled(fill);
  // "Back" undoes in the active image, so it is enabled only when filling that image's selection.
  backButton_->setEnabled(fill);
  // "Default" sizes the matrix from the selection, so it works only for a shaped fill.
  defaultButton_->setEnabled(fill && shaped_->isChecked());
  freeSizes_->setEnabled(!fill);
  fixedSizes_->setEnabled(!fill);
  // The size boxes apply only to a new image of fixed size.
  const bool sizesOn = !fill && fixedSizes_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{sizeCaption_, widthLabel_, heightLabel_, width_, height_}) {
    w->setEnabled(sizesOn);
  }
}

// With no active image this does nothing. Otherwise it asks cellsToCover how many texture-sized
// cells span the selection's width and height. A count that comes back empty leaves its box
// unchanged.
void DuplicateWindow::setDefaultMatrix() {
  ImageWindow* window = host_.activeImage();
  if (!window) return;
  if (!picker_->hasTexture()) {
    host_.messenger().information(kNoTextureMessage);
    return;
  }
  const SelectionArea area = window->document().selection();
  const auto columns = cellsToCover(area.width, picker_->texture()->width());
  const auto rows = cellsToCover(area.height, picker_->texture()->height());
  if (columns) columns_->setInteger(*columns);
  if (rows) rows_->setInteger(*rows);
}

void DuplicateWindow::go() {
  // A matrix that cannot be laid is refused before anything changes, and the
  // window stays open so it can be mended.
  const auto matrix = matrixSize(columns_->number(), rows_->number());
  // Returning before hide() keeps the window open with the wrong numbers still in the boxes.
  if (!matrix) {
    host_.messenger().information(kMatrixSizeMessage);
    return;
  }
  // The window is hidden before the work starts.
  hide();
  // What it fills is the active picture, which is as it was should memory run out.
  ImageWindow* filled = fillSelection_->isChecked() ? host_.activeImageQuietly() : nullptr;
  host_.withinMemory("the duplicates", filled, [&] {
    // "Generate" counts only together with "Fill selection". "Fill selection" alone tiles into the
    // selection, and everything else tiles into a new image.
    if (fillSelection_->isChecked() && generate_->isChecked()) {
      generateCells(*matrix);
    } else if (fillSelection_->isChecked()) {
      tileTexture(DuplicateTarget::FillSelection, *matrix);
    } else {
      tileTexture(fixedSizes_->isChecked() ? DuplicateTarget::NewImageFixedSize : DuplicateTarget::NewImageFreeSize,
                  *matrix);
    }
  });
}

void DuplicateWindow::tileTexture(DuplicateTarget target, MatrixSize matrix) {
  // The picker's texture as a pixel buffer; without a raster nothing is tiled.
  const PixelBuffer texture = picker_->buffer();
  if (!texture.hasRaster()) {
    host_.messenger().information(kNoImageMessage);
    return;
  }
  // tileLayout derives the cell size and the total size from the target, the matrix, the texture's
  // size and the width and height boxes. An empty result means a cell would be too small.
  const auto layout = tileLayout(target, matrix.columns, matrix.rows, texture.width(), texture.height(),
                                 width_->integer(), height_->integer());
  if (!layout) {
    host_.messenger().information(kCellTooSmallMessage);
    return;
  }
  ImageWindow* window = nullptr;
  // A selection fill with no active image returns without a message, after the layout checks have
  // passed.
  if (target == DuplicateTarget::FillSelection && !(window = host_.activeImage())) return;

  // resampled takes the height before the width.
  const std::unique_ptr<PixelBuffer> cell = texture.resampled(layout->cellHeight, layout->cellWidth);
  PixelBuffer tiled;
  // Running out of memory for either the cell or the tiled buffer ends the step with a message and
  // changes nothing.
  if (!cell || !tiled.create(layout->width, layout->height)) {
    host_.messenger().information("Not enough memory to tile the texture.");
    return;
  }
  // The 1-based configuration number is cast straight to TileMirroring, so the enum's values must
  // follow the same order, 1 to 4.
  tileMirrored(*cell, tiled, static_cast<TileMirroring>(configuration()), host_.progress(), host_.clock());
  RasterImage picture(layout->width, layout->height);
  tiled.paintOnto(picture);
  if (window) {
    // The tiled picture is stretched to the selection's size in the active image, and the host is
    // then told the picture changed.
    stretchIntoSelection(window->document(), host_.state(), host_.selectionKind(), picture);
    host_.pictureChanged(*window);
  } else {
    host_.openPicture(picture, 160, 130);
  }
}

void DuplicateWindow::generateCells(MatrixSize matrix) {
  ImageWindow* window = host_.activeImage();
  if (!window) return;
  // The selection frame is hidden before the cells are drawn.
  window->hideSelectionFrame();
  const CellGenerationResult result = generateInCells(host_.runLoop(), host_.state().settings, window->document(),
                                                      matrix, static_cast<TileMirroring>(configuration()));
  // The host is told of a change even when the result is "cell too small"; the message follows
  // afterwards.
  host_.pictureChanged(*window);
  if (result == CellGenerationResult::CellTooSmall) host_.messenger().information(kCellTooSmallMessage);
}

}  // namespace zefrin
