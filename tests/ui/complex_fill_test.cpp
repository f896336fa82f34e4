/*
 * Runs the Start button in complex generation mode and checks where it paints: the default texture
 * brush fills the selection and nothing outside it. When the texture file is missing, the picture
 * stays as it was and the status bar names the file.
 */
#include <QLabel>

#include "ui/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using ComplexFillAppTest = AppTest;

TEST_F(ComplexFillAppTest, GoInComplexModeFillsTheSelectionWithTheDefaultTexture) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(100, 80, 300, 220);
  GenerationSettings& settings = window->settings();
  settings.mode = GenerationMode::Complex;
  settings.firstShape = 0;  // the plain rectangle
  const ComplexFill& fill = window->complexFill();
  // Both assertions are preconditions: without a texture brush the fill being checked would not be
  // this one.
  ASSERT_EQ(fill.brushes.fill.brushType, brush_type::kTexture);
  ASSERT_FALSE(fill.brushes.fill.texture.empty());  // the textures folder was found

  toolButton("start")->trigger();
  const Colour background = doc.picture().background();
  int inside = 0, outside = 0;
  for (int y = 0; y < doc.height(); ++y) {
    for (int x = 0; x < doc.width(); ++x) {
      if (doc.picture().getPixel(x, y) == background) continue;
      (x >= 100 && x < 300 && y >= 80 && y < 220 ? inside : outside)++;
    }
  }
  // 190 x 130 is the 200 x 140 selection less 10 pixels in each direction.
  EXPECT_GT(inside, 190 * 130);  // all but the pen's margin
  EXPECT_EQ(outside, 0);
}

TEST_F(ComplexFillAppTest, AMissingTextureIsSaidInTheStatusBar) {
  ImageWindow* image = window->newImage();
  window->settings().mode = GenerationMode::Complex;
  window->complexFill().brushes.fill.texture = tempPath("gone.bmp");
  // The whole stored raster is compared, so even a partial drawing left behind would fail the
  // test.
  const RasterImage before = image->document().picture().persistentRaster();
  toolButton("start")->trigger();
  EXPECT_EQ(image->document().picture().persistentRaster(), before);
  const std::string status = window->statusPanes().statusLabel()->text().toStdString();
  // Only the file name has to appear somewhere in the status text.
  EXPECT_NE(status.find("gone.bmp"), std::string::npos) << status;
}

}  // namespace
}  // namespace zefrin::testing
