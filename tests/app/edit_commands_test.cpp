/*
 * Drives Edit commands and toolbar buttons on a new image through the app fixture, checking the
 * undo depth, the selection frame drawn on screen, and clearing.
 */
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using EditCommandsTest = AppTest;

// Fills the picture with a colour standing for step k.
void paintStep(ImageDocument& doc, int k) {
  // Step 3, for example, gives rgb(60, 5, 7), which the clear test expects back after undo.
  doc.picture().fillRect(RectI{0, 0, doc.width(), doc.height()}, rgb(k * 20, 5, 7));
}

TEST_F(EditCommandsTest, UndoWalksBackTenSnapshotsNewestFirst) {
  ImageDocument& doc = window->newImage()->document();
  // Eleven clears leave eleven snapshots (steps 0 to 10), but only ten can be walked back.
  for (int k = 0; k <= 10; ++k) {
    paintStep(doc, k);
    trigger("&Edit", "&Clear");  // snapshot of step k, then an empty picture
    EXPECT_EQ(doc.picture().getPixel(3, 3), doc.picture().background());
  }
  for (int k = 10; k >= 1; --k) {
    trigger("&Edit", "&Undo");
    EXPECT_EQ(doc.picture().getPixel(3, 3), rgb(k * 20, 5, 7)) << "undo to step " << k;
  }
  trigger("&Edit", "&Undo");  // the oldest snapshot (step 0) was dropped
  EXPECT_EQ(doc.picture().getPixel(3, 3), rgb(20, 5, 7));
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(EditCommandsTest, SelectionFrameIsDrawnOnTheScreenOnlyAndSelectAllRemovesIt) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(10, 10, 60, 40);
  // The frame is drawn only on the screen raster, so the persistent raster must stay equal to this
  // copy throughout.
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Edit", "Se&lection");
  EXPECT_TRUE(image->frameShown());
  EXPECT_EQ(doc.toolPhase, 2);
  int grey = 0;  // light phase: a dotted light grey top edge
  // Counts grey pixels on row 10 for x from 10 to 59. The bounds 10 < count < 50 accept a dotted
  // edge but reject no edge or a solid one.
  for (int x = 10; x < 60; ++x) grey += doc.picture().screen().at(x, 10) == pixelFromColour(0xC0C0C0) ? 1 : 0;
  EXPECT_GT(grey, 10);
  EXPECT_LT(grey, 50);
  image->animateFrame();  // dark phase: black dashes
  EXPECT_EQ(doc.picture().screen().at(10, 10), pixelFromColour(0x000000));
  EXPECT_EQ(doc.picture().persistentRaster(), before);

  trigger("&Edit", "S&elect all");
  EXPECT_FALSE(image->frameShown());
  EXPECT_EQ(doc.picture().screen(), before);
  // Select all spans the whole 400 x 300 picture and also sets logicalX to its width.
  EXPECT_EQ(doc.selectionWidth(), 400);
  EXPECT_EQ(doc.selectionHeight(), 300);
  EXPECT_EQ(window->settings().logicalX, 400);
}

TEST_F(EditCommandsTest, ClearEmptiesToTheBackgroundAndCanBeUndone) {
  ImageDocument& doc = window->newImage()->document();
  paintStep(doc, 3);
  // Step 3 is committed before the clear, and undo is expected to bring back its colour rgb(60, 5,
  // 7).
  doc.picture().commit();
  toolButton("clean")->trigger();
  EXPECT_EQ(doc.picture().getPixel(50, 50), doc.picture().background());
  EXPECT_TRUE(doc.isDirty());
  toolButton("undo")->trigger();
  EXPECT_EQ(doc.picture().getPixel(50, 50), rgb(60, 5, 7));
}

}  // namespace
}  // namespace zefrin::testing
