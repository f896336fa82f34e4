/*
 * A non-modal dialog edits the border, fill mode, pattern and multi-outline settings held by a
 * PatternDialogHost, with a picture beside them drawn from the values on screen. Each show from
 * the program reloads every control from the host's settings and brushes, and applyLayout then
 * asks patternDialogLayout which controls to enable or show and which panel of the stack to raise.
 * Changes in combo boxes, checks, radio buttons, number boxes and the width scroll bar restart one
 * single-shot timer, whose timeout redraws the picture. storeInto is the one path from controls to
 * settings: OK runs it on the host's own settings and brushes, the preview on copies. The loading_
 * flag keeps the changes load makes from scheduling previews.
 */
#include "ui/generator/pattern_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/generator/brush_row.h"
#include "ui/generator/number_box.h"
#include "generator/patterns.h"

namespace zefrin {

namespace {

// The maximum of every number box made here, and the negated minimum of the two pattern parameter
// boxes.
constexpr int32_t kLargestBox = 1000000;

QColor qColour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

int textWidth(const QLabel& label, std::string_view text) {
  // A pixel on each side more than the text: the label's own hint may round up.
  return label.fontMetrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) +
         2 * label.margin() + 2;
}

// The layout keeps a hidden control's room, so hiding it never shifts its neighbours.
void keepRoomWhenHidden(QWidget& control) {
  QSizePolicy policy = control.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  control.setSizePolicy(policy);
}

// The default picker: a cancelled colour dialog gives an invalid QColor, so no colour is returned
// and the caller keeps its value.
std::optional<Colour> askColour(QWidget* owner, Colour current) {
  const QColor chosen = QColorDialog::getColor(qColour(current), owner);
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

QCheckBox* check(const QString& caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// Every number box shares the same maximum; only the minimum differs per box.
NumberBox* numberBox(const char* name, int32_t minimum, QWidget* parent) {
  auto* box = new NumberBox(minimum, kLargestBox, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

PatternDialog::PatternDialog(PatternDialogHost& host, QWidget* parent)
    : QDialog(parent), host_(host), pickColour_(askColour) {
  setObjectName(QStringLiteral("PatternDialog"));
  setWindowTitle(QStringLiteral("Pattern"));
  // Non-modal: accept and reject only hide it, so the same object is shown again and reloads on
  // each showing.
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  // One size whatever is shown: the panels take turns in a stack as large as
  // the largest, and controls out of use keep their room, so nothing moves
  // under the mouse when the mode changes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(buildBorderArea());
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildModeArea());
  automaticPanel_ = buildAutomaticPanel();
  multiOutlinePanel_ = buildMultiOutlinePanel();
  complexPanel_ = new QWidget(this);
  auto* complexLayout = new QVBoxLayout(complexPanel_);
  fillRow_ = new BrushRow(QStringLiteral("fill"), complexPanel_);
  complexLayout->addWidget(fillRow_);
  complexLayout->addStretch();
  // The fill row's lists follow its style as the border row's do.
  connect(fillRow_->styleList(), &QComboBox::currentIndexChanged, this, [this] { applyLayout(); });
  panels_ = new QStackedWidget(this);
  // The stack is sized to its largest panel; applyLayout raises panels by widget, not by index.
  for (QWidget* panel : {automaticPanel_, multiOutlinePanel_, complexPanel_}) panels_->addWidget(panel);
  left->addWidget(panels_);
  middle->addLayout(left, 1);

  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("preview"));
  // Fixed at the preview's own width and height, so the rendered picture fills it.
  preview_->setFixedSize(PatternPreview::kWidth, PatternPreview::kHeight);
  preview_->setFrameShape(QFrame::Box);
  preview_->setToolTip(QStringLiteral("The picture these values draw"));
  auto* previewColumn = new QVBoxLayout;
  previewColumn->addWidget(preview_);
  previewColumn->addStretch();
  middle->addLayout(previewColumn);
  layout->addLayout(middle);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &PatternDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PatternDialog::reject);
  layout->addWidget(buttons);

  // Changes arrive in bursts while the user types or holds a spin button:
  // the preview follows the last of them, one regeneration at a time.
  previewTimer_ = new QTimer(this);
  previewTimer_->setSingleShot(true);
  // start() restarts a running countdown, so edits less than 60 ms apart draw a single preview,
  // after the last of them.
  previewTimer_->setInterval(60);
  connect(previewTimer_, &QTimer::timeout, this, [this] { refreshPreview(); });
  previewer_.setCollaborators(&previewCollaborators_);

  // Wired after every builder has run, so the recursive findChildren reaches the controls of all
  // three panels and both brush rows; a control created later would not be wired.
  for (auto* box : findChildren<QComboBox*>()) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { changed(); });
  }
  for (auto* box : findChildren<QAbstractButton*>()) {
    // Only checks and radio buttons: plain push buttons act through setSwatch or the number boxes
    // they fill, which signal changes themselves.
    if (qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box)) {
      connect(box, &QAbstractButton::toggled, this, [this] { changed(); });
    }
  }
  // NumberBox reports every text change, typed or stepped.
  for (auto* box : findChildren<NumberBox*>()) box->whenChanged([this] { changed(); });

  // Tab goes row by row as the controls are shown.
  std::vector<QWidget*> order{border_, borderWidth_, simpleMode_, complexBorderMode_};
  order.insert(order.end(), swatches_.begin(), swatches_.end());
  order.push_back(allSides_);
  order.insert(order.end(), includingSides_.begin(), includingSides_.end());
  order.insert(order.end(),
               {borderRow_->styleList(), borderRow_->startColourList(), borderRow_->endColourList(),
                borderRow_->gradientList(), borderRow_->hatchList(), borderRow_->textureList(), fill_, lineWidth_});
  order.insert(order.end(), modes_.begin(), modes_.end());
  // Each control is chained to the next, giving the Tab order from the border row down to the mode
  // buttons.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // These are the controls applyLayout or patternChosen hides, so their room is kept for the fixed
  // dialog size.
  for (QWidget* control :
       std::initializer_list<QWidget*>{sides_, borderRow_, firstLabel_, first_, secondLabel_, second_}) {
    keepRoomWhenHidden(*control);
  }
  // The scroll bar is neither combo box, button nor number box, so it is wired on its own.
  connect(multilineWidth_, &QScrollBar::valueChanged, this, [this] { changed(); });
}

