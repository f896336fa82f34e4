/*
 * Builds the Shape dialog and two helper widgets. ShapePreviewView draws the boxes that
 * ShapePreview computes from the settings at the view's size. ShapePanel draws a grid of variant
 * outlines and reports the one clicked. The dialog has two components, each with variant radio
 * buttons, a hidden picture panel, three parameter bars and a value label, plus rotation,
 * distortion and perspective bars and orientation and turn buttons. Every control writes straight
 * into GenerationSettings and redraws the preview. Each show runs activate(), which reloads the
 * controls from the settings while loading_ keeps the bars' signals from writing the values back.
 */
#include "ui/shapes/shape_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <cstdlib>

#include "shapes/shape_catalogue.h"
#include "shapes/shape_choices.h"

namespace zefrin {

namespace {

// Variant v goes to row v / 7, column v % 7, so variant 9 sits in row 1, column 2.
constexpr int32_t kOptionColumns = 7;

// The image is sized in device pixels and carries the ratio, so painting in logical coordinates
// fills it. For example, 200×100 at ratio 2 gives 400×200 pixels.
QImage blankImage(QSize size, qreal pixelRatio) {
  QImage image(size * pixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  return image;
}

// A page step of 1 makes a click in the trough move the value by one unit. Strong focus lets the
// keyboard move the bar.
QScrollBar* horizontalBar(int32_t maximum, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setRange(0, maximum);
  bar->setPageStep(1);
  bar->setMinimumWidth(120);
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

}  // namespace

// ---- preview ----

ShapePreviewView::ShapePreviewView(GenerationSettings& settings, const EngineServices& services, QWidget* parent)
    : QWidget(parent), settings_(settings), preview_(services) {
  setMinimumSize(sizeHint());
  setObjectName(QStringLiteral("preview"));
}

// Boxes depend on both the settings and the widget's size, so they are recomputed on every call.
// Every control change and every resize calls this.
void ShapePreviewView::redraw() {
  boxes_ = preview_.boxes(settings_, width(), height());
  update();
}

// Each box gets a green frame, even when it has no points. A box with points also gets a red
// polyline at the box's line width and a small blue dot at each point.
void ShapePreviewView::paintBoxes(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  for (const ShapePreviewBox& box : boxes_) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 255, 0), 1));
    painter.drawRect(
        QRectF(box.frame.left, box.frame.top, box.frame.right - box.frame.left, box.frame.bottom - box.frame.top));
    if (box.points.empty()) continue;
    QPolygonF line;
    for (const PointI& p : box.points) line << QPointF(p.x, p.y);
    painter.setPen(QPen(QColor(255, 0, 0), box.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    for (const QPointF& p : line) painter.drawEllipse(p, 2.0, 2.0);
  }
}

// Paints the same content as paintEvent, but into an offscreen image at the given pixel ratio.
QImage ShapePreviewView::render(qreal pixelRatio) {
  QImage image = blankImage(size(), pixelRatio);
  QPainter painter(&image);
  paintBoxes(painter);
  return image;
}

void ShapePreviewView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  redraw();
}

void ShapePreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  paintBoxes(painter);
}

// ---- picture panel ----

ShapePanel::ShapePanel(Chosen chosen, QWidget* parent) : QWidget(parent), chosen_(std::move(chosen)) {
  setMinimumSize(sizeHint());
  setCursor(Qt::PointingHandCursor);
}

void ShapePanel::paintCells(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  // The cell size is kept as a double so the cells fill the widget exactly. For example, a
  // 300-pixel width over 6 columns gives cells of 50. The inner size is then (50 - 6) * 10 = 440
  // fine units, and a point at x 440 lands at left + 3 + 44, 3 pixels inside the cell's right
  // edge.
  const double cellWidth = width() / static_cast<double>(kPanelColumns);
  const double cellHeight = height() / static_cast<double>(kPanelRows);
  // Outlines are laid out on a grid ten times finer than the cell and drawn
  // scaled down, so they stay smooth at any pixel density.
  constexpr int32_t kFine = 10;
  const int32_t innerWidth = static_cast<int32_t>((cellWidth - 6) * kFine);
  const int32_t innerHeight = static_cast<int32_t>((cellHeight - 6) * kFine);
  // Rows and columns count from 1, as panelVariant takes them.
  for (int32_t row = 1; row <= kPanelRows; ++row) {
    for (int32_t column = 1; column <= kPanelColumns; ++column) {
      const QRectF cell((column - 1) * cellWidth, (row - 1) * cellHeight, cellWidth, cellHeight);
      painter.setPen(QPen(QColor(200, 200, 200), 1));
      painter.setBrush(Qt::NoBrush);
      // A half-pixel inset keeps the 1-pixel grey border on whole pixels.
      painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
      const std::vector<PointI> outline = variantOutline(panelVariant(column, row), 24, innerWidth, innerHeight, 0, 0);
      QPolygonF polygon;
      for (const PointI& p : outline) {
        polygon << QPointF(cell.left() + 3 + p.x / double(kFine), cell.top() + 3 + p.y / double(kFine));
      }
      painter.setPen(QPen(QColor(0, 0, 160), 1));
      painter.setBrush(QColor(180, 200, 255));
      painter.drawPolygon(polygon);
    }
  }
}

