/*
 * Builds one brush row of six lists in a two-row grid, with captions above and lists below. load
 * selects the slot's stored indices and skips any index out of range. store writes the current
 * choices back, reading colours from item data. setTextureFiles has to fill the texture list
 * before load, or a stored texture index cannot be selected. showLists hides lists while keeping
 * their room.
 */
#include "ui/generator/brush_row.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSizePolicy>

#include "shapes/named_colours.h"

namespace zefrin {

namespace {

// Used as each list's minimum contents length, so the list width does not follow its entries.
constexpr int kListLength = 7;  // characters a list shows

QComboBox* list(QWidget* parent, const QString& name, const std::vector<std::string>& texts) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& text : texts) box->addItem(QString::fromStdString(text));
  return box;
}

// Each entry has a 12-pixel swatch icon, the colour's name as text, and the colour's value as item
// data. store reads that value back.
QComboBox* colourList(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const NamedColour& colour : namedColours()) {
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgba(colour.value.value));
    box->addItem(QIcon(swatch), QString::fromUtf8(colour.name.data(), static_cast<qsizetype>(colour.name.size())),
                 QVariant::fromValue(colour.value.value));
  }
  return box;
}

// Positions out of range, such as -1 or texture index 3 on a two-file list, leave the current
// selection as it is.
void select(QComboBox* box, int32_t position) {
  if (position >= 0 && position < box->count()) box->setCurrentIndex(position);
}

}  // namespace

// namePrefix makes the object names unique, since one row exists for the border and one for the
// fill.
BrushRow::BrushRow(const QString& namePrefix, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  style_ = list(this, namePrefix + "Style", brushStyleNames());
  startColour_ = colourList(this, namePrefix + "StartColour");
  endColour_ = colourList(this, namePrefix + "EndColour");
  gradient_ = list(this, namePrefix + "Gradient", gradientStyleNames());
  hatch_ = list(this, namePrefix + "Hatch", hatchListTexts());
  texture_ = new QComboBox(this);
  texture_->setObjectName(namePrefix + "Texture");
  const char* captions[] = {"Pattern Style", "Start Color", "End Color", "Gradient Style", "Hatch Style", "Texture"};
  QComboBox* boxes[] = {style_, startColour_, endColour_, gradient_, hatch_, texture_};
  // Column order matches captions_ and the arrays in showLists; all three must change together.
  for (int column = 0; column < 6; ++column) {
    QComboBox* box = boxes[column];
    // As wide as a few words whatever the entries (texture files come and
    // go), so the row fits on a small screen.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kListLength);
    captions_[static_cast<size_t>(column)] = new QLabel(QString::fromLatin1(captions[column]), this);
    // A list out of use keeps its room: the row never shifts under the mouse.
    for (QWidget* part : {static_cast<QWidget*>(captions_[static_cast<size_t>(column)]), static_cast<QWidget*>(box)}) {
      QSizePolicy policy = part->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      part->setSizePolicy(policy);
    }
    grid->addWidget(captions_[static_cast<size_t>(column)], 0, column);
    grid->addWidget(box, 1, column);
  }
  // Column 6 holds nothing and takes all spare width.
  grid->setColumnStretch(6, 1);  // the lists keep together on the left
}

void BrushRow::setTextureFiles(const std::vector<std::string>& files) {
  // After clearing, the first added file becomes current. An empty file list leaves the current
  // index at -1.
  texture_->clear();
  for (const std::string& file : files) texture_->addItem(QString::fromStdString(file));
}

void BrushRow::load(const BrushSlot& slot) {
  select(style_, slot.brushType);
  select(startColour_, slot.startColourIndex);
  select(endColour_, slot.endColourIndex);
  select(gradient_, slot.gradientMode);
  select(hatch_, slot.hatchStyle);
  select(texture_, slot.textureIndex);
}

void BrushRow::store(BrushSlot& slot, const std::string& textureFolder) const {
  // Indices are stored as list positions, so they depend on the lists' entry order.
  slot.brushType = style_->currentIndex();
  slot.startColourIndex = startColour_->currentIndex();
  // Colours are read from item data, so the slot gets both the position and the value itself.
  slot.startColour = Argb{startColour_->currentData().toUInt()};
  slot.endColourIndex = endColour_->currentIndex();
  slot.endColour = Argb{endColour_->currentData().toUInt()};
  slot.hatchStyle = hatch_->currentIndex();
  slot.gradientMode = gradient_->currentIndex();
  // An empty texture folder leaves the slot's texture as it was.
  if (texture_->currentIndex() >= 0) {
    slot.textureIndex = texture_->currentIndex();
    // The folder and file name are joined with no separator added; for example, "tex/" and "a.bmp"
    // give "tex/a.bmp".
    slot.texture = textureFolder + texture_->currentText().toStdString();
  }
}

int32_t BrushRow::style() const { return style_->currentIndex(); }

void BrushRow::showLists(const BrushRowLists& lists) {
  // The style list and its caption are always shown. The other columns follow the flags, and
  // hidden ones keep their room.
  const bool shown[] = {true, lists.startColour, lists.endColour, lists.gradient, lists.hatch, lists.texture};
  QComboBox* boxes[] = {style_, startColour_, endColour_, gradient_, hatch_, texture_};
  for (size_t column = 0; column < 6; ++column) {
    boxes[column]->setVisible(shown[column]);
    captions_[column]->setVisible(shown[column]);
  }
}

}  // namespace zefrin