PatternDialog::~PatternDialog() = default;

QWidget* PatternDialog::buildBorderArea() {
  auto* area = new QGroupBox(this);
  auto* grid = new QGridLayout(area);
  border_ = check(QStringLiteral("&Border"), "border", area);
  grid->addWidget(border_, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Draw Width"), area), 0, 1);
  borderWidth_ = numberBox("borderWidth", 1, area);
  // A default only: load() writes the stored width on each showing.
  borderWidth_->setInteger(100);
  grid->addWidget(borderWidth_, 0, 2);
  simpleMode_ = new QRadioButton(QStringLiteral("&Simple mode"), area);
  simpleMode_->setObjectName(QStringLiteral("simpleMode"));
  complexBorderMode_ = new QRadioButton(QStringLiteral("Comp&lex mode"), area);
  complexBorderMode_->setObjectName(QStringLiteral("complexBorderMode"));
  grid->addWidget(simpleMode_, 0, 3);
  grid->addWidget(complexBorderMode_, 0, 4);

  sides_ = new QWidget(area);
  auto* sidesGrid = new QGridLayout(sides_);
  sidesGrid->setContentsMargins(0, 0, 0, 0);
  sidesHeading_ = new QLabel(QStringLiteral("Left      Right    Up   Down"), sides_);
  sidesHint_ = new QLabel(QStringLiteral("To set color for every side click corresponded label"), sides_);
  sidesGrid->addWidget(sidesHeading_, 0, 0, 1, 4);
  const char* sideNames[] = {"leftColour", "rightColour", "upColour", "downColour"};
  const char* includeNames[] = {"includeLeft", "includeRight", "includeUp", "includeDown"};
  auto* including = new QLabel(QStringLiteral("Including sides"), sides_);
  // Side indices 0 to 3 are left, right, up, down, matching sideColours_ and the settings fields
  // in load and storeInto.
  for (int side = 0; side < 4; ++side) {
    swatches_[side] = new QPushButton(sides_);
    swatches_[side]->setObjectName(sideNames[side]);
    swatches_[side]->setFixedSize(36, 20);
    // The side is captured by value, so each swatch opens the picker for its own side.
    connect(swatches_[side], &QPushButton::clicked, this, [this, side] { pickSide(side); });
    sidesGrid->addWidget(swatches_[side], 1, side);
    includingSides_[side] = check(QString(), includeNames[side], sides_);
    sidesGrid->addWidget(includingSides_[side], 2, side);
  }
  sidesGrid->addWidget(sidesHint_, 1, 4);
  sidesGrid->addWidget(including, 2, 4);
  allSides_ = new QPushButton(QStringLiteral("Color of &all sides."), sides_);
  allSides_->setObjectName(QStringLiteral("allSides"));
  connect(allSides_, &QPushButton::clicked, this, [this] { pickAllSides(); });
  sidesGrid->addWidget(allSides_, 1, 5);
  grid->addWidget(sides_, 1, 0, 1, 6);

  borderRow_ = new BrushRow(QStringLiteral("border"), area);
  grid->addWidget(borderRow_, 2, 0, 1, 6);

  // clicked, unlike toggled, fires only on user action, so load's setChecked calls cause no
  // relayout before its single one at the end.
  connect(border_, &QCheckBox::clicked, this, [this] { applyLayout(); });
  for (QRadioButton* kind : {simpleMode_, complexBorderMode_}) {
    connect(kind, &QRadioButton::clicked, this, [this] {
      // Switching between simple and complex border turns every side back on before the relayout.
      for (QCheckBox* side : includingSides_) side->setChecked(true);
      applyLayout();
    });
  }
  connect(borderRow_->styleList(), &QComboBox::currentIndexChanged, this, [this] { applyLayout(); });
  return area;
}

QWidget* PatternDialog::buildModeArea() {
  auto* area = new QGroupBox(this);
  auto* grid = new QGridLayout(area);
  fill_ = check(QStringLiteral("&Fill"), "fill", area);
  grid->addWidget(fill_, 0, 0);
  const QString captions[] = {QStringLiteral("A&utomatic mode"), QStringLiteral("&MultiOutline"),
                              QStringLiteral("Ma&nual mode"), QStringLiteral("Complex m&ode")};
  const char* names[] = {"automaticMode", "multiOutlineMode", "manualMode", "complexMode"};
  auto* group = new QButtonGroup(area);
  for (int i = 0; i < 4; ++i) {
    modes_[i] = new QRadioButton(captions[i], area);
    modes_[i]->setObjectName(names[i]);
    // The button ids 0 to 3 follow the GenerationMode order; mode() and load() rely on index and
    // enum matching.
    group->addButton(modes_[i], i);
    grid->addWidget(modes_[i], 1 + i / 2, i % 2);
    const auto shown = static_cast<GenerationMode>(i);
    // The host is told whether the chosen mode is Automatic or MultiOutline before the layout
    // changes.
    const bool closesManual = shown == GenerationMode::Automatic || shown == GenerationMode::MultiOutline;
    connect(modes_[i], &QRadioButton::clicked, this, [this, closesManual] {
      host_.modeChosen(closesManual);
      applyLayout();
    });
  }
  grid->addWidget(new QLabel(QStringLiteral("Draw Width"), area), 0, 2);
  lineWidth_ = numberBox("lineWidth", 1, area);
  lineWidth_->setInteger(100);
  grid->addWidget(lineWidth_, 0, 3);
  connect(fill_, &QCheckBox::clicked, this, [this] { applyLayout(); });
  lineWidth_->whenChanged([this] {
    // Guarded because load's setInteger would otherwise relayout halfway through loading.
    if (!loading_) applyLayout();
  });
  return area;
}

QWidget* PatternDialog::buildAutomaticPanel() {
  auto* panel = new QGroupBox(this);
  auto* grid = new QGridLayout(panel);
  patternLabel_ = new QLabel(QStringLiteral("Fill style   "), panel);
  pattern_ = new QComboBox(panel);
  pattern_->setObjectName(QStringLiteral("pattern"));
  // The item index is the pattern number stored in settings.pattern.
  for (std::string_view name : patternNames()) {
    pattern_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  patternLabel_->setBuddy(pattern_);
  grid->addWidget(patternLabel_, 0, 0);
  grid->addWidget(pattern_, 0, 1);
  penStyleLabel_ = new QLabel(QStringLiteral("Line style             (if draw width=1)"), panel);
  penStyle_ = new QComboBox(panel);
  penStyle_->setObjectName(QStringLiteral("penStyle"));
  // Pen styles 0 to 6; load clamps stored values into this range.
  for (int i = 0; i <= 6; ++i) penStyle_->addItem(QString::number(i));
  grid->addWidget(penStyleLabel_, 1, 0);
  grid->addWidget(penStyle_, 1, 1);

  grid->addWidget(new QLabel(QStringLiteral("Vertical density"), panel), 2, 0);
  // Minimum 2, the same floor storeInto applies to the column count.
  columnCountBox_ = numberBox("verticalDensity", 2, panel);
  grid->addWidget(columnCountBox_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Horizontal density"), panel), 3, 0);
  rowCountBox_ = numberBox("horizontalDensity", 0, panel);
  grid->addWidget(rowCountBox_, 3, 1);
  densityByColours_ = new QPushButton(QStringLiteral("Set"), panel);
  densityByColours_->setObjectName(QStringLiteral("densityByColours"));
  grid->addWidget(densityByColours_, 4, 0);
  grid->addWidget(
      new QLabel(QStringLiteral("Set Vertical or Horizontal density accordance with number of colors. "), panel), 4, 1);
  densityBySelection_ = new QPushButton(QStringLiteral("Set"), panel);
  densityBySelection_->setObjectName(QStringLiteral("densityBySelection"));
  densityBySelectionText_ =
      new QLabel(QStringLiteral("Set vertical and horizontal density equal selection dimensions"), panel);
  grid->addWidget(densityBySelection_, 5, 0);
  grid->addWidget(densityBySelectionText_, 5, 1);

  firstLabel_ = new QLabel(QStringLiteral("Parametr1"), panel);
  first_ = numberBox("parameter1", -kLargestBox, panel);
  secondLabel_ = new QLabel(QStringLiteral("Parametr2"), panel);
  second_ = numberBox("parameter2", -kLargestBox, panel);
  // The labels change with the pattern: each is as wide as its longest text.
  int firstWidth = 0, secondWidth = 0;
  // Both widths are taken over all patterns once, so choosing another pattern never resizes the
  // labels.
  for (int pattern = 0; pattern < pattern_->count(); ++pattern) {
    const PatternParameters parameters = patternParameters(pattern, 2);
    firstWidth = std::max(firstWidth, textWidth(*firstLabel_, parameters.first.label));
    secondWidth = std::max(secondWidth, textWidth(*secondLabel_, parameters.second.label));
  }
  firstLabel_->setMinimumWidth(firstWidth);
  secondLabel_->setMinimumWidth(secondWidth);
  grid->addWidget(firstLabel_, 6, 0);
  grid->addWidget(first_, 6, 1);
  grid->addWidget(secondLabel_, 7, 0);
  grid->addWidget(second_, 7, 1);
  // The rows stay together at the top left of the stack.
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(2, 1);

  connect(pattern_, &QComboBox::currentIndexChanged, this, [this](int pattern) { patternChosen(pattern); });
  connect(densityByColours_, &QPushButton::clicked, this, [this] {
    // These go into the settings at once, before OK.
    GenerationSettings& settings = host_.settings();
    GenerationSettings chosen = settings;
    chosen.pattern = pattern_->currentIndex();
    // These values skip OK: when setDensityByColours succeeds the host's counts change at once;
    // either way the boxes are refilled from the stored counts, replacing anything typed.
    if (setDensityByColours(chosen)) {
      settings.columnCount = chosen.columnCount;
      settings.rowCount = chosen.rowCount;
    }
    columnCountBox_->setInteger(settings.columnCount);
    rowCountBox_->setInteger(settings.rowCount);
  });
  connect(densityBySelection_, &QPushButton::clicked, this, [this] {
    // With no active selection the boxes keep their values.
    if (const auto selection = host_.activeSelection()) {
      columnCountBox_->setInteger(selection->width);
      rowCountBox_->setInteger(selection->height);
    }
  });
  return panel;
}

QWidget* PatternDialog::buildMultiOutlinePanel() {
  auto* panel = new QGroupBox(this);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(new QLabel(QStringLiteral("Amount of lines"), panel), 0, 0);
  lineCount_ = numberBox("lineCount", 1, panel);
  grid->addWidget(lineCount_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Width of multiline "), panel), 1, 0);
  multilineWidth_ = new QScrollBar(Qt::Horizontal, panel);
  multilineWidth_->setObjectName(QStringLiteral("multilineWidth"));
  multilineWidth_->setRange(0, 100);
  grid->addWidget(multilineWidth_, 1, 1);
  proportion_ = check(QStringLiteral("Outline &proportion"), "proportion", panel);
  direction_ = check(QStringLiteral("&Direction"), "direction", panel);
  colourPanel_ = check(QStringLiteral("&Color panel using"), "colourPanel", panel);
  grid->addWidget(proportion_, 2, 0);
  grid->addWidget(direction_, 3, 0);
  grid->addWidget(colourPanel_, 4, 0);
  linesByColours_ = new QPushButton(QStringLiteral("Set"), panel);
  linesByColours_->setObjectName(QStringLiteral("linesByColours"));
  grid->addWidget(linesByColours_, 5, 0);
  grid->addWidget(new QLabel(QStringLiteral("Set amount of lines accordance with number of colors. "), panel), 5, 1);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(2, 1);
  connect(colourPanel_, &QCheckBox::clicked, this, [this] { applyLayout(); });
  connect(linesByColours_, &QPushButton::clicked, this, [this] {
    // The line count becomes the number of colours, and both density boxes are reset to the stored
    // counts, discarding typed ones.
    lineCount_->setInteger(host_.colours().size());
    columnCountBox_->setInteger(host_.settings().columnCount);
    rowCountBox_->setInteger(host_.settings().rowCount);
  });
  return panel;
}

void PatternDialog::showEvent(QShowEvent* event) {
  // Each opening starts from the stored settings, so values typed and
  // cancelled before are gone.
  if (!event->spontaneous()) {
    host_.hideSelectionFrame();
    load();
  }
  QDialog::showEvent(event);
}

void PatternDialog::load() {
  const GenerationSettings& settings = host_.settings();
  const ComplexBrushes& brushes = host_.brushes();
  loading_ = true;
  // The pattern first: its change puts defaults into the parameter boxes,
  // which the stored values then overwrite.
  pattern_->setCurrentIndex(-1);
  // The -1 first makes this a change even when the stored index is already shown, so patternChosen
  // always runs; patternChosen returns at once on -1. A stored pattern of 99 with 20 patterns
  // shows pattern 19.
  pattern_->setCurrentIndex(std::clamp(settings.pattern, 0, pattern_->count() - 1));
  border_->setChecked(settings.borderChecked != 0);
  borderWidth_->setInteger(settings.typedBorderWidth);
  (settings.simpleBorder != 0 ? simpleMode_ : complexBorderMode_)->setChecked(true);
  setSwatch(0, settings.leftSideColour);
  setSwatch(1, settings.rightSideColour);
  setSwatch(2, settings.topSideColour);
  setSwatch(3, settings.bottomSideColour);
  const int32_t sides[] = {settings.drawLeftSide, settings.drawRightSide, settings.drawTopSide, settings.drawBottomSide};
  for (int side = 0; side < 4; ++side) includingSides_[side]->setChecked(sides[side] != 0);

  fill_->setChecked(settings.drawLines != 0);
  // Stored modes outside 0 to 3 are clamped to the nearest button.
  modes_[static_cast<size_t>(std::clamp(static_cast<int32_t>(settings.mode), 0, 3))]->setChecked(true);
  lineWidth_->setInteger(settings.lineWidth);
  penStyle_->setCurrentIndex(std::clamp(settings.penStyle, 0, 6));
  columnCountBox_->setInteger(settings.columnCount);
  rowCountBox_->setInteger(settings.rowCount);
  // These overwrite the defaults patternChosen put in while the pattern was set above.
  first_->setInteger(settings.patternParameter1);
  second_->setInteger(settings.patternParameter2);

  lineCount_->setInteger(settings.outlineCount);
  // The scroll bar keeps the value within its 0 to 100 range.
  multilineWidth_->setValue(settings.innermostOutlinePercent);
  proportion_->setChecked(settings.equalOutlineSteps != 0);
  direction_->setChecked(settings.innermostFirst != 0);
  colourPanel_->setChecked(settings.outlinesUseColourSet != 0);

  const std::vector<std::string> textures = host_.textureFiles();
  borderRow_->setTextureFiles(textures);
  fillRow_->setTextureFiles(textures);
  borderRow_->load(brushes.border);
  fillRow_->load(brushes.fill);
  // Cleared before the one relayout and the direct redraw below, which run for the whole load at
  // once.
  loading_ = false;
  applyLayout();
  refreshPreview();
}

void PatternDialog::patternChosen(int pattern) {
  if (pattern < 0) return;
  // The defaults come from the pattern and the vertical density box as it reads now.
  const PatternParameters parameters = patternParameters(pattern, columnCountBox_->integer());
  firstLabel_->setText(
      QString::fromUtf8(parameters.first.label.data(), static_cast<qsizetype>(parameters.first.label.size())));
  secondLabel_->setText(
      QString::fromUtf8(parameters.second.label.data(), static_cast<qsizetype>(parameters.second.label.size())));
  firstLabel_->setVisible(parameters.first.shown);
  first_->setVisible(parameters.first.shown);
  secondLabel_->setVisible(parameters.second.shown);
  second_->setVisible(parameters.second.shown);
  // A hidden box keeps its old value, which storeInto still writes into the settings.
  if (parameters.first.shown) first_->setInteger(parameters.first.value);
  if (parameters.second.shown) second_->setInteger(parameters.second.value);
}

GenerationMode PatternDialog::mode() const {
  for (size_t i = 0; i < modes_.size(); ++i) {
    // The first checked button gives the mode; with none checked, Automatic.
    if (modes_[i]->isChecked()) return static_cast<GenerationMode>(i);
  }
  return GenerationMode::Automatic;
}

void PatternDialog::applyLayout() {
  PatternDialogChoices choices;
  choices.fill = fill_->isChecked();
  choices.border = border_->isChecked();
  choices.mode = mode();
  choices.simpleBorder = simpleMode_->isChecked();
  choices.colourPanelUsing = colourPanel_->isChecked();
  choices.borderStyle = borderRow_->style();
  choices.fillStyle = fillRow_->style();
  // patternDialogLayout decides from the choices alone; the code below only applies what it
  // returns.
  const PatternDialogLayout layout = patternDialogLayout(choices);

  border_->setEnabled(layout.borderEnabled);
  borderWidth_->setEnabled(layout.borderWidthEnabled);
  simpleMode_->setEnabled(layout.borderKindEnabled);
  complexBorderMode_->setEnabled(layout.borderKindEnabled);
  borderRow_->setVisible(layout.borderRowShown);
  borderRow_->setEnabled(layout.borderRowEnabled);
  borderRow_->showLists(layout.borderLists);
  sides_->setVisible(layout.sidesShown);
  for (QPushButton* swatch : swatches_) swatch->setEnabled(layout.swatchesEnabled);
  sidesHeading_->setEnabled(layout.swatchesEnabled);
  sidesHint_->setEnabled(layout.swatchesEnabled);
  allSides_->setEnabled(layout.swatchesEnabled);
  for (QCheckBox* side : includingSides_) side->setEnabled(layout.includingSidesEnabled);

  for (QRadioButton* button : modes_) button->setEnabled(layout.modesEnabled);
  lineWidth_->setEnabled(layout.lineWidthEnabled);
  // Any panel value other than MultiOutline and Complex raises the automatic panel.
  panels_->setCurrentWidget(layout.panel == PatternPanel::MultiOutline ? multiOutlinePanel_
                            : layout.panel == PatternPanel::Complex    ? complexPanel_
                                                                       : automaticPanel_);
  for (QWidget* panel : {automaticPanel_, multiOutlinePanel_, complexPanel_}) panel->setEnabled(layout.panelEnabled);
  for (QWidget* control :
       std::initializer_list<QWidget*>{pattern_, patternLabel_, penStyle_, penStyleLabel_, first_, firstLabel_, second_,
                                       secondLabel_, densityBySelection_, densityBySelectionText_}) {
    control->setEnabled(layout.patternControlsEnabled);
  }
  fillRow_->showLists(layout.fillLists);
}

void PatternDialog::changed() {
  // During load this does nothing; otherwise each call pushes the redraw back by another full
  // interval.
  if (!loading_) previewTimer_->start();
}

void PatternDialog::setSwatch(int side, Colour colour) {
  // sideColours_ holds the colour storeInto reads; the style sheet only shows it.
  sideColours_[static_cast<size_t>(side)] = colour;
  swatches_[static_cast<size_t>(side)]->setStyleSheet(
      QStringLiteral("background-color: %1;").arg(qColour(colour).name()));
  changed();
}

void PatternDialog::pickSide(int side) {
  // A cancelled pick leaves the side unchanged and schedules no preview.
  if (const auto colour = pickColour_(this, sideColours_[static_cast<size_t>(side)])) setSwatch(side, *colour);
}

void PatternDialog::pickAllSides() {
  // The picker opens on the left side's colour, and the choice goes to all four sides.
  if (const auto colour = pickColour_(this, sideColours_[0])) {
    for (int side = 0; side < 4; ++side) setSwatch(side, *colour);
  }
}

// Reads only the controls and writes every settings field the dialog shows, so the caller decides
// whether the host's values or copies change.
void PatternDialog::storeInto(GenerationSettings& settings, ComplexBrushes& brushes) const {
  settings.borderChecked = border_->isChecked() ? 1 : 0;
  settings.typedBorderWidth = borderWidth_->integer();
  settings.simpleBorder = simpleMode_->isChecked() ? 1 : 0;
  settings.leftSideColour = sideColours_[0];
  settings.rightSideColour = sideColours_[1];
  settings.topSideColour = sideColours_[2];
  settings.bottomSideColour = sideColours_[3];
  int32_t* sides[] = {&settings.drawLeftSide, &settings.drawRightSide, &settings.drawTopSide, &settings.drawBottomSide};
  for (int side = 0; side < 4; ++side) *sides[side] = includingSides_[side]->isChecked() ? 1 : 0;

  settings.drawLines = fill_->isChecked() ? 1 : 0;
  settings.mode = mode();
  // Line width is at least 1 and column count at least 2; the row count is taken as read, so typed
  // text reading -3 stores -3.
  settings.lineWidth = std::max(lineWidth_->integer(), 1);
  settings.pattern = pattern_->currentIndex();
  settings.penStyle = penStyle_->currentIndex();
  settings.columnCount = std::max(columnCountBox_->integer(), 2);
  settings.rowCount = rowCountBox_->integer();
  settings.patternParameter1 = first_->integer();
  settings.patternParameter2 = second_->integer();

  settings.outlineCount = lineCount_->integer();
  settings.innermostOutlinePercent = multilineWidth_->value();
  settings.equalOutlineSteps = proportion_->isChecked() ? 1 : 0;
  settings.innermostFirst = direction_->isChecked() ? 1 : 0;
  settings.outlinesUseColourSet = colourPanel_->isChecked() ? 1 : 0;

  const bool fill = settings.drawLines == 1;
  const bool multiOutline = settings.mode == GenerationMode::MultiOutline;
  // Fill checked in MultiOutline mode suppresses the border even when checked, and the border
  // width then follows the line width: line width 5 and typed border width 100 give drawBorder 0
  // and borderWidth 5.
  settings.drawBorder = settings.borderChecked == 1 && (!fill || !multiOutline) ? 1 : 0;
  settings.borderWidth = fill && multiOutline ? settings.lineWidth : settings.typedBorderWidth;
  settings.borderWidthConfirmed = 1;

  borderRow_->store(brushes.border, brushes.textureFolder);
  fillRow_->store(brushes.fill, brushes.textureFolder);
  // Clamped to 0 to 32767 to fit the 16-bit pen width.
  brushes.penWidth = static_cast<int16_t>(std::clamp(complexBorderPenWidth(settings), 0, 32767));
}

void PatternDialog::accept() {
  storeInto(host_.settings(), host_.brushes());
  // The box shows what was stored.
  if (columnCountBox_->integer() < 2) columnCountBox_->setInteger(2);
  hide();
  setResult(QDialog::Accepted);
}

void PatternDialog::reject() {
  hide();
  setResult(QDialog::Rejected);
}

void PatternDialog::refreshPreview() {
  previewTimer_->stop();
  // Copies, so the preview never alters the host's settings or brushes.
  GenerationSettings settings = host_.settings();
  ComplexBrushes brushes = host_.brushes();
  storeInto(settings, brushes);
  // The brushes the controls would store go to previewFill_ before rendering.
  previewFill_.brushes = brushes;
  const ImageDocument& document = previewer_.render(settings, host_.colours());
  const RasterImage& raster = document.picture().screen();
  // Four bytes per pixel, so each line spans width times 4 bytes; the QImage only wraps the
  // raster's buffer, so copy() gives previewImage_ pixels of its own.
  previewImage_ = QImage(reinterpret_cast<const uchar*>(raster.data()), raster.width(), raster.height(),
                         static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32)
                      .copy();
  preview_->setPixmap(QPixmap::fromImage(previewImage_));
}

}  // namespace zefrin
