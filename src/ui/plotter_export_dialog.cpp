/*
 * Builds the plotter export dialog. Any change of paper, custom size, orientation, margin, pen
 * count or speed runs recompute(). recompute() fits the picture's lines to a page, optimises the
 * plot again and refreshes both the summary text and the preview. The dialog owns the lines, the
 * last plot and the page fit, and the preview only holds pointers to the dialog's own plot_ and
 * page_. Saving turns the current plot and page into SVG, writes it to a path the user picks, and
 * closes the dialog only when the write succeeds.
 */
#include "ui/plotter_export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/image_window.h"
#include "qt/file_output.h"
#include "plotting/plot_summary.h"
#include "plotting/plot_svg.h"

namespace zefrin {

// The page, the plot's lines in their colours and the pen-up moves dashed.
class PlotPreview final : public QWidget {
 public:
  explicit PlotPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 270);
    setObjectName(QStringLiteral("plotPreview"));
  }
  // Keeps pointers, not copies, and repaints. With either pointer null, paintEvent stops after
  // filling the background, so the preview shows no page.
  void show(const PlotResult* plot, const PageFit* page) {
    plot_ = plot;
    page_ = page;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!plot_ || !page_ || page_->viewWidth <= 0 || page_->viewHeight <= 0) return;
    // Fits the page's view box into the widget, leaving 4 pixels on each side, and centres it. For
    // example, a 408 x 308 widget and a 200 x 100 view give scale min(400/200, 300/100) = 2, which
    // is then shifted by (408 - 400) / 2 = 4 across and (308 - 200) / 2 = 54 down.
    const double scale = std::min((width() - 8) / page_->viewWidth, (height() - 8) / page_->viewHeight);
    painter.translate((width() - page_->viewWidth * scale) / 2, (height() - page_->viewHeight * scale) / 2);
    painter.scale(scale, scale);
    // From here on, drawing uses the page's own view coordinates, the same units as the plot's
    // points.
    painter.translate(-page_->viewLeft, -page_->viewTop);
    painter.fillRect(QRectF(page_->viewLeft, page_->viewTop, page_->viewWidth, page_->viewHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin(page_->viewLeft, page_->viewTop);
    // Gathers every pen-up move over all layers. For each layer it runs from the page's top-left
    // corner to the first polyline's start, then from each polyline's end to the next one's start,
    // and back to the corner. It is drawn once, after all the lines, so the dashes lie on top.
    QPainterPath travel;
    for (const PlotLayer& layer : plot_->layers) {
      QPen pen(QColor(redOf(layer.colour), greenOf(layer.colour), blueOf(layer.colour)));
      // A cosmetic pen stays one screen pixel wide whatever the scale, so thin lines remain
      // visible on a small preview.
      pen.setCosmetic(true);
      painter.setPen(pen);
      travel.moveTo(origin);
      for (const PlotPolyline& polyline : layer.polylines) {
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(polyline.size()));
        for (const PlotPoint& p : polyline) points << QPointF(p.x, p.y);
        painter.drawPolyline(points);
        travel.lineTo(points.front());
        travel.moveTo(points.back());
      }
      travel.lineTo(origin);
    }
    QPen dashed(QColor(40, 40, 40, 200), 1.0, Qt::DashLine);
    dashed.setCosmetic(true);
    painter.setPen(dashed);
    painter.drawPath(travel);
  }

 private:
  const PlotResult* plot_ = nullptr;
  const PageFit* page_ = nullptr;
};

