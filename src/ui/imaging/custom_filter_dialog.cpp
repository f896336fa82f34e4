/*
 * Builds the Custom Filter dialog: a 7 x 7 grid of line edits holding one kernel entry each, a
 * weight box, a "Base On:" list of presets and an editable list of stored kernels. Picking a
 * preset or a stored entry writes values into the grid through showGrid. Each box edit recolours
 * that box and, with Auto-calc checked, rewrites the weight as the grid's sum. prepare runs before
 * each opening to reset the grid and reload the names. accept checks the kernel and the weight,
 * builds kernel_, saves it under a picked or new number and clears cancelled_.
 */
#include "ui/imaging/custom_filter_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/numbers.h"
#include "platform/seams/messenger.h"

namespace zefrin {

namespace {

constexpr int kSide = 7;
// Index of the middle box: row 24 / 7 = 3, column 24 % 7 = 3 of the 7 x 7 grid.
constexpr int kCentre = 24;
constexpr const char* kWeightMessage = "Please enter the weight as a whole number.";

// The entries of "Base On:" and the number each keeps: -1 does nothing,
// -2 resets, others are filter types.
const std::pair<const char*, int> kBaseOn[] = {
    {"<none>", -1}, {"<reset>", -2},    {"Blur", 1},    {"Blur More", 2},
    {"Soften", 3},  {"Soften More", 4}, {"Sharpen", 5}, {"Sharpen More", 6},
};

// Grid entries and the weight are both read through leadingInteger on the box text.
int32_t boxValue(const QLineEdit* box) { return leadingInteger(box->text().toStdString()); }

}  // namespace

CustomFilterDialog::CustomFilterDialog(Messenger& messenger, SettingsStore& store, QWidget* parent)
    : QDialog(parent), messenger_(messenger), store_(store) {
  setObjectName(QStringLiteral("customFilterDialog"));
  setWindowTitle(QStringLiteral("Custom Filter"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* top = new QGridLayout;
  names_ = new QComboBox(this);
  names_->setObjectName(QStringLiteral("storedNames"));
  names_->setEditable(true);
  // Typed names are not added to the list, so accept can tell a typed name from a picked entry.
  names_->setInsertPolicy(QComboBox::NoInsert);
  names_->setMinimumContentsLength(18);
  auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
  nameLabel->setBuddy(names_);
  baseOn_ = new QComboBox(this);
  baseOn_->setObjectName(QStringLiteral("baseOn"));
  // Each entry keeps its number as item data, which baseOnChosen reads back.
  for (const auto& [caption, number] : kBaseOn) baseOn_->addItem(QString::fromLatin1(caption), number);
  auto* baseLabel = new QLabel(QStringLiteral("&Base On:"), this);
  baseLabel->setBuddy(baseOn_);
  top->addWidget(nameLabel, 0, 0);
  top->addWidget(names_, 0, 1);
  top->addWidget(baseLabel, 1, 0);
  top->addWidget(baseOn_, 1, 1);
  layout->addLayout(top);

  // Digits and a leading minus only; three characters as in the grid of a
  // kernel of bytes.
  auto* entry = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,3}")), this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < kSide * kSide; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("value%1").arg(i));
    // Four characters: a minus sign and the three digits the validator allows.
    box->setMaxLength(4);
    box->setValidator(entry);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0000")) + 10);
    box->setAutoFillBackground(true);
    // textChanged fires on setText as well as on typing, so showGrid recolours every box and, with
    // Auto-calc on, recomputes the weight.
    connect(box, &QLineEdit::textChanged, this, [this, i] { boxChanged(i); });
    // Box i sits at row i / 7, column i % 7; for example, box 10 is at row 1, column 3.
    grid->addWidget(box, i / kSide, i % kSide);
    boxes_[static_cast<size_t>(i)] = box;
  }
  layout->addLayout(grid);

  auto* bottom = new QGridLayout;
  weight_ = new QLineEdit(this);
  weight_->setObjectName(QStringLiteral("weight"));
  // Room for a sum of 49 entries of 255.
  weight_->setMaxLength(6);
  // A minus sign and five digits, matching the maximum length of 6.
  weight_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,5}")), this));
  auto* weightLabel = new QLabel(QStringLiteral("&Weight:"), this);
  weightLabel->setBuddy(weight_);
  autoCalc_ = new QCheckBox(QStringLiteral("Auto-&calc"), this);
  autoCalc_->setObjectName(QStringLiteral("autoCalc"));
  // Only switching Auto-calc on recalculates; switching it off leaves the weight as it is.
  connect(autoCalc_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) recalculateWeight();
  });
  bottom->addWidget(weightLabel, 0, 0);
  bottom->addWidget(weight_, 0, 1);
  bottom->addWidget(autoCalc_, 0, 2);
  layout->addLayout(bottom);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &CustomFilterDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CustomFilterDialog::reject);
  layout->addWidget(buttons);

  // activated fires only on a user's choice, so prepare's setCurrentIndex calls run neither
  // handler.
  connect(baseOn_, &QComboBox::activated, this, [this](int item) { baseOnChosen(item); });
  connect(names_, &QComboBox::activated, this, [this](int item) { storedChosen(item); });
  // Called here too, so the first opening already shows the reset grid and the stored names.
  prepare();
}