QImage ShapePanel::render(qreal pixelRatio) {
  QImage image = blankImage(size(), pixelRatio);
  QPainter painter(&image);
  paintCells(painter);
  return image;
}

void ShapePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  paintCells(painter);
}

// The hit is passed on as it comes, an empty result included. panelChosen then only closes the
// panel.
void ShapePanel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  chosen_(panelVariantAt(at.x(), at.y(), width(), height()));
}

// ---- dialog ----

ShapeDialog::ShapeDialog(GenerationSettings& settings, const EngineServices& services, std::function<void()> beforeShow,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), beforeShow_(std::move(beforeShow)) {
  setWindowTitle(QStringLiteral("Shape"));
  setModal(false);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("The shape is determined as the sum of the first and second components.")));
  hint_ = new QLabel(QStringLiteral("To select shape click panel below"));
  // The hint is shown only while a picture panel is open.
  hint_->hide();
  left->addWidget(hint_);
  left->addWidget(buildComponent(0, QStringLiteral("First component")));
  left->addWidget(buildComponent(1, QStringLiteral("Second component")));

  auto* right = new QVBoxLayout;
  preview_ = new ShapePreviewView(settings_, services, this);
  // The window keeps its layout while a picture panel hides the preview.
  QSizePolicy keepPlace = preview_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  preview_->setSizePolicy(keepPlace);
  right->addWidget(preview_, 1);
  right->addWidget(buildTransforms());
  right->addWidget(buildOrientation());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // Every change is written at once: both only hide the window.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  right->addWidget(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right);
}

// Builds one component's group box and keeps its widgets in components_[component]. The component
// is 0 for the first and 1 for the second.
QWidget* ShapeDialog::buildComponent(int32_t component, const QString& title) {
  Component& c = components_[static_cast<size_t>(component)];
  auto* box = new QGroupBox(title, this);
  auto* layout = new QVBoxLayout(box);

  c.options = new QGroupBox(QStringLiteral("Rectangle, Rhombus, Oval, Octagon, ..."), box);
  auto* grid = new QGridLayout(c.options);
  grid->setSpacing(2);
  c.group = new QButtonGroup(box);
  // Each button's id is its variant index, so group->button(variant) finds it and idClicked passes
  // the variant. The label is the number alone when the variant has no label text.
  for (int32_t v = 0; v < kShapeVariantCount; ++v) {
    const std::string_view label = shapeVariants()[static_cast<size_t>(v)].label;
    auto* option =
        new QRadioButton(label.empty() ? QString::number(v)
                                       : QString::number(v) + QLatin1Char(' ') +
                                             QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())),
                         c.options);
    option->setObjectName(QStringLiteral("variant%1_%2").arg(component).arg(v));
    c.group->addButton(option, v);
    grid->addWidget(option, v / kOptionColumns, v % kOptionColumns);
  }
  connect(c.group, &QButtonGroup::idClicked, this, [this, component](int id) { chooseVariant(component, id); });
  layout->addWidget(c.options);

  // The panel starts hidden, and the help button swaps it in for the options.
  c.panel = new ShapePanel([this, component](std::optional<int32_t> v) { panelChosen(component, v); }, box);
  c.panel->setObjectName(QStringLiteral("panel%1").arg(component));
  c.panel->hide();
  layout->addWidget(c.panel);

  auto* bars = new QHBoxLayout;
  // Bars run from 0 to 100. Index i counts from 0 here, while the object and accessible names
  // count from 1.
  for (int32_t i = 0; i < 3; ++i) {
    QScrollBar* bar = horizontalBar(100, box);
    bar->setObjectName(QStringLiteral("param%1_%2").arg(component).arg(i + 1));
    bar->setAccessibleName(QStringLiteral("Parameter %1").arg(i + 1));
    connect(bar, &QScrollBar::valueChanged, this, [this, component, i](int value) { barMoved(component, i, value); });
    // A variant without this parameter hides the bar but keeps its room:
    // the other bars stay where the mouse expects them.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    c.bars[static_cast<size_t>(i)] = bar;
    bars->addWidget(bar);
  }
  auto* help = new QPushButton(QStringLiteral("help"), box);
  help->setObjectName(QStringLiteral("help%1").arg(component));
  connect(help, &QPushButton::clicked, this, [this, component] { showPanel(component); });
  bars->addWidget(help);
  layout->addLayout(bars);
  c.label = new QLabel(box);
  layout->addWidget(c.label);
  return box;
}

