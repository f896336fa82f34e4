// View > "Smooth Lines": the toggle reaches the runs and is remembered.
#include <QAction>
#include <set>

#include "ui/image_window.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

TEST_F(AppTest, SmoothLinesToggleDrawsNewRunsSmoothAndIsRememberedAtTheNextStart) {
  QAction* toggle = menuItem("&View", "&Smooth Lines");
  ASSERT_TRUE(toggle->isCheckable());
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(window->state().smoothLines);

  toggle->trigger();
  EXPECT_TRUE(window->state().smoothLines);
  window->settings().pattern = 15;  // Spider: lines at every angle
  ImageWindow* image = window->newImage();
  toolButton("start")->trigger();
  const RasterImage& picture = image->document().picture().persistentRaster();
  // Blended edges: far more colours than the background and the line colours.
  const std::set<Pixel> colours(picture.data(), picture.data() + picture.width() * picture.height());
  EXPECT_GT(colours.size(), 40u);

  restart();
  EXPECT_TRUE(menuItem("&View", "&Smooth Lines")->isChecked());
  EXPECT_TRUE(window->state().smoothLines);
  menuItem("&View", "&Smooth Lines")->trigger();
  restart();
  EXPECT_FALSE(window->state().smoothLines);
}

}  // namespace
}  // namespace zefrin::testing
