/*
 * Covers the Edit menu and its tool buttons. Undo and redo must work through many steps, whether
 * from the menu or the buttons, and the selection frame must be drawn over the picture, not into
 * it. Clear must fill with the background as a step that can be undone.
 */
#include <QLabel>

#include "ui/picture_view.h"
#include "ui/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using EditCommandsTest = AppTest;

// Fills the picture with a colour standing for step k, as a tool would: a step of its own.
void paintStep(ImageDocument& doc, int k) {
  // Opening a step first makes the fill its own entry in the history, separate from the Clear that
  // follows it in the tests.
  doc.beginUndoStep();
  doc.picture().fillRect(RectI{0, 0, doc.width(), doc.height()}, rgb(k * 20, 5, 7));
}

TEST_F(EditCommandsTest, UndoAndRedoWalkThroughEveryStep) {
  ImageDocument& doc = window->newImage()->document();
  const Colour background = doc.picture().background();
  const auto status = [this] { return window->statusPanes().statusLabel()->text().toStdString(); };
  // Eleven paint-and-clear pairs make 22 steps, each undone and then redone below.
  for (int k = 1; k <= 11; ++k) {
    paintStep(doc, k);
    trigger("&Edit", "&Clear");
    EXPECT_EQ(doc.picture().getPixel(3, 3), background);
  }
  // Undo alternates: each Clear is taken back first, showing step k's colour, then its painting,
  // showing the background again.
  for (int k = 11; k >= 1; --k) {
    trigger("&Edit", "&Undo");  // the clearing
    EXPECT_EQ(doc.picture().getPixel(3, 3), rgb(k * 20, 5, 7)) << "undo to step " << k;
    toolButton("undo")->trigger();  // the painting
    EXPECT_EQ(doc.picture().getPixel(3, 3), background);
  }
  EXPECT_FALSE(doc.isDirty()) << "back to the new picture";
  window->refreshCommandStates();
  EXPECT_FALSE(menuItem("&Edit", "&Undo")->isEnabled()) << "nothing to take back";
  EXPECT_FALSE(toolButton("undo")->isEnabled());
  window->undo();  // a key pressed before the greying caught up
  // The trailing space is part of the expected status text.
  EXPECT_EQ(status(), "Nothing to undo ");
  for (int k = 1; k <= 11; ++k) {
    trigger("&Edit", "&Redo");
    EXPECT_EQ(doc.picture().getPixel(3, 3), rgb(k * 20, 5, 7)) << "redo to step " << k;
    toolButton("redo")->trigger();
    EXPECT_EQ(doc.picture().getPixel(3, 3), background);
  }
  window->refreshCommandStates();
  EXPECT_FALSE(menuItem("&Edit", "&Redo")->isEnabled()) << "nothing to bring back";
  EXPECT_TRUE(menuItem("&Edit", "&Undo")->isEnabled());
  // With nothing left to redo, a direct call only reports it in the status bar.
  window->redo();
  EXPECT_EQ(status(), "Nothing to redo ");
  // Redoing everything makes the document changed again, unlike the fully undone state checked
  // earlier.
  EXPECT_TRUE(doc.isDirty());
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(EditCommandsTest, SelectionFrameIsDrawnOnTheScreenOnlyAndSelectAllRemovesIt) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(10, 10, 60, 40);
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Edit", "Se&lection");
  EXPECT_TRUE(image->frameShown());
  EXPECT_EQ(image->selectionPhase(), SelectionPhase::Shown);
  EXPECT_TRUE(image->view().showsFrame());
  EXPECT_EQ(doc.picture().screen(), before);  // drawn over the picture, not into it
  // Animating the frame must leave the stored picture untouched as well.
  image->animateFrame();
  EXPECT_EQ(doc.picture().persistentRaster(), before);

  trigger("&Edit", "S&elect all");
  EXPECT_FALSE(image->frameShown());
  EXPECT_FALSE(image->view().showsFrame());
  EXPECT_EQ(doc.picture().screen(), before);
  // Select all sets the selection to the whole 400 x 300 picture, and the pattern width follows
  // it.
  EXPECT_EQ(doc.selectionWidth(), 400);
  EXPECT_EQ(doc.selectionHeight(), 300);
  EXPECT_EQ(window->settings().patternWidth, 400);
}

TEST_F(EditCommandsTest, ClearEmptiesToTheBackgroundAndCanBeUndone) {
  ImageDocument& doc = window->newImage()->document();
  paintStep(doc, 3);
  // Committed before Clear, so undo brings back step 3's colour: 3 x 20 gives the red value of 60
  // checked below.
  doc.picture().commit();
  toolButton("clean")->trigger();
  EXPECT_EQ(doc.picture().getPixel(50, 50), doc.picture().background());
  EXPECT_TRUE(doc.isDirty());
  toolButton("undo")->trigger();
  EXPECT_EQ(doc.picture().getPixel(50, 50), rgb(60, 5, 7));
}

}  // namespace
}  // namespace zefrin::testing
