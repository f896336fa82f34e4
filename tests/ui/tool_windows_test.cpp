/*
 * Tests the Duplicate, Texturising and Text tool windows through the app fixture. Each test opens
 * a tool from its menu item or from the window's show method, fills in its texture picker and
 * boxes, and presses go or print. It then checks the picture's pixels, the undo step count and the
 * messages the fixture's messenger collected. Refused input must leave the tool visible and the
 * picture unchanged, with one matching message per attempt. The fixture below adds a lookup of the
 * active image window and a generator of position-coded textures, so placement and mirroring can
 * be checked pixel by pixel.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <fstream>

#include "ui/duplicate_window.h"
#include "ui/text_window.h"
#include "ui/texture_picker.h"
#include "ui/texturising_window.h"
#include "ui/tool_windows.h"
#include "app_fixture.h"
#include "ui/generator/number_box.h"

namespace zefrin::testing {
namespace {

class ToolWindowsTest : public AppTest {
 protected:
  // Casts the MDI area's current subwindow to ImageWindow. The result is null when no subwindow is
  // current or the current one is another kind, so tests can assert that a tool opened an image.
  ImageWindow* activeWindow() const { return dynamic_cast<ImageWindow*>(window->mdiArea()->currentSubWindow()); }
  // A texture whose every pixel is distinct: red = x, green = y.
  static RasterImage numbered(int32_t width, int32_t height) {
    RasterImage image(width, height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) image.set(x, y, pixelFromColour(rgb(x % 256, y % 256, 9)));
    return image;
  }
};

TEST_F(ToolWindowsTest, DuplicateMakesANewMirroredImageOfFreeSizes) {
  trigger("&Tools", "&Duplicate");
  DuplicateWindow& tool = window->toolWindows().duplicate();
  EXPECT_TRUE(tool.isVisible());
  tool.texturePicker().setTexture(numbered(400, 300));
  tool.chooseConfiguration(4);
  tool.go();
  EXPECT_FALSE(tool.isVisible());
  ImageWindow* image = activeWindow();
  ASSERT_NE(image, nullptr);
  const Picture& p = image->document().picture();
  ASSERT_EQ(p.width(), 600);  // cells of 300 x 200: 600 / 2 and 400 / 2
  ASSERT_EQ(p.height(), 400);
  // The four cells mirror each other around the centre.
  EXPECT_EQ(p.getPixel(10, 20), p.getPixel(589, 20));
  EXPECT_EQ(p.getPixel(10, 20), p.getPixel(10, 379));
  // Neighbouring pixels differ in red, so the equalities above cannot come from a flat texture.
  EXPECT_NE(p.getPixel(10, 20), p.getPixel(11, 20));
  EXPECT_TRUE(image->document().isDirty());
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(ToolWindowsTest, DuplicateRefusesAMatrixItCannotLayAndStaysOpen) {
  trigger("&Tools", "&Duplicate");
  DuplicateWindow& tool = window->toolWindows().duplicate();
  tool.texturePicker().setTexture(numbered(40, 30));
  // Zero, a negative value, text and an empty box are each refused once, which gives the count of
  // 4 below.
  for (const char* columns : {"0", "-2", "abc", ""}) {
    tool.columnsBox().findChild<QLineEdit*>()->setText(QString::fromLatin1(columns));
    tool.go();
    EXPECT_TRUE(tool.isVisible()) << columns;
  }
  EXPECT_EQ(messagesSaying(kMatrixSizeMessage), 4);
  // 1300 columns of a 600-pixel picture are below a pixel wide.
  tool.columnsBox().setInteger(1300);
  tool.go();
  EXPECT_EQ(messagesSaying(kCellTooSmallMessage), 1);
  // None of the refused attempts may leave an image window open.
  EXPECT_EQ(window->openImageCount(), 0);
}

TEST_F(ToolWindowsTest, DuplicateFillsTheSelectionAndBackUndoesIt) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(100, 50, 300, 250);
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Tools", "&Duplicate");
  DuplicateWindow& tool = window->toolWindows().duplicate();
  tool.texturePicker().setTexture(RasterImage(10, 10, pixelFromColour(rgb(200, 10, 10))));
  tool.chooseFillSelection(false);
  tool.go();
  // The corners checked show the selection covers x 100..299 and y 50..249; columns 99 and 300
  // stay background, so the right and bottom edges are exclusive.
  EXPECT_EQ(doc.picture().getPixel(100, 50), rgb(200, 10, 10));
  EXPECT_EQ(doc.picture().getPixel(299, 249), rgb(200, 10, 10));
  EXPECT_EQ(doc.picture().getPixel(99, 50), doc.picture().background());
  EXPECT_EQ(doc.picture().getPixel(300, 249), doc.picture().background());
  // "Default" counts texture cells over the selection: 200 / 10.
  tool.setDefaultMatrix();
  EXPECT_EQ(tool.columnsBox().integer(), 20);
  // Back restores the raster to exactly the copy taken before go.
  tool.findChild<QPushButton*>(QStringLiteral("back"))->click();
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ToolWindowsTest, DuplicateGeneratesAPatternInEveryCell) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(0, 0, 400, 300);
  DuplicateWindow& tool = *window->showDuplicateWindow();
  tool.chooseFillSelection(true);
  tool.go();
  const Pixel background = pixelFromColour(doc.picture().background());
  // With Fill Selection, a 400 x 300 selection is expected to split into a 2 x 2 matrix of 200 x
  // 150 cells. Each cell needs at least one pixel differing from the background.
  for (const RectI& cell :
       {RectI{0, 0, 200, 150}, RectI{200, 0, 400, 150}, RectI{0, 150, 200, 300}, RectI{200, 150, 400, 300}}) {
    bool drawn = false;
    // The !drawn conditions end both loops at the first drawn pixel of a cell.
    for (int32_t y = cell.top; y < cell.bottom && !drawn; ++y)
      for (int32_t x = cell.left; x < cell.right && !drawn; ++x)
        drawn = doc.picture().persistentRaster().at(x, y) != background;
    EXPECT_TRUE(drawn) << cell.left << "," << cell.top;
  }
  // Generating into the cells must not change the selection.
  EXPECT_EQ(doc.selectionWidth(), 400);
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(ToolWindowsTest, ATextureFileThatCannotBeReadIsReportedAndChangesNothing) {
  const std::string path = tempPath("broken.bmp");
  // Text written under a .bmp name, so loading the file must fail.
  std::ofstream(path) << "not a picture";
  TexturePicker& picker = window->showDuplicateWindow()->texturePicker();
  picker.setTexture(numbered(8, 8));
  // The queued path is what the next open-file dialog answers.
  dialogs.openAnswers.push_back(path);
  picker.loadFromFile();
  ASSERT_EQ(messenger.messages.size(), 1u);
  // rfind at position 0 returning 0 means the message starts with this prefix.
  EXPECT_EQ(messenger.messages[0].text.rfind("Could not load file: ", 0), 0u);
  // A failed load keeps the 8 x 8 texture that was set before.
  ASSERT_TRUE(picker.hasTexture());
  EXPECT_EQ(picker.texture()->width(), 8);
}

TEST_F(ToolWindowsTest, TexturisingOverTheSelectionOnly) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.picture().fillRect(RectI{0, 0, 400, 300}, rgb(200, 40, 40));
  doc.picture().commit();
  // The fill becomes the starting state, so the undo count below starts at 0.
  doc.startHistoryHere();  // as if opened from a file
  doc.setSelection(10, 10, 110, 60);
  trigger("&Image", "Te&xturising");
  TexturisingWindow& tool = window->toolWindows().texturising();
  ASSERT_TRUE(tool.isVisible());

  // Without a texture: told so, nothing changed, no snapshot.
  tool.go();
  EXPECT_EQ(messagesSaying("Please select an texture image to process."), 1);
  // A refused go takes no undo snapshot.
  EXPECT_EQ(doc.undoStepCount(), 0u);

  tool.texturePicker().setColour(rgb(0, 0, 255));
  // Saturation 0 should give grey, which the equal channels below check inside the selection.
  tool.saturationBox().setText(QStringLiteral("0"));
  tool.go();
  EXPECT_FALSE(tool.isVisible());
  const Colour inside = doc.picture().getPixel(50, 30);
  EXPECT_TRUE(redOf(inside) == greenOf(inside) && greenOf(inside) == blueOf(inside));
  // A pixel outside the selection keeps the red fill.
  EXPECT_EQ(doc.picture().getPixel(200, 100), rgb(200, 40, 40));
  EXPECT_EQ(doc.undoStepCount(), 1u);
}

TEST_F(ToolWindowsTest, TexturisingRefusesBoxesWithoutANumber) {
  ImageWindow* image = window->newImage();
  const RasterImage before = image->document().picture().persistentRaster();
  TexturisingWindow& tool = *window->showTexturisingWindow();
  tool.texturePicker().setColour(rgb(255, 255, 255));
  // An empty box is not a whole number and is refused.
  tool.intensityBox().setText(QString());
  tool.go();
  EXPECT_EQ(messagesSaying("\"Intensity (%)\" must be a whole number."), 1);
  EXPECT_TRUE(tool.isVisible());
  EXPECT_EQ(image->document().picture().persistentRaster(), before);
  // The scroll bar writes its box; "Default" puts all three back.
  tool.intensityBar().setValue(250);
  EXPECT_EQ(tool.intensityBox().text(), QStringLiteral("250"));
  tool.setDefaults();
  EXPECT_EQ(tool.intensityBox().text(), QStringLiteral("100"));
  EXPECT_EQ(tool.midValueBox().text(), QStringLiteral("64"));
}

TEST_F(ToolWindowsTest, TextIsPrintedIntoTheSelectionAndCancelHidesTheWindow) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(50, 50, 350, 250);
  trigger("&Tools", "&Text");
  TextWindow& tool = window->toolWindows().text();
  ASSERT_TRUE(tool.isVisible());
  tool.setFont(TextFont{"Arial", 36});
  // With the background box on and both offsets at 0, the printed box starts at the selection's
  // top-left corner (50,50).
  tool.backgroundCheck().setChecked(true);
  tool.horizontalBox().setInteger(0);
  tool.verticalBox().setInteger(0);
  tool.findChild<QPushButton*>(QStringLiteral("print"))->click();
  // The background box starts at the selection's top-left corner.
  EXPECT_EQ(doc.picture().getPixel(50, 50), rgb(128, 128, 255));
  EXPECT_EQ(doc.picture().getPixel(49, 50), doc.picture().background());
  // Each print adds one undo step, and the window's undo button removes it.
  EXPECT_EQ(doc.undoStepCount(), 1u);
  EXPECT_TRUE(tool.isVisible());  // Print leaves the window open for more
  tool.findChild<QPushButton*>(QStringLiteral("undo"))->click();
  EXPECT_EQ(doc.picture().getPixel(50, 50), doc.picture().background());
  tool.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
  EXPECT_FALSE(tool.isVisible());
}

TEST_F(ToolWindowsTest, TextRefusesUnusableBoxesAndFillWithoutTexture) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  TextWindow& tool = *window->showTextWindow();
  const RasterImage before = doc.picture().persistentRaster();
  // Text goes straight into the line edit, past setInteger, so the box holds something that is not
  // a number.
  tool.horizontalBox().findChild<QLineEdit*>()->setText(QStringLiteral("x"));
  tool.print();
  EXPECT_EQ(messagesSaying("\"Horizontal\" must be a number from 0 to 100."), 1);
  tool.horizontalBox().setInteger(50);
  // The outline kind also checks its border width, here 0, which is outside 1 to 100.
  tool.setKind(TextKind::Outline);
  tool.borderWidthBox().setInteger(0);
  tool.print();
  EXPECT_EQ(messagesSaying("\"Border width\" must be a whole number from 1 to 100."), 1);
  // Neither refusal touched the picture or added an undo step.
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  EXPECT_EQ(doc.undoStepCount(), 0u);

  // Texture fill without a chosen texture is refused with its own message.
  tool.setKind(TextKind::TextureFill);
  tool.print();
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 1);
}

}  // namespace
}  // namespace zefrin::testing
