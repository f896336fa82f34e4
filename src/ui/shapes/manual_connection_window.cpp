/*
 * Implements a dialog whose nodes, laid out by the ManualConnections model for the current
 * settings and window size, are clicked in pairs to connect or disconnect them. The routed lines
 * from ManualPreview are drawn beneath the nodes. Each activation re-lays the nodes and rebuilds
 * the preview, and so does each resize while the window is visible. Mouse presses go to the model,
 * and the kind of press decides whether a repaint, a full redraw or a new link follows. initial()
 * stores the run callback, and accept() hides the window and hands the model's connection text to
 * that callback.
 */
#include "ui/shapes/manual_connection_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zefrin {

namespace {

// Node outline for an ordinary node, outline for the node waiting for its partner, and the pen for
// lines whose colour is below zero.
constexpr Colour kNodeColour = 0xFF0000;     // blue
constexpr Colour kPendingColour = 0x0000FF;  // red
constexpr Colour kSetColourLine = 0xFF0000;  // lines that take the colour set's colours show blue

QColor qColour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// QColorDialog returns an invalid colour on Cancel, which becomes nullopt here.
std::optional<Colour> askColour(QWidget* owner, Colour current) {
  const QColor chosen = QColorDialog::getColor(qColour(current), owner, "Line color");
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace

// pickColour_ starts as Qt's colour dialog and can be swapped through setColourPicker.
ManualConnectionWindow::ManualConnectionWindow(GenerationSettings& settings, const EngineServices& services, QWidget* parent)
    : QDialog(parent), settings_(settings), previewer_(services), pickColour_(askColour) {
  setObjectName("manualConnectionWindow");
  setWindowTitle("Image prototype window");
  setModal(false);
  setMinimumSize(360, 300);
  resize(620, 460);
  setAutoFillBackground(true);
  QPalette surface = palette();
  surface.setColor(QPalette::Window, Qt::white);
  setPalette(surface);

  colourBox_ = new QCheckBox("Line color", this);
  colourBox_->setObjectName("lineColour");
  widthBox_ = new QCheckBox("Line width", this);
  widthBox_->setObjectName("lineWidth");
  widthField_ = new QSpinBox(this);
  widthField_->setObjectName("lineWidthValue");
  // Three characters of the connection text hold the width.
  widthField_->setRange(1, ManualConnections::kMaxWidth);
  // The width starts at 1, and the field stays hidden until "Line width" is checked, through the
  // toggled connection below.
  widthField_->setValue(1);
  widthField_->setVisible(false);
  hideBox_ = new QCheckBox("Do not show this window", this);
  hideBox_->setObjectName("doNotShow");
  auto* clearButton = new QPushButton("Clear", this);
  clearButton->setObjectName("clear");
  auto* okButton = new QPushButton("OK", this);
  okButton->setObjectName("ok");
  // Enter in the width field must not start a run.
  for (QPushButton* button : {clearButton, okButton}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  auto* controls = new QHBoxLayout;
  controls->addWidget(colourBox_);
  controls->addWidget(widthBox_);
  controls->addWidget(widthField_);
  controls->addStretch(1);
  controls->addWidget(hideBox_);
  controls->addWidget(clearButton);
  controls->addWidget(okButton);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);  // the nodes use the window above the controls
  layout->addLayout(controls);

  connect(widthBox_, &QCheckBox::toggled, widthField_, &QWidget::setVisible);
  connect(clearButton, &QPushButton::clicked, this, [this] { clearConnections(); });
  // OK goes through the overridden accept(), so hiding and starting the run happen in one place.
  connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
}

// The callback is stored in every case. With the box checked it runs at once on the current
// connections and the window stays hidden. Otherwise OK runs it later. activate() comes after
// show() so the nodes are laid out for the shown size.
void ManualConnectionWindow::initial(StartRun startRun) {
  startRun_ = std::move(startRun);
  if (hideBox_->isChecked()) {
    if (startRun_) startRun_(model_.connectionText());
    return;
  }
  show();
  raise();
  activateWindow();
  activate();
}

// The nodes are laid out before the old connections are cleared, so each record can find the nodes
// it names. The return value counts the records connectRecord rejects: five records with two
// rejected gives 2. A hidden window only empties its preview, and the next activation rebuilds it.
int32_t ManualConnectionWindow::loadConnections(const std::vector<ManualLink>& links) {
  model_.activate(settings_, width(), height());
  model_.clear();
  int32_t left = 0;
  for (const ManualLink& link : links) {
    if (!model_.connectRecord(link)) ++left;
  }
  if (isVisible()) {
    redraw();
  } else {
    preview_.clear();  // made afresh when the window shows
  }
  return left;
}

// Every time the window comes to the front, the nodes are laid out again from the current settings
// and the preview is rebuilt.
bool ManualConnectionWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && isVisible()) activate();
  return QDialog::event(event);
}

void ManualConnectionWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The nodes follow the window's size; the counts are not read while the
  // window is hidden.
  if (!isVisible() || model_.columns() == 0) return;
  // Lays out and rebuilds the preview directly instead of calling redraw(), so resizing leaves
  // "Line width" and its field as they were.
  model_.activate(settings_, width(), height());
  preview_ = previewer_.lines(settings_, model_);
  update();
}

void ManualConnectionWindow::activate() {
  model_.activate(settings_, width(), height());
  redraw();
}

// Unchecking "Line width" also hides the width field through the toggled connection.
void ManualConnectionWindow::redraw() {
  preview_ = previewer_.lines(settings_, model_);
  widthBox_->setChecked(false);
  update();
}

// After Clear there are no connections, so no lines need routing; only the nodes are painted.
void ManualConnectionWindow::drawNodesOnly() {
  preview_.clear();
  widthBox_->setChecked(false);
  update();
}

void ManualConnectionWindow::clearConnections() {
  model_.clear();
  drawNodesOnly();
}

// Pending and Released change only which node is highlighted, so a repaint is enough. Disconnected
// removed a line, so the preview is rebuilt. Connectable means two nodes are chosen and a link is
// attempted.
void ManualConnectionWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const ManualConnections::Press press = model_.press(at.x(), at.y());
  switch (press.kind) {
    case ManualConnections::PressKind::Missed: break;
    case ManualConnections::PressKind::Pending:
    case ManualConnections::PressKind::Released: update(); break;
    case ManualConnections::PressKind::Disconnected: redraw(); break;
    case ManualConnections::PressKind::Connectable: makeLink(press.first, press.second); break;
  }
  event->accept();
}

void ManualConnectionWindow::makeLink(int32_t first, int32_t second) {
  update();  // the first node is no longer pending, also while the colour dialog is open
  // The defaults are width 1 and colour -1. A negative colour is painted with kSetColourLine, the
  // pen for lines that take the colour set's colours.
  int32_t width = 1;
  if (widthBox_->isChecked()) {
    // A width that is not a number (an empty field, say) makes no connection.
    if (!widthField_->hasAcceptableInput()) return;
    width = widthField_->value();
  }
  Colour colour = -1;
  if (colourBox_->isChecked()) {
    // The dialog starts from the last accepted colour. lineColour_ changes only when a colour is
    // accepted.
    const std::optional<Colour> chosen = pickColour_(this, lineColour_);
    if (!chosen) return;  // the colour dialog was cancelled: no connection
    lineColour_ = *chosen;
    colour = lineColour_;
  }
  // redraw() then unchecks "Line width", so a chosen width applies to this one link only.
  model_.connect(first, second, colour, width);
  redraw();
}

// The model is kept when the window hides, so the next Go in Manual mode shows the same
// connections.
void ManualConnectionWindow::accept() {
  hide();
  setResult(QDialog::Accepted);
  if (startRun_) startRun_(model_.connectionText());
}

// Lines are painted first and nodes on top, filled white so lines do not show through them. The
// pending node gets a wider pen in its own colour.
void ManualConnectionWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const PreviewLine& line : preview_) {
    QPen pen(qColour(line.colour < 0 ? kSetColourLine : line.colour));
    pen.setWidth(line.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QPolygon polyline;
    polyline.reserve(static_cast<qsizetype>(line.points.size()));
    for (const LinePoint& p : line.points) polyline << QPoint(p.x, p.y);
    painter.drawPolyline(polyline);
  }
  const int32_t r = ManualConnections::kNodeRadius;
  painter.setRenderHint(QPainter::Antialiasing);  // circles this small look square without it
  painter.setBrush(Qt::white);
  const auto& nodes = model_.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    const bool pending = static_cast<int32_t>(n) == model_.pendingNode();
    painter.setPen(QPen(qColour(pending ? kPendingColour : kNodeColour), pending ? 2 : 1));
    painter.drawEllipse(QPoint(nodes[n].x, nodes[n].y), r, r);
  }
}

}  // namespace zefrin