QWidget* ShapeDialog::buildTransforms() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  struct Row {
    const char* caption;
    const char* name;
    int32_t maximum;
    int32_t null;
    QScrollBar** bar;
    QLabel** label;
  };
  // Each row gives the bar's maximum, the value Null sets, and where to store the bar and label
  // pointers. Rotation runs from 0 to 360, and its Null sets 180.
  const Row rows[] = {{"Rotation", "rotation", 360, 180, &rotation_, &rotationLabel_},
                      {"Distortion", "distortion", 100, 50, &distortion_, &distortionLabel_},
                      {"Perspective", "perspective", 100, 50, &perspective_, &perspectiveLabel_}};
  int32_t r = 0;
  for (const Row& row : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(row.caption), box), r, 0);
    QScrollBar* bar = horizontalBar(row.maximum, box);
    bar->setObjectName(QString::fromLatin1(row.name));
    bar->setAccessibleName(QString::fromLatin1(row.caption));
    *row.bar = bar;
    grid->addWidget(bar, r, 1);
    *row.label = new QLabel(box);
    (*row.label)->setMinimumWidth(30);
    grid->addWidget(*row.label, r, 2);
    auto* null = new QPushButton(QStringLiteral("Null"), box);
    null->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("Null"));
    const int32_t value = row.null;
    // Null only sets the bar's value. The valueChanged connection below then writes the setting.
    connect(null, &QPushButton::clicked, bar, [bar, value] { bar->setValue(value); });
    grid->addWidget(null, r, 3);
    ++r;
  }
  // These connections come after the loop because the bar pointers are filled in only there.
  connect(rotation_, &QScrollBar::valueChanged, this, [this](int v) {
    if (loading_) return;
    settings_.rotationDegrees = v;
    updateLabels();
    preview_->redraw();
  });
  connect(distortion_, &QScrollBar::valueChanged, this, [this](int v) {
    if (loading_) return;
    settings_.distortion = v;
    updateLabels();
    preview_->redraw();
  });
  connect(perspective_, &QScrollBar::valueChanged, this, [this](int v) {
    if (loading_) return;
    settings_.perspective = v;
    updateLabels();
    preview_->redraw();
  });
  return box;
}

QWidget* ShapeDialog::buildOrientation() {
  auto* box = new QGroupBox(QStringLiteral("Orientation and turns"), this);
  auto* layout = new QGridLayout(box);
  auto* orientations = new QButtonGroup(box);
  const char* orientationCaptions[] = {"Along", "Across"};
  for (int32_t i = 0; i < 2; ++i) {
    orientation_[static_cast<size_t>(i)] = new QRadioButton(QString::fromLatin1(orientationCaptions[i]), box);
    orientation_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("orientation%1").arg(i));
    orientations->addButton(orientation_[static_cast<size_t>(i)], i);
    layout->addWidget(orientation_[static_cast<size_t>(i)], 0, i);
  }
  // Along has id 0 and stores 1 in columnsLeftToRight; Across stores 0.
  connect(orientations, &QButtonGroup::idClicked, this, [this](int id) {
    settings_.columnsLeftToRight = id == 0 ? 1 : 0;
    preview_->redraw();
  });
  auto* turns = new QButtonGroup(box);
  for (int32_t i = 0; i < 4; ++i) {
    turns_[static_cast<size_t>(i)] = new QRadioButton(QStringLiteral("Turn %1").arg(i + 1), box);
    turns_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("turn%1").arg(i + 1));
    turns->addButton(turns_[static_cast<size_t>(i)], i + 1);
    layout->addWidget(turns_[static_cast<size_t>(i)], 1, i);
  }
  // The turn buttons have ids 1 to 4, and the id is stored as the turn.
  connect(turns, &QButtonGroup::idClicked, this, [this](int id) {
    settings_.turn = id;
    preview_->redraw();
  });
  return box;
}

// Points at a component's three parameters in the settings. Any component other than 0 gets the
// second component's fields.
std::array<int32_t*, 3> ShapeDialog::fields(int32_t component) {
  if (component == 0) return {&settings_.firstShapeParameter1, &settings_.firstShapeParameter2, &settings_.firstShapeParameter3};
  return {&settings_.secondShapeParameter1, &settings_.secondShapeParameter2, &settings_.secondShapeParameter3};
}

