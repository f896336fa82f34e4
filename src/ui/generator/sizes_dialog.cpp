/*
 * Builds and runs the modeless sizes dialog: two pause lists and six number boxes on one grid. The
 * boxes are filled from the host whenever the program shows the dialog, and are written back to
 * the settings and the active image only when OK passes both size checks. Each pause list holds
 * its table's values in table order, so an item's position is the table index both when loading
 * and when storing. The two centre labels are recomputed whenever a selection size or offset
 * changes, and once more at the end of each load.
 */
#include "ui/generator/sizes_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "ui/generator/number_box.h"
#include "generator/sizes_choices.h"
#include "platform/seams/messenger.h"

namespace zefrin {

namespace {

// Upper bound of every size and offset box; the offset boxes run from its negative to it, so a
// selection may start to the left of or above the picture.
constexpr int32_t kLargestSide = 32767;

// One item per table entry, in table order, so the list index equals the array index used by
// pauseItemFor and accept; 'g' with 6 keeps up to six significant digits, e.g. 0.5 shows as "0.5",
// or "0,5" where the locale uses a comma.
template <size_t N>
QComboBox* timeList(const std::array<float, N>& items, const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  // Numbers in the user's own format, read back through the item's position.
  for (float item : items) box->addItem(QLocale().toString(static_cast<double>(item), 'g', 6));
  return box;
}

// A label in the parent's font, made bold, used for the two section titles.
QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

SizesDialog::SizesDialog(SizesDialogHost& host, Messenger& messenger, QWidget* parent)
    : QDialog(parent), host_(host), messenger_(messenger) {
  setObjectName(QStringLiteral("SizesDialog"));
  setWindowTitle(QStringLiteral("Sizes and arrangement"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  // The window takes its layout's size and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  int row = 0;
  grid->addWidget(heading(QStringLiteral("Time characteristics"), this), row++, 0, 1, 4);
  speed_ = timeList(kSegmentPauses, "speed", this);
  pause_ = timeList(kLinePauses, "pause", this);
  auto* speedLabel = new QLabel(QStringLiteral("&Speed of realization of a line"), this);
  speedLabel->setBuddy(speed_);
  auto* pauseLabel = new QLabel(QStringLiteral("&Duration of a pause between realization of lines"), this);
  pauseLabel->setBuddy(pause_);
  grid->addWidget(speedLabel, row, 0, 1, 3);
  grid->addWidget(speed_, row++, 3);
  grid->addWidget(pauseLabel, row, 0, 1, 3);
  grid->addWidget(pause_, row++, 3);
  grid->addWidget(heading(QStringLiteral("Sizes and arrangement."), this), row++, 0, 1, 4);

  // All six boxes share kLargestSide as their maximum; only the minimum differs: 1 for the
  // picture, 0 for the selection, -kLargestSide for the offsets.
  auto box = [this](const char* name, int32_t minimum) {
    auto* field = new NumberBox(minimum, kLargestSide, this);
    field->setObjectName(name);
    return field;
  };
  imageWidth_ = box("imageWidth", 1);
  imageHeight_ = box("imageHeight", 1);
  selectionWidth_ = box("selectionWidth", 0);
  selectionHeight_ = box("selectionHeight", 0);
  offsetX_ = box("offsetX", -kLargestSide);
  offsetY_ = box("offsetY", -kLargestSide);
  const std::pair<QString, NumberBox*> fields[] = {
      {QStringLiteral("Image &Width"), imageWidth_},         {QStringLiteral("Image &Height"), imageHeight_},
      {QStringLiteral("Selection W&idth"), selectionWidth_}, {QStringLiteral("Selection H&eight"), selectionHeight_},
      {QStringLiteral("Selection Offset &X"), offsetX_},     {QStringLiteral("Selection Offset &Y"), offsetY_},
  };
  // Two label-and-box pairs per grid row: entry i goes to row row + i / 2, columns 0 and 1 for
  // even i and 2 and 3 for odd i; e.g. entry 3, the selection height, lands on the second of the
  // three rows in columns 2 and 3.
  for (size_t i = 0; i < 6; ++i) {
    auto* label = new QLabel(fields[i].first, this);
    label->setBuddy(fields[i].second);
    const int column = static_cast<int>(i % 2) * 2;
    grid->addWidget(label, row + static_cast<int>(i / 2), column);
    grid->addWidget(fields[i].second, row + static_cast<int>(i / 2), column + 1);
  }
  row += 3;
  centreX_ = new QLabel(this);
  centreX_->setObjectName(QStringLiteral("centreX"));
  centreY_ = new QLabel(this);
  centreY_->setObjectName(QStringLiteral("centreY"));
  grid->addWidget(centreX_, row, 0, 1, 2);
  grid->addWidget(centreY_, row, 2, 1, 2);
  // The picture size does not enter the centres, so only these four boxes are watched.
  for (NumberBox* field : {selectionWidth_, selectionHeight_, offsetX_, offsetY_}) {
    field->whenChanged([this] { updateCentres(); });
  }

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &SizesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SizesDialog::reject);
  layout->addWidget(buttons);
}

void SizesDialog::showEvent(QShowEvent* event) {
  // Only shows that the program asks for reload the values; a spontaneous show coming from the
  // window system keeps whatever the user had typed.
  if (!event->spontaneous()) {
    host_.hideSelectionFrame();
    load();
  }
  QDialog::showEvent(event);
}

void SizesDialog::load() {
  const GenerationSettings& settings = host_.settings();
  // A stored pause that matches no item leaves that list's current item as it was.
  if (const auto item = pauseItemFor(kSegmentPauses, settings.segmentPauseSeconds)) speed_->setCurrentIndex(*item);
  if (const auto item = pauseItemFor(kLinePauses, settings.linePauseSeconds)) pause_->setCurrentIndex(*item);
  // With an image open, its real size and selection take precedence over the stored settings;
  // otherwise the values last stored by OK are shown.
  if (host_.hasImage()) {
    const SizesDialogHost::ImageArea area = host_.activeImageArea();
    imageWidth_->setInteger(area.width);
    imageHeight_->setInteger(area.height);
    offsetX_->setInteger(area.selection.left);
    offsetY_->setInteger(area.selection.top);
    selectionWidth_->setInteger(area.selection.width);
    selectionHeight_->setInteger(area.selection.height);
  } else {
    imageWidth_->setInteger(settings.imageWidth);
    imageHeight_->setInteger(settings.imageHeight);
    offsetX_->setInteger(settings.patternLeft);
    offsetY_->setInteger(settings.patternTop);
    selectionWidth_->setInteger(settings.patternWidth);
    selectionHeight_->setInteger(settings.patternHeight);
  }
  updateCentres();
}

void SizesDialog::updateCentres() {
  // The boxes' text is passed rather than their integers, with the locale's decimal separator
  // turned into a dot, so "2,5" reaches selectionCentre as "2.5".
  const auto text = [](NumberBox* box) { return box->text().replace(QLocale().decimalPoint(), ".").toStdString(); };
  centreX_->setText(QStringLiteral("Selection centre X = ") +
                    QString::number(selectionCentre(text(offsetX_), text(selectionWidth_))));
  centreY_->setText(QStringLiteral("Selection centre Y = ") +
                    QString::number(selectionCentre(text(offsetY_), text(selectionHeight_))));
}

void SizesDialog::refuse(const std::string& problem, NumberBox* wrong) {
  messenger_.information(problem);
  wrong->setFocus();
  wrong->selectAll();
}

void SizesDialog::accept() {
  const int32_t width = imageWidth_->integer();
  const int32_t height = imageHeight_->integer();
  if (const auto problem = imageSizeProblem(width, height, host_.pictureBudget())) {
    // The box to correct: the height when only it is out of range on its own.
    const bool heightWrong =
        (height < 1 || height > MemoryBudget::kMaxSide) && width >= 1 && width <= MemoryBudget::kMaxSide;
    // For example, width 800 with height 0 focuses the height, while width 0 with any height, or
    // an in-range pair that exceeds the budget, focuses the width.
    refuse(*problem, heightWrong ? imageHeight_ : imageWidth_);
    return;
  }
  const int32_t selectedWidth = selectionWidth_->integer();
  const int32_t selectedHeight = selectionHeight_->integer();
  if (const auto problem = selectionSizeProblem(selectedWidth, selectedHeight)) {
    // The width box is chosen when the width is below one, otherwise the height; a 0 x 0 selection
    // therefore focuses the width.
    refuse(*problem, selectedWidth < 1 ? selectionWidth_ : selectionHeight_);
    return;
  }
  // Nothing is stored until both checks pass, so a refused OK leaves the settings untouched.
  GenerationSettings& settings = host_.settings();
  settings.imageWidth = width;
  settings.imageHeight = height;
  settings.patternWidth = selectedWidth;
  settings.patternHeight = selectedHeight;
  settings.patternLeft = offsetX_->integer();
  settings.patternTop = offsetY_->integer();
  // A list with no current item (index -1) leaves the stored pause unchanged.
  if (speed_->currentIndex() >= 0) settings.segmentPauseSeconds = kSegmentPauses[static_cast<size_t>(speed_->currentIndex())];
  if (pause_->currentIndex() >= 0) settings.linePauseSeconds = kLinePauses[static_cast<size_t>(pause_->currentIndex())];
  if (host_.hasImage()) {
    host_.applyToImage(offsetX_->number(), offsetY_->number(), selectionWidth_->number(), selectionHeight_->number(),
                       width, height);
  }
  // Unlike QDialog::done, this neither emits accepted or finished nor ends a local event loop; the
  // dialog is only hidden and kept with its result for the next showing.
  hide();
  setResult(QDialog::Accepted);
}

void SizesDialog::reject() {
  hide();
  setResult(QDialog::Rejected);
}

}  // namespace zefrin