namespace {

// recompute() treats index 0 (the picture's own size) and index 4 (custom) specially. The names in
// between are looked up with pageSizeNamed, so the order and spelling here must match what that
// lookup knows.
constexpr const char* kPapers[] = {"Picture size", "A4", "A3", "Letter", "Custom"};

// The range starts at 0, and callers that need a larger minimum raise it afterwards.
QDoubleSpinBox* millimetreBox(QWidget* parent, double value, double maximum, const char* name) {
  auto* box = new QDoubleSpinBox(parent);
  box->setRange(0.0, maximum);
  box->setDecimals(1);
  box->setSuffix(QStringLiteral(" mm"));
  box->setValue(value);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

PlotterExportDialog::PlotterExportDialog(RecipeLines lines, QWidget* parent)
    : QDialog(parent), lines_(std::move(lines)) {
  setWindowTitle(QStringLiteral("Export for plotter"));
  setObjectName(QStringLiteral("plotterExportDialog"));
  paper_ = new QComboBox(this);
  paper_->setObjectName(QStringLiteral("paper"));
  for (const char* paper : kPapers) paper_->addItem(QString::fromLatin1(paper));
  customWidth_ = millimetreBox(this, 300.0, 10000.0, "customWidth");
  customHeight_ = millimetreBox(this, 200.0, 10000.0, "customHeight");
  // A minimum of 1 mm keeps a custom page from having zero width or height.
  customWidth_->setMinimum(1.0);
  customHeight_->setMinimum(1.0);
  landscape_ = new QCheckBox(QStringLiteral("Landscape"), this);
  landscape_->setObjectName(QStringLiteral("landscape"));
  margin_ = millimetreBox(this, 10.0, 1000.0, "margin");
  pens_ = new QSpinBox(this);
  pens_->setObjectName(QStringLiteral("pens"));
  // At 0 the box shows "One per colour", and that 0 is passed on to the optimiser unchanged.
  pens_->setRange(0, 64);
  pens_->setSpecialValueText(QStringLiteral("One per colour"));
  speed_ = new QDoubleSpinBox(this);
  speed_->setObjectName(QStringLiteral("speed"));
  speed_->setRange(0.1, 10000.0);
  speed_->setDecimals(1);
  speed_->setValue(40.0);
  speed_->setSuffix(QStringLiteral(" mm/s"));
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  preview_ = new PlotPreview(this);

  auto* custom = new QHBoxLayout;
  custom->addWidget(customWidth_);
  custom->addWidget(new QLabel(QStringLiteral("×"), this));
  custom->addWidget(customHeight_);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Paper:"), paper_);
  form->addRow(QStringLiteral("Custom size:"), custom);
  form->addRow(QString(), landscape_);
  form->addRow(QStringLiteral("Margin:"), margin_);
  form->addRow(QStringLiteral("Pens:"), pens_);
  form->addRow(QStringLiteral("Plotter speed:"), speed_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* save = buttons->addButton(QStringLiteral("Save…"), QDialogButtonBox::AcceptRole);
  save->setObjectName(QStringLiteral("save"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, [this] { chooseFileAndSave(); });

  auto* side = new QVBoxLayout;
  side->addLayout(form);
  side->addWidget(summary_);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(side);
  top->addWidget(preview_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(buttons);

  // Every control feeds the same recompute(). The call at the end of the constructor fills in the
  // summary and the preview before the dialog is first shown.
  auto changed = [this] { recompute(); };
  connect(paper_, &QComboBox::currentIndexChanged, this, changed);
  for (QDoubleSpinBox* box : {customWidth_, customHeight_, margin_, speed_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, changed);
  }
  connect(pens_, &QSpinBox::valueChanged, this, changed);
  connect(landscape_, &QCheckBox::toggled, this, changed);
  recompute();
}

void PlotterExportDialog::recompute() {
  const int paper = paper_->currentIndex();
  // Custom sizes apply only to the "Custom" entry, and the picture-size entry has no orientation
  // or margin.
  customWidth_->setEnabled(paper == 4);
  customHeight_->setEnabled(paper == 4);
  landscape_->setEnabled(paper != 0);
  margin_->setEnabled(paper != 0);
  // The picture-size page is the starting point, and it stays in use when paper is 0.
  page_ = pixelPage(lines_.width, lines_.height);
  if (paper != 0) {
    const PageSize size =
        paper == 4 ? PageSize{customWidth_->value(), customHeight_->value()} : *pageSizeNamed(kPapers[paper]);
    const std::optional<PageFit> fit =
        fitToPage(lines_.width, lines_.height, size, landscape_->isChecked(), margin_->value());
    // When the margins use up the whole page, the preview is cleared and the method returns before
    // plotting.
    if (!fit) {
      summary_->setText(QStringLiteral("The margins leave no room on the page."));
      preview_->show(nullptr, nullptr);
      return;
    }
    page_ = *fit;
  }
  // Pen travel is measured from the page's top-left view corner, the same point where the preview
  // starts and ends its dashed moves.
  plot_ = optimisePlot(lines_.lines, PlotOptions{pens_->value(), {page_.viewLeft, page_.viewTop}});
  summary_->setText(
      QString::fromStdString(plotSummary(plot_.statistics, page_.millimetresPerUnit, PlotSpeed{speed_->value()})));
  preview_->show(&plot_, &page_);
}

QString PlotterExportDialog::summary() const { return summary_->text(); }

std::string PlotterExportDialog::svg() const {
  PlotSvgContent content{lines_.width, lines_.height, std::nullopt, {}, {}};
  // Only the picture-size page carries the picture's background into the SVG.
  if (paper_->currentIndex() == 0) content.background = lines_.background;
  return plotToSvg(plot_, page_, content);
}

std::string PlotterExportDialog::saveTo(const std::string& path) const {
  const std::string text = svg();
  // An empty string means the write succeeded.
  return writeFileAtomically(path, std::span<const char>(text.data(), text.size()));
}

void PlotterExportDialog::chooseFileAndSave() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export for plotter"), QString(),
                                                    QStringLiteral("SVG (*.svg)"));
  if (path.isEmpty()) return;
  QString name = path;
  // Appends ".svg" only when the name lacks it in any letter case, so "plot" becomes "plot.svg"
  // while "plot.SVG" is kept as it is.
  if (!name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) name += QStringLiteral(".svg");
  const std::string error = saveTo(name.toStdString());
  if (!error.empty()) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString("Could not save file: " + error));
    return;
  }
  // The dialog closes only after a successful write. A failure shows the reason and leaves the
  // dialog open for another try.
  accept();
}

PlotterExportDialog* openPlotterExport(QWidget* parent, ImageWindow* window, Messenger& messenger,
                                       const MemoryBudget& budget) {
  if (!window) return nullptr;
  // The lines come from running the window's recipe again within the memory budget. A non-empty
  // error means there is nothing to plot.
  RecipeLines lines = linesOfRecipe(window->document().recipe, budget);
  if (!lines.error.empty()) {
    messenger.information(lines.error);
    return nullptr;
  }
  auto* dialog = new PlotterExportDialog(std::move(lines), parent);
  // The dialog deletes itself when closed, and open() returns at once with the dialog
  // window-modal, so the returned pointer becomes invalid after the user closes it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

}  // namespace zefrin