void CustomFilterDialog::prepare() {
  cancelled_ = true;
  baseOnChosen(1);  // "<reset>", then "<none>" shows
  baseOn_->setCurrentIndex(0);
  names_->clear();
  for (const StoredFilterName& stored : store_.names())
    names_->addItem(QString::fromStdString(stored.name), stored.number);
  // With no entry picked and "New Filter" typed, accept stores a new entry unless the user picks
  // one.
  names_->setCurrentIndex(-1);
  names_->setEditText(QStringLiteral("New Filter"));
}

// A box that holds a number shows the window colour when it is not 0 and
// the button-face colour when it is, so the kernel's shape stands out.
void CustomFilterDialog::boxChanged(int index) {
  QLineEdit* box = boxes_[static_cast<size_t>(index)];
  QPalette palette = box->palette();
  const QPalette standard = this->palette();
  palette.setColor(QPalette::Base,
                   boxValue(box) != 0 ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
  box->setPalette(palette);
  if (autoCalc_->isChecked()) recalculateWeight();
}

// Sums all 49 entries as grid() reads them.
void CustomFilterDialog::recalculateWeight() { weight_->setText(QString::number(gridSum(grid()))); }

KernelGrid CustomFilterDialog::grid() const {
  KernelGrid values{};
  for (int i = 0; i < kSide * kSide; ++i) {
    values[static_cast<size_t>(i / kSide)][static_cast<size_t>(i % kSide)] = boxValue(boxes_[static_cast<size_t>(i)]);
  }
  return values;
}

// The boxes are filled first and the weight last, so the given weight replaces any sum that
// Auto-calc wrote while the boxes changed.
void CustomFilterDialog::showGrid(const KernelGrid& values, int32_t weight) {
  for (int i = 0; i < kSide * kSide; ++i) {
    boxes_[static_cast<size_t>(i)]->setText(
        QString::number(values[static_cast<size_t>(i / kSide)][static_cast<size_t>(i % kSide)]));
  }
  weight_->setText(QString::number(weight));
}

void CustomFilterDialog::baseOnChosen(int item) {
  const int number = baseOn_->itemData(item).toInt();
  if (number == -1) return;
  KernelGrid reset{};
  // The reset kernel is a single 1 in the centre with weight 1.
  reset[kCentre / kSide][kCentre % kSide] = 1;
  showGrid(reset, 1);
  if (number == -2) return;
  // When presetKernel has nothing for the type, the grid stays reset.
  if (const auto preset = presetKernel(static_cast<FilterType>(number))) {
    showGrid(gridFromKernel(*preset), preset->weight());
  }
}

void CustomFilterDialog::storedChosen(int item) {
  const auto stored = store_.load(names_->itemData(item).toInt());
  if (!stored) return;  // nothing stored under that number: the grid stays
  KernelGrid values{};
  for (int i = 0; i < kSide * kSide; ++i) {
    values[static_cast<size_t>(i / kSide)][static_cast<size_t>(i % kSide)] = stored->boxes[static_cast<size_t>(i)];
  }
  showGrid(values, stored->weight);
}

void CustomFilterDialog::accept() {
  const KernelGrid values = grid();
  // customKernelProblem gives a message for a kernel the filter cannot use; the dialog then stays
  // open.
  if (const auto problem = customKernelProblem(values)) {
    messenger_.information(*problem);
    return;
  }
  // The validator lets an empty box or a lone "-" stand as unfinished input, so both are refused
  // here.
  if (weight_->text().isEmpty() || weight_->text() == QStringLiteral("-")) {
    messenger_.information(kWeightMessage);
    weight_->setFocus();
    return;
  }
  const int32_t weight = boxValue(weight_);
  kernel_ = kernelFromGrid(values, weight);

  // Stored under the entry picked from the list, or as a new one when the
  // name was typed.
  const int picked = names_->currentIndex();
  const QString name = names_->currentText();
  // An entry's number is reused only while its text still equals the name shown; otherwise the
  // kernel gets count() + 1. For example, with three kernels stored and "Edge" typed, it is stored
  // as number 4.
  const int32_t number =
      picked >= 0 && names_->itemText(picked) == name ? names_->itemData(picked).toInt() : store_.count() + 1;
  StoredKernel stored;
  for (int i = 0; i < kSide * kSide; ++i) {
    stored.boxes[static_cast<size_t>(i)] = values[static_cast<size_t>(i / kSide)][static_cast<size_t>(i % kSide)];
  }
  stored.weight = weight;
  // A failed store is only reported: the kernel is still accepted and the dialog closes.
  if (!store_.store(number, name.toStdString(), stored)) {
    messenger_.information("The filter \"" + name.toStdString() + "\" could not be stored in the settings.");
  }
  cancelled_ = false;
  QDialog::accept();
}

void CustomFilterDialog::reject() {
  cancelled_ = true;
  QDialog::reject();
}

}  // namespace zefrin
