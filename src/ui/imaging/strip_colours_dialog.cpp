/*
 * Builds a fixed-size modal dialog with one horizontal scroll bar per colour channel, each ranged
 * by that channel's operation parameter and paired with a label showing its percentage. red(),
 * green() and blue() read the bars directly, so they return whatever the bars hold when asked;
 * accept and reject only record which button ended the dialog before hiding it.
 */
#include "ui/imaging/strip_colours_dialog.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "imaging/image_operation_descriptions.h"

namespace zefrin {

namespace {

// The captions keep their padding so the numbers line up.
constexpr const char* kCaptions[3] = {"Red      ", "Green   ", "Blue     "};
// Same order as kCaptions (0 red, 1 green, 2 blue), which is also the order red(), green() and
// blue() read bars_.
constexpr const OperationParameter* kChannels[3] = {&kChannelRed, &kChannelGreen, &kChannelBlue};

}  // namespace

StripColoursDialog::StripColoursDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("stripColoursDialog"));
  setWindowTitle(QStringLiteral("Strip colours"));
  setModal(true);
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto* heading = new QLabel(QStringLiteral("Strip colors"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  grid->addWidget(heading, 0, 0, 1, 2);
  for (int i = 0; i < 3; ++i) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    const OperationParameter& channel = *kChannels[i];
    bar->setRange(channel.lowest(), channel.highest());
    bar->setPageStep(10);
    bar->setMinimumWidth(200);
    auto* label = new QLabel(this);
    // Measured with the widest caption and the channel's highest value, plus 8 pixels, so the
    // label keeps its width as the bar moves.
    label->setMinimumWidth(
        label->fontMetrics().horizontalAdvance(QStringLiteral("Green   %1%").arg(channel.highest())) + 8);
    // Connected before setValue below, so every later move keeps the label in step; the label is
    // the context object, so the connection ends with it.
    connect(bar, &QScrollBar::valueChanged, label, [label, i](int value) {
      label->setText(QString::fromLatin1(kCaptions[i]) + QString::number(value) + QLatin1Char('%'));
    });
    bar->setValue(channel.initialWhole());
    // Set directly too: setValue emits valueChanged only on a change, so an initial value equal to
    // the bar's clamped starting value would leave the label empty.
    label->setText(QString::fromLatin1(kCaptions[i]) + QString::number(channel.initialWhole()) + QLatin1Char('%'));
    grid->addWidget(label, i + 1, 0);
    grid->addWidget(bar, i + 1, 1);
    bars_[static_cast<size_t>(i)] = bar;
    labels_[static_cast<size_t>(i)] = label;
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &StripColoursDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &StripColoursDialog::reject);
  grid->addWidget(buttons, 4, 0, 1, 2);
}

int32_t StripColoursDialog::red() const { return bars_[0]->value(); }
int32_t StripColoursDialog::green() const { return bars_[1]->value(); }
int32_t StripColoursDialog::blue() const { return bars_[2]->value(); }

// cancelled_ is set before the dialog hides, so a caller reading cancelled() after exec() returns
// sees which button ended it.
void StripColoursDialog::accept() {
  cancelled_ = false;
  QDialog::accept();
}

// Escape and the window's close button also arrive here, as QDialog routes them through reject.
void StripColoursDialog::reject() {
  cancelled_ = true;
  QDialog::reject();
}

}  // namespace zefrin
