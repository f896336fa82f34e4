/*
 * Checks which zoom levels are offered for a picture's size, both as plain functions and in the
 * dialog opened by the "mashtab" tool button. It also checks that zooming draws each pixel as a
 * square block and that a second press of the button brings back the exact original raster.
 */
#include <QRadioButton>

#include "ui/zoom_choices.h"
#include "ui/zoom_dialog.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using ZoomTest = AppTest;

TEST(ZoomChoices, LargestLevelFollowsThePictureSize) {
  struct Case {
    int32_t width, height, largest;
  };
  // The pairs mark the limits: index 4 up to 100×70, index 3 up to 130×90, and index 1 up to
  // 400×280. Going one past in either direction drops a level, so 101×70 gives 3 and 100×281 gives
  // 0.
  const Case cases[] = {{100, 70, 4},  {101, 70, 3},  {120, 80, 3},  {130, 90, 3}, {131, 90, 2},
                        {200, 140, 2}, {400, 280, 1}, {401, 100, 0}, {100, 281, 0}};
  for (const Case& c : cases) EXPECT_EQ(largestZoomIndex(c.width, c.height), c.largest) << c.width << "x" << c.height;
  // A chosen index above the largest allowed is pulled down to that largest. At 120×80 the largest
  // is 3, so 4 becomes 3.
  EXPECT_EQ(zoomIndexAfterShow(4, 120, 80), 3);  // 800% -> 600%
  EXPECT_EQ(zoomIndexAfterShow(2, 500, 500), 0);
  EXPECT_EQ(zoomIndexAfterShow(1, 50, 50), 1);  // nothing moves when all are offered
}

TEST_F(ZoomTest, DialogEnablesTheLevelsForTheActivePicture) {
  window->settings().imageWidth = 120;
  window->settings().imageHeight = 80;
  window->newImage();
  toolButton("mashtab")->trigger();
  ZoomDialog* dialog = window->zoomDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Form1");
  // At 120×80 the largest index is 3, so options 0 to 3 are enabled and option 4 is not.
  const bool expected120[] = {true, true, true, true, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog->option(i)->isEnabled(), expected120[i]) << i;
  dialog->reject();

  window->settings().imageWidth = 401;
  window->settings().imageHeight = 100;
  window->newImage();
  toolButton("mashtab")->trigger();
  // At 401×100 only option 0 is left enabled, and it is also the checked one.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog->option(i)->isEnabled(), i == 0) << i;
  EXPECT_TRUE(dialog->option(0)->isChecked());
  dialog->reject();
}

TEST_F(ZoomTest, ZoomInMakesPixelBlocksAndReturnRestoresTheImage) {
  window->settings().imageWidth = 90;
  window->settings().imageHeight = 60;
  ImageWindow* image = window->newImage();
  Picture& picture = image->document().picture();
  picture.setPixel(5, 7, rgb(255, 0, 0));
  const RasterImage original = picture.persistentRaster();

  toolButton("mashtab")->trigger();
  // Option 4 is 800%, so 90×60 grows to 720×480. Pixel (5,7) becomes the block with x from 40 to
  // 47 and y from 56 to 63, and x 48 is already outside it.
  window->zoomDialog()->option(4)->setChecked(true);
  window->zoomDialog()->accept();
  ASSERT_TRUE(image->zoomed());
  EXPECT_EQ(picture.width(), 720);
  EXPECT_EQ(picture.height(), 480);
  for (int y = 56; y < 64; ++y) {
    for (int x = 40; x < 48; ++x) EXPECT_EQ(picture.getPixel(x, y), rgb(255, 0, 0));
  }
  EXPECT_NE(picture.getPixel(48, 56), rgb(255, 0, 0));

  // While the image is maximized the button is refused with a message and the zoom stays. Once the
  // image is back in normal state, the same button undoes the zoom without opening the dialog.
  image->showMaximized();
  toolButton("mashtab")->trigger();
  EXPECT_EQ(messagesSaying("Active window must be normal state for this action"), 1);
  EXPECT_TRUE(image->zoomed());
  image->showNormal();
  toolButton("mashtab")->trigger();
  EXPECT_FALSE(image->zoomed());
  EXPECT_EQ(picture.persistentRaster(), original);
}

}  // namespace
}  // namespace zefrin::testing