QRadioButton* ShapeDialog::variantOption(int32_t component, int32_t variant) const {
  return qobject_cast<QRadioButton*>(components_[static_cast<size_t>(component)].group->button(variant));
}

// The index counts from 1 here, unlike in barMoved and loadBars.
QScrollBar* ShapeDialog::parameterBar(int32_t component, int32_t index) const {
  return components_[static_cast<size_t>(component)].bars[static_cast<size_t>(index - 1)];
}

// The variant is applied to the settings first. The bars are then reloaded from the settings so
// they show its values and only the parameters it uses.
void ShapeDialog::chooseVariant(int32_t component, int32_t variant) {
  chooseShapeVariant(settings_, component, variant);
  loadBars(component);
  preview_->redraw();
}

void ShapeDialog::panelChosen(int32_t component, std::optional<int32_t> variant) {
  if (variant) {
    // The radio button is checked by hand because setChecked does not emit idClicked, and the
    // choice is applied explicitly on the next line.
    variantOption(component, *variant)->setChecked(true);
    chooseVariant(component, *variant);
  }
  closePanel(component);
}

void ShapeDialog::showPanel(int32_t component) {
  Component& c = components_[static_cast<size_t>(component)];
  c.options->hide();
  c.panel->show();
  hint_->show();
  preview_->hide();
}

void ShapeDialog::closePanel(int32_t component) {
  Component& c = components_[static_cast<size_t>(component)];
  c.panel->hide();
  c.options->show();
  // The preview comes back only when the other component's panel is closed too, and it is redrawn
  // at its kept size.
  if (components_[static_cast<size_t>(1 - component)].panel->isHidden()) {
    hint_->hide();
    preview_->show();
    preview_->redraw();
  }
}

// The index counts from 0 and selects among the three fields.
void ShapeDialog::barMoved(int32_t component, int32_t index, int32_t value) {
  if (loading_) return;
  *fields(component)[static_cast<size_t>(index)] = value;
  updateLabels();
  preview_->redraw();
}

void ShapeDialog::loadBars(int32_t component) {
  Component& c = components_[static_cast<size_t>(component)];
  const int32_t variant = component == 0 ? settings_.firstShape : settings_.secondShape;
  const ShapePreset preset = shapePreset(variant);
  const auto values = fields(component);
  // loading_ is set around setValue so valueChanged does not write the same values back. Bars the
  // preset does not show are hidden but keep their room.
  loading_ = true;
  for (size_t i = 0; i < 3; ++i) {
    c.bars[i]->setValue(*values[i]);
    c.bars[i]->setVisible(preset.shown[i]);
  }
  loading_ = false;
  updateLabels();
}

void ShapeDialog::loadTransforms() {
  // Uses the same guard as loadBars. The labels are refreshed by the loadBars calls that follow in
  // activate().
  loading_ = true;
  rotation_->setValue(settings_.rotationDegrees);
  distortion_->setValue(settings_.distortion);
  perspective_->setValue(settings_.perspective);
  loading_ = false;
}

void ShapeDialog::updateLabels() {
  for (int32_t component = 0; component < 2; ++component) {
    const auto values = fields(component);
    components_[static_cast<size_t>(component)].label->setText(
        QString::fromStdString(shapeValueLabel(*values[0], *values[1], *values[2])));
  }
  // Each label shows the distance from the neutral value: rotation 200 shows 20, distortion 30
  // shows 20, and perspective 40 shows 2 × 10 = 20.
  rotationLabel_->setText(QString::number(std::abs(rotation_->value() - 180)));
  distortionLabel_->setText(QString::number(std::abs(distortion_->value() - 50)));
  perspectiveLabel_->setText(QString::number(2 * std::abs(perspective_->value() - 50)));
}

void ShapeDialog::activate() {
  if (beforeShow_) beforeShow_();
  // A turn outside 1 to 4 leaves the turn buttons as they were. A non-zero columnsLeftToRight
  // checks Along.
  if (settings_.turn >= 1 && settings_.turn <= 4)
    turns_[static_cast<size_t>(settings_.turn - 1)]->setChecked(true);
  orientation_[settings_.columnsLeftToRight != 0 ? 0 : 1]->setChecked(true);
  // The stored variants are checked without applying their presets again:
  // the parameters the user tuned stay.
  if (QAbstractButton* first = components_[0].group->button(settings_.firstShape)) first->setChecked(true);
  if (QAbstractButton* second = components_[1].group->button(settings_.secondShape)) second->setChecked(true);
  loadTransforms();
  loadBars(0);
  loadBars(1);
  preview_->redraw();
}

// Every show, including one after a hide, reloads the controls from the settings, so changes made
// to them elsewhere appear.
void ShapeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activate();
}

}  // namespace zefrin
