// File > "Export for plotter…": the lines of the picture's last run, the
// choices of page and pens, the summary, the preview and the saved SVG.
#include <QComboBox>
#include <QImage>
#include <QSpinBox>
#include <fstream>

#include "ui/image_window.h"
#include "ui/plotter_export_dialog.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

class PlotterExportTest : public AppTest {};

// This test reads several values: the lines taken from the last run, the dialog's summary, its SVG
// and layers before and after a page and pen choice, the preview pixels and the saved file.
TEST_F(PlotterExportTest, ExportsTheLastRunWithTheChosenPageAndPens) {
  ImageWindow* image = window->newImage();
  window->settings().pattern = 15;  // Spider
  toolButton("start")->trigger();
  // linesOfRecipe rebuilds the lines from the recipe the run stored in the document, so it must
  // come after the start button; an empty error string means it succeeded.
  RecipeLines lines = linesOfRecipe(image->document().recipe);
  ASSERT_EQ(lines.error, "");
  EXPECT_EQ(lines.width, image->document().picture().width());

  // The dialog takes the lines by move, so `lines` must not be read after this.
  PlotterExportDialog dialog(std::move(lines));
  EXPECT_TRUE(dialog.summary().contains("polylines: ")) << dialog.summary().toStdString();
  EXPECT_NE(dialog.svg().find("<rect "), std::string::npos);  // the picture's size keeps its background
  // The layer count before any paper or pen choice; the two-pen plot must not exceed it.
  const auto fullLayers = dialog.plot().layers.size();

  dialog.findChild<QComboBox*>("paper")->setCurrentText("A4");
  dialog.findChild<QSpinBox*>("pens")->setValue(2);
  EXPECT_DOUBLE_EQ(dialog.page().widthMm, 210.0);
  // Choosing two pens leaves at most two layers, and never more than the unrestricted plot had.
  EXPECT_LE(dialog.plot().layers.size(), 2u);
  EXPECT_LE(dialog.plot().layers.size(), fullLayers);
  const std::string svg = dialog.svg();
  EXPECT_NE(svg.find("width=\"210mm\" height=\"297mm\""), std::string::npos);
  // Once a paper size is chosen the background rectangle is left out of the SVG.
  EXPECT_EQ(svg.find("<rect "), std::string::npos);

  // The preview shows the page in white with the lines and travel on it.
  const QImage preview = dialog.findChild<QWidget*>("plotPreview")->grab().toImage();
  int64_t white = 0, marked = 0;
  for (int y = 0; y < preview.height(); ++y) {
    for (int x = 0; x < preview.width(); ++x) {
      const QRgb c = preview.pixel(x, y);
      white += c == qRgb(255, 255, 255);
      // Dark pixels equal to the top-left pixel are not counted, so a dark backdrop around the
      // page does not pass for lines or travel.
      marked += qGray(c) < 200 && c != preview.pixel(0, 0);
    }
  }
  EXPECT_GT(white, 1000);
  EXPECT_GT(marked, 100);

  const std::string path = tempPath("plot.svg");
  // An empty string from saveTo means success, and the file must then hold exactly the SVG the
  // dialog shows.
  EXPECT_EQ(dialog.saveTo(path), "");
  std::ifstream file(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), svg);
}

TEST_F(PlotterExportTest, TheMenuItemSaysWhyAPictureWithoutARunHasNoLines) {
  window->newImage();
  trigger("&File", "Export for plotter…");
  // Without a run the menu item only shows this message and opens no dialog.
  EXPECT_EQ(messagesSaying("This picture has no generated lines: run a pattern in it first."), 1);
  EXPECT_EQ(window->findChild<PlotterExportDialog*>(), nullptr);
  toolButton("start")->trigger();
  trigger("&File", "Export for plotter…");
  PlotterExportDialog* dialog = window->findChild<PlotterExportDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  // After a run the dialog opens already shown, with a positive polylinesAfter count.
  EXPECT_GT(dialog->plot().statistics.polylinesAfter, 0);
  dialog->close();
}

}  // namespace
}  // namespace zefrin::testing
