// File > "Export for plotter…": the page, pens and speed for the plotter SVG
// of a picture's last run, the summary of what the optimisation gained, and
// a preview of the plot with the pen-up travel dashed over the lines.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "cli/recipe_lines.h"
#include "platform/seams/messenger.h"
#include "plotting/page_fit.h"
#include "plotting/plot_optimiser.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace zefrin {

class ImageWindow;
class PlotPreview;

class PlotterExportDialog final : public QDialog {
 public:
  PlotterExportDialog(RecipeLines lines, QWidget* parent = nullptr);

  const PlotResult& plot() const { return plot_; }
  const PageFit& page() const { return page_; }
  QString summary() const;
  // The SVG as the dialog's choices make it.
  std::string svg() const;
  // Writes the SVG; the reason when it could not.
  std::string saveTo(const std::string& path) const;

 private:
  void recompute();
  void chooseFileAndSave();

  RecipeLines lines_;
  PlotResult plot_;
  PageFit page_;
  QComboBox* paper_;
  QDoubleSpinBox* customWidth_;
  QDoubleSpinBox* customHeight_;
  QCheckBox* landscape_;
  QDoubleSpinBox* margin_;
  QSpinBox* pens_;
  QDoubleSpinBox* speed_;
  QLabel* summary_;
  PlotPreview* preview_;
};

// Opens the dialog for the lines of the window's last run (run again from
// its recipe), or tells the messenger why there are none. Nothing without a
// window. Returns the dialog it opened.
PlotterExportDialog* openPlotterExport(QWidget* parent, ImageWindow* window, Messenger& messenger,
                                       const MemoryBudget& budget);

}  // namespace zefrin
