/*
 * Builds the Image Combination form: two lists choose source images from what setSources gives,
 * and a label shows the output size for the chosen pair. Three mode buttons follow, with an offset
 * and a multiplier box per source that only Add uses. Choosing a source recomputes rectangles_
 * through combineRectangles, and toggling a mode enables or disables the Add-only widgets.
 * accept() checks all four numbers against their parameters before storing a CombineSettings and
 * clearing cancelled_. setSources refills the lists and marks the dialog cancelled, so it belongs
 * before each opening.
 */
#include "ui/imaging/combination_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "imaging/image_operation_descriptions.h"
#include "imaging/processing_entries.h"
#include "platform/seams/messenger.h"

namespace zefrin {

CombinationDialog::CombinationDialog(Messenger& messenger, QWidget* parent) : QDialog(parent), messenger_(messenger) {
  setObjectName(QStringLiteral("combinationDialog"));
  setWindowTitle(QStringLiteral("Image Combination"));
  setModal(true);
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  const char* listCaptions[2] = {"Source Image &1:", "Source Image &2:"};
  for (int i = 0; i < 2; ++i) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("source%1").arg(i + 1));
    list->setMinimumContentsLength(20);
    auto* label = new QLabel(QString::fromUtf8(listCaptions[i]), this);
    label->setBuddy(list);
    grid->addWidget(label, i, 0);
    grid->addWidget(list, i, 1, 1, 3);
    // activated is emitted only for a choice made by the user.
    connect(list, &QComboBox::activated, this, [this] { sourcesChosen(); });
    lists_[static_cast<size_t>(i)] = list;
  }
  information_ = new QLabel(this);
  information_->setObjectName(QStringLiteral("information"));
  grid->addWidget(information_, 2, 0, 1, 4);

  auto* modes = new QGroupBox(this);
  auto* modeLayout = new QVBoxLayout(modes);
  const char* optionCaptions[3] = {"&Add Images", "&Darkest", "&Lightest"};
  for (int i = 0; i < 3; ++i) {
    options_[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(optionCaptions[i]), modes);
    modeLayout->addWidget(options_[static_cast<size_t>(i)]);
    // toggled fires for the button losing its check and for the one gaining it, so modeChanged can
    // run twice per switch; it reads only options_[0], so both runs give the same result.
    connect(options_[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this] { modeChanged(); });
  }
  grid->addWidget(modes, 3, 0, 2, 1);
  for (int i = 0; i < 2; ++i) {
    const OperationParameter& offsetParameter = i == 0 ? kFirstOffset : kSecondOffset;
    const OperationParameter& multiplierParameter = i == 0 ? kFirstMultiplier : kSecondMultiplier;
    auto* offset = new QLineEdit(QString::number(offsetParameter.initialWhole()), this);
    offset->setObjectName(QStringLiteral("offset%1").arg(i + 1));
    auto* multiplier = new QLineEdit(QString::number(multiplierParameter.initialWhole()), this);
    multiplier->setObjectName(QStringLiteral("multiplier%1").arg(i + 1));
    auto* offsetLabel = new QLabel(QStringLiteral("Offset:"), this);
    offsetLabel->setBuddy(offset);
    auto* multiplierLabel = new QLabel(QStringLiteral("Multiplier:"), this);
    multiplierLabel->setBuddy(multiplier);
    auto* source = new QLabel(QStringLiteral("Source %1").arg(i + 1), this);
    grid->addWidget(source, 3 + i, 1);
    grid->addWidget(multiplierLabel, 3 + i, 2);
    grid->addWidget(multiplier, 3 + i, 3);
    grid->addWidget(offsetLabel, 3 + i, 4);
    grid->addWidget(offset, 3 + i, 5);
    offsets_[static_cast<size_t>(i)] = offset;
    multipliers_[static_cast<size_t>(i)] = multiplier;
    // addOnly_ collects the ten widgets of both rows, which modeChanged enables or disables
    // together.
    addOnly_.insert(addOnly_.end(), {offset, multiplier, offsetLabel, multiplierLabel, source});
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &CombinationDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CombinationDialog::reject);
  grid->addWidget(buttons, 5, 0, 1, 6);
  // Starting on Add leaves the Add-only widgets enabled at first.
  options_[0]->setChecked(true);
  modeChanged();
}

void CombinationDialog::setSources(std::vector<Source> sources) {
  cancelled_ = true;
  sources_ = std::move(sources);
  for (QComboBox* list : lists_) {
    list->clear();
    for (const Source& source : sources_) list->addItem(QString::fromStdString(source.title));
  }
  // With no sources both lists show nothing (-1), and with one source both lists pick it. With A,
  // B and C the lists start on A and B.
  lists_[0]->setCurrentIndex(sources_.empty() ? -1 : 0);
  lists_[1]->setCurrentIndex(sources_.size() >= 2 ? 1 : (sources_.empty() ? -1 : 0));
  // Setting the index from code emits no activated signal, so the output size is refreshed here
  // directly.
  sourcesChosen();
}

int32_t CombinationDialog::firstSource() const { return lists_[0]->currentIndex(); }
int32_t CombinationDialog::secondSource() const { return lists_[1]->currentIndex(); }

void CombinationDialog::sourcesChosen() {
  const int32_t first = firstSource();
  const int32_t second = secondSource();
  // An empty list clears the information, and rectangles_ keeps its earlier value.
  if (first < 0 || second < 0) {
    information_->clear();
    return;
  }
  // The list indices match sources_ because each list was filled from sources_ in order.
  rectangles_ =
      combineRectangles(sources_[static_cast<size_t>(first)].area, sources_[static_cast<size_t>(second)].area);
  information_->setText(QString::fromStdString(outputSizeText(rectangles_)));
}

void CombinationDialog::modeChanged() {
  const bool add = options_[0]->isChecked();
  for (QWidget* widget : addOnly_) widget->setEnabled(add);
}

void CombinationDialog::accept() {
  const auto firstOffset = wholeNumber(offsets_[0]->text().toStdString());
  const auto secondOffset = wholeNumber(offsets_[1]->text().toStdString());
  const auto firstMultiplier = wholeNumber(multipliers_[0]->text().toStdString());
  const auto secondMultiplier = wholeNumber(multipliers_[1]->text().toStdString());
  // A value counts only if it parsed as a whole number and lies within its parameter's range.
  const auto usable = [](const std::optional<int32_t>& v, const OperationParameter& parameter) {
    return v && parameter.contains(*v);
  };
  // All four boxes are checked even when Darkest or Lightest has disabled them. One message covers
  // every failure, and the dialog stays open.
  if (!usable(firstOffset, kFirstOffset) || !usable(secondOffset, kSecondOffset) ||
      !usable(firstMultiplier, kFirstMultiplier) || !usable(secondMultiplier, kSecondMultiplier)) {
    messenger_.information(kCombineEntriesMessage);
    return;
  }
  CombineSettings chosen;
  // Add is used when neither of the other two options is checked.
  chosen.mode = options_[1]->isChecked()   ? CombineMode::Darkest
                : options_[2]->isChecked() ? CombineMode::Lightest
                                           : CombineMode::Add;
  chosen.firstOffset = *firstOffset;
  chosen.secondOffset = *secondOffset;
  chosen.firstMultiplier = *firstMultiplier;
  chosen.secondMultiplier = *secondMultiplier;
  // settings_ changes only on a valid OK, so a Cancel keeps the last accepted settings.
  settings_ = chosen;
  cancelled_ = false;
  QDialog::accept();
}

}  // namespace zefrin
