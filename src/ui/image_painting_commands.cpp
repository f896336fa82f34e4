// The main window's side of the painting tools: which tool is pressed, the
// colours and widths, the brush, and what the tools hand back (a picked
// colour, a lasso's cut-out, a refusal).
#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QToolBar>

#include "ui/main_window.h"
#include "ui/transparent_colour_dialog.h"
#include "ui/shapes/manual_connection_window.h"
#include "ui/status_bar.h"
#include "painting/brush_maker.h"
#include "painting/eyedropper_tool.h"
#include "platform/seams/messenger.h"

namespace zefrin {

PaintToolKind MainWindow::currentPaintTool() const {
  if (!paintToolbar_) return PaintToolKind::None;
  for (const QAction* action : paintToolbar_->actions()) {
    if (action->isCheckable() && action->isChecked()) {
      const PaintToolKind kind = paintToolFromKey(action->objectName().toStdString());
      if (kind != PaintToolKind::None) return kind;
    }
  }
  return PaintToolKind::None;
}

PaintColours MainWindow::paintColours() const {
  return PaintColours{paintWidth, eraserWidth, paintColour, eraserColour};
}

void MainWindow::colourPicked(Colour colour) {
  paintColour = colour;
  // The eyedropper also sets the transparent colour of the transparent paste.
  if (transparentDialog_) transparentDialog_->setColour(colour);
  // Set directly: setStatus would add its trailing blank.
  status_->statusLabel()->setText(QString::fromStdString(pickedColourText(colour)));
}

void MainWindow::letEventsRun() { eventPacer_.offer(); }

void MainWindow::openCutOut(const RasterImage& image) { openResultImage(image, 120, 120); }

void MainWindow::showInformation(const std::string& text) { messenger_.information(text); }

void MainWindow::showStatusMessage(const std::string& text) { setStatus(text, "#", "#"); }

void MainWindow::makeBrushFor(ImageWindow& window) {
  window.hideSelectionFrame();
  state_->stopRequested = false;
  // In the Manual mode the brush follows the connections of the manual window.
  const ManualConnectionWindow* manual = manualWindow();
  const std::string connectionText = manual ? manual->connections().connectionText() : std::string();
  zefrin::makeBrush(brush_, window.document(), *state_, selectionKind, connectionText, [this] { letEventsRun(); });
  window.syncView();
}

void MainWindow::abandonPaintStroke() {
  if (auto* window = dynamic_cast<ImageWindow*>(mdi_->currentSubWindow())) window->resetPaintTools();
}

void MainWindow::makeBrush() {
  if (ImageWindow* window = activeImage()) makeBrushFor(*window);
}

namespace {

std::optional<Colour> askColour(QWidget* owner, Colour initial, const QString& title) {
  const QColor chosen = QColorDialog::getColor(QColor(redOf(initial), greenOf(initial), blueOf(initial)), owner, title);
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace

void MainWindow::choosePaintColour() {
  if (auto c = askColour(this, paintColour, QStringLiteral("Paint color"))) paintColour = *c;
}

void MainWindow::chooseEraserColour() {
  if (auto c = askColour(this, eraserColour, QStringLiteral("Eraser color"))) eraserColour = *c;
}

}  // namespace zefrin
