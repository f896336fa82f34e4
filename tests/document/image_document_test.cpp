/*
 * Checks ImageDocument: the title taken from a file name, the selection and its corner order, and
 * select-all and resize writing the pattern area into GenerationSettings. It also checks the undo
 * history: steps closed by beginUndoStep, undo and redo that restore pixels and size, a byte
 * budget that drops the oldest steps, and the unsaved flag that saving and undoing move. Undo and
 * redo take the settings so that a restored size is written back to them. Finally it checks that
 * hiding the frame ends transient drawing, and that prepareProcessing fills both buffers and clips
 * the area.
 */
#include "document/image_document.h"

#include <gtest/gtest.h>

namespace zefrin {
namespace {

TEST(ImageDocument, FileTitleIsTheNameAfterTheLastSeparator) {
  struct Case {
    const char* path;
    const char* title;
  };
  // Both backslash and slash count as separators, and a path that ends in one gives an empty
  // title.
  const Case cases[] = {{"C:\\pictures\\a\\b.bmp", "b.bmp"},
                        {"/home/ann/pictures/b.png", "b.png"},
                        {"Image 3", "Image 3"},
                        {"folder\\", ""},
                        {"", ""}};
  for (const Case& c : cases) {
    ImageDocument doc(10, 10, 0);
    doc.setFileName(c.path);
    EXPECT_EQ(doc.fileName(), c.path);
    EXPECT_EQ(doc.title(), c.title) << c.path;
  }
}

TEST(ImageDocument, SelectionReadsTheSameWhicheverCornerComesFirst) {
  ImageDocument doc(400, 300, 0);
  EXPECT_EQ(doc.selectionWidth(), 400);  // a new window selects the whole picture
  EXPECT_EQ(doc.selectionHeight(), 300);
  // The corners come as (250,40) and (50,190): width 250-50=200 and height 190-40=150, with left
  // and top taken from the smaller coordinates.
  doc.setSelection(250, 40, 50, 190);
  EXPECT_EQ(doc.selectionWidth(), 200);
  EXPECT_EQ(doc.selectionHeight(), 150);
  EXPECT_EQ(doc.selectionLeft(), 50);
  EXPECT_EQ(doc.selectionTop(), 40);
}

TEST(ImageDocument, SelectAllAndResizeSetThePatternArea) {
  ImageDocument doc(400, 300, 0);
  GenerationSettings settings;
  doc.setSelection(10, 10, 20, 20);
  doc.selectionOutline = {{10, 10}, {20, 10}, {15, 20}};  // an earlier freehand selection
  doc.selectAll(settings);
  EXPECT_EQ(doc.selection().width, 400);
  EXPECT_TRUE(doc.selectionOutline.empty()) << "a stale outline would still limit the filters";
  EXPECT_EQ(settings.patternWidth, 400);
  EXPECT_EQ(settings.patternHeight, 300);
  EXPECT_EQ(settings.patternLeft, 0);

  doc.setSelection(10, 10, 20, 20);
  // A new size selects the whole picture and writes the pattern size into the settings.
  doc.resizePicture(120, 80, settings);
  EXPECT_EQ(doc.width(), 120);
  EXPECT_EQ(doc.height(), 80);
  EXPECT_EQ(doc.selectionWidth(), 120);
  EXPECT_EQ(settings.patternHeight, 80);
  // The same size again changes nothing, not even the selection.
  doc.setSelection(10, 10, 20, 20);
  doc.resizePicture(120, 80, settings);
  EXPECT_EQ(doc.selectionWidth(), 10);
}

TEST(ImageDocument, UndoAndRedoWalkThroughEveryStepUntilANewChange) {
  ImageDocument doc(4, 4, 0);
  GenerationSettings settings;
  EXPECT_FALSE(doc.isDirty());
  EXPECT_FALSE(doc.canUndo());
  // Each beginUndoStep closes the change before it as a step; the twelfth change stays open and is
  // still counted.
  for (int32_t i = 1; i <= 12; ++i) {
    doc.beginUndoStep();
    doc.picture().setPixel(0, 0, i);
  }
  EXPECT_TRUE(doc.isDirty());
  EXPECT_EQ(doc.undoStepCount(), 12u);  // eleven closed steps and the pending change
  // The first undo reverts the open change, so the pixel steps back from 12 to 11 and on down to
  // 0.
  for (int32_t i = 11; i >= 0; --i) {
    ASSERT_TRUE(doc.undo(settings));
    EXPECT_EQ(doc.picture().getPixel(0, 0), i);
  }
  EXPECT_FALSE(doc.undo(settings));
  EXPECT_FALSE(doc.isDirty()) << "back where it started";
  for (int32_t i = 1; i <= 12; ++i) {
    ASSERT_TRUE(doc.redo(settings));
    EXPECT_EQ(doc.picture().getPixel(0, 0), i);
  }
  EXPECT_FALSE(doc.redo(settings));
  doc.undo(settings);
  doc.undo(settings);
  EXPECT_TRUE(doc.canRedo());
  // Two undos left the pixel at 10. A new change here clears the redo steps, and undoing it
  // restores (1,1) while (0,0) stays 10.
  doc.beginUndoStep();
  doc.picture().setPixel(1, 1, 7);
  doc.beginUndoStep();
  EXPECT_FALSE(doc.canRedo()) << "a new change forgets what was undone";
  ASSERT_TRUE(doc.undo(settings));
  EXPECT_EQ(doc.picture().getPixel(1, 1), 0);
  EXPECT_EQ(doc.picture().getPixel(0, 0), 10);
}

TEST(ImageDocument, AStepWithoutAChangeIsNoStep) {
  ImageDocument doc(8, 8, 0);
  GenerationSettings settings;
  doc.beginUndoStep();
  doc.picture().setPixel(2, 2, 5);
  doc.beginUndoStep();
  doc.undo(settings);
  // A step whose writes leave every pixel as it was is not recorded, so the undone step can still
  // be redone and no undo step remains.
  doc.beginUndoStep();  // an action that changed nothing
  doc.picture().setPixel(3, 3, 0);  // writes the colour that was there
  doc.beginUndoStep();
  EXPECT_TRUE(doc.canRedo()) << "nothing changed, so what was undone can still come back";
  EXPECT_EQ(doc.undoStepCount(), 0u);
}

TEST(ImageDocument, StepsStayWithinTheBudgetOldestFirst) {
  // A full change of 100 by 100 pixels keeps 40,000 bytes, so a budget of 100,000 holds two steps
  // (80,000) but not three.
  ImageDocument doc(100, 100, 0);  // a change of every pixel keeps 40,000 bytes
  GenerationSettings settings;
  doc.setUndoBudget(100000);
  for (int32_t i = 1; i <= 5; ++i) {
    doc.beginUndoStep();
    doc.picture().fillRect(RectI{0, 0, 100, 100}, static_cast<Colour>(i));
  }
  // Closes the fifth change, so the budget is applied to all five steps.
  doc.beginUndoStep();
  EXPECT_EQ(doc.undoStepCount(), 2u);  // only the two newest fit
  EXPECT_LE(doc.history().storedBytes(), 100000u);
  doc.undo(settings);
  EXPECT_EQ(doc.picture().getPixel(50, 50), 4);
  doc.undo(settings);
  EXPECT_EQ(doc.picture().getPixel(50, 50), 3);
  EXPECT_FALSE(doc.undo(settings));
  doc.redo(settings);
  doc.redo(settings);
  // After the two redos, a budget of 1 drops all but the newest step, and undoing it brings back
  // 4.
  doc.setUndoBudget(1);  // the newest step is kept whatever the budget
  EXPECT_EQ(doc.undoStepCount(), 1u);
  doc.undo(settings);
  EXPECT_EQ(doc.picture().getPixel(50, 50), 4);
}

TEST(ImageDocument, SavingAndUndoingDecideWhetherThePictureIsUnsaved) {
  ImageDocument doc(10, 10, 0);
  GenerationSettings settings;
  doc.beginUndoStep();
  doc.picture().setPixel(1, 1, 3);
  EXPECT_TRUE(doc.isDirty());
  // markSaved records the current state as what the file holds; undo moves away from that state
  // and redo returns to it.
  doc.markSaved();
  EXPECT_FALSE(doc.isDirty());
  doc.undo(settings);
  EXPECT_TRUE(doc.isDirty()) << "the file holds the change, the picture no longer";
  doc.redo(settings);
  EXPECT_FALSE(doc.isDirty()) << "back to what the file holds";
  doc.markUnsaved();  // a new result no file holds
  EXPECT_TRUE(doc.isDirty());
  doc.markSaved();
  // startHistoryHere drops the history, so after saving nothing can be undone and nothing is
  // unsaved.
  doc.startHistoryHere();
  EXPECT_FALSE(doc.canUndo());
  EXPECT_FALSE(doc.isDirty());
}

TEST(ImageDocument, UndoBringsBackTheSnapshotsSize) {
  ImageDocument doc(100, 50, 0x123456);
  GenerationSettings settings;
  doc.beginUndoStep();
  // The undo restores the 100x50 size in the document, in the settings and in the selection, along
  // with the snapshot's 0x123456 pixels.
  doc.resizePicture(200, 120, settings);
  doc.picture().setPixel(150, 100, 0xFF);
  doc.undo(settings);
  EXPECT_EQ(doc.width(), 100);
  EXPECT_EQ(doc.height(), 50);
  EXPECT_EQ(settings.imageWidth, 100);
  EXPECT_EQ(settings.imageHeight, 50);
  EXPECT_EQ(doc.selectionWidth(), 100);
  EXPECT_EQ(doc.picture().getPixel(99, 49), 0x123456);
}

TEST(ImageDocument, HidingTheFrameEndsTransientDrawingOnlyWhenAFrameIsShown) {
  ImageDocument doc(20, 20, 0);
  // With persistent off, the write to (1,1) is transient. hideSelectionFrame acts only once
  // startToolWork has shown the frame; it then turns persistent back on and removes the transient
  // pixel.
  doc.picture().state().persistent = false;
  doc.picture().setPixel(1, 1, 0xFF);
  doc.hideSelectionFrame();  // no frame shown: nothing happens
  EXPECT_FALSE(doc.picture().state().persistent);
  doc.startToolWork();
  doc.hideSelectionFrame();
  EXPECT_TRUE(doc.picture().state().persistent);
  EXPECT_FALSE(doc.picture().hasTransientDrawing());
  EXPECT_FALSE(doc.toolWorkShown());
  EXPECT_EQ(doc.picture().getPixel(1, 1), 0);
}

TEST(ImageDocument, PrepareProcessingFillsBothBuffersAndClipsTheArea) {
  // A 30x20 picture with background 0x0000FF and one green pixel at (2,3).
  ImageDocument doc(30, 20, 0x0000FF);
  doc.picture().setPixel(2, 3, 0x00FF00);
  struct Case {
    int32_t sx, sy, ex, ey;
    ImageDocument::ProcessingArea area;
  };
  // The first case is inside the picture and comes back unchanged.
  const Case cases[] = {
      {5, 4, 15, 10, {5, 4, 15, 10}},
      {-5, -4, 10, 8, {0, 0, 15, 12}},     // left/top below 0 start at 0, keeping the width
      {20, 10, 60, 90, {20, 10, 30, 20}},  // right/bottom cut at the buffer
  };
  for (const Case& c : cases) {
    doc.setSelection(c.sx, c.sy, c.ex, c.ey);
    EXPECT_EQ(doc.prepareProcessing(), c.area);
  }
  EXPECT_EQ(doc.undoStepCount(), 1u);  // the change made before; the three preparations changed nothing
  for (PixelBuffer* buffer : {&doc.imageBuffer(), &doc.workBuffer()}) {
    ASSERT_TRUE(buffer->hasRaster());
    EXPECT_EQ(buffer->width(), 30);
    // Picture line 3 is buffer row 20 - 1 - 3; green is the middle byte.
    const uint8_t* pixel = buffer->bits() + 16 * buffer->rowStride() + 2 * 3;
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[1], 0xFF);
    EXPECT_EQ(pixel[2], 0);
  }
  // An operation in the image buffer alone gets no work buffer, not even
  // the one a previous preparation left.
  doc.prepareProcessing(ImageDocument::WorkBuffer::None);
  EXPECT_TRUE(doc.imageBuffer().hasRaster());
  EXPECT_FALSE(doc.workBuffer().hasRaster());
}

}  // namespace
}  // namespace zefrin
