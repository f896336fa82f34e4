// The "Rotate" tool window driven through its buttons.
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>

#include "ui/rotate_window.h"
#include "app_fixture.h"
#include "ui/generator/number_box.h"
#include "imaging/picture_transforms.h"

namespace zefrin::testing {
namespace {

// Each test starts with the Rotate window opened from the Tools menu; the ASSERT in SetUp ends the
// test if the window is absent.
class RotateWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    trigger("&Tools", "&Rotate and Resize");
    rotate = window->rotateWindow();
    ASSERT_NE(rotate, nullptr);
  }
  // An image with a 40 x 30 selection at (100, 50) whose pixels all differ.
  ImageDocument& imageWithSelection() {
    ImageDocument& doc = window->newImage()->document();
    // Each pixel holds its own coordinates, so inside the selection (x 100..139, y 50..79) all
    // colours differ and any result pixel tells where it came from; the selection's top-left is
    // rgb(100, 50, 5).
    for (int32_t y = 0; y < doc.height(); ++y)
      for (int32_t x = 0; x < doc.width(); ++x) doc.picture().setPixel(x, y, rgb(x % 256, y % 256, 5));
    doc.picture().commit();
    // Right and bottom are exclusive: 140 - 100 = 40 wide and 80 - 50 = 30 high, as the width and
    // height boxes later show.
    doc.setSelection(100, 50, 140, 80);
    doc.startHistoryHere();  // as if opened from a file
    return doc;
  }
  // Finds a button by group title and caption; a failed ASSERT returns only from this helper, so
  // the test goes on with the failure recorded.
  void click(const char* group, const char* caption) {
    QPushButton* button = rotate->button(QString::fromLatin1(group), QString::fromLatin1(caption));
    ASSERT_NE(button, nullptr) << group << " / " << caption;
    button->click();
  }
  // Null when no subwindow is active or the active one is not an image.
  ImageDocument* current() {
    auto* image = dynamic_cast<ImageWindow*>(window->mdiArea()->currentSubWindow());
    return image ? &image->document() : nullptr;
  }
  RotateWindow* rotate = nullptr;
};

TEST_F(RotateWindowTest, EveryGoWithoutASourceAsksForOne) {
  EXPECT_TRUE(rotate->isVisible());
  click("Incline Horizontal", "GO");
  click("Incline Vertical", "GO");
  click("Rotation", "GO");
  click("Rotation", "90");
  click("Set width, height and orientation", "GO");
  // Each of the five transform buttons gives the same message and opens no window.
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 5);
  EXPECT_EQ(window->openImageCount(), 0);
  // Paste selection with no image window gives no message, so the count stays at five.
  click("Load original image", "Paste selection");  // no image window: nothing happens
  EXPECT_FALSE(rotate->source().has_value());
  EXPECT_EQ(messenger.messages.size(), 5u);
  // The OK button sits in an unnamed group; clicking it hides the window.
  click("", "OK");
  EXPECT_FALSE(rotate->isVisible());
}

TEST_F(RotateWindowTest, PasteSelectionShowsItsSizeAndEachTransformOpensANewWindow) {
  ImageDocument& doc = imageWithSelection();
  click("Load original image", "Paste selection");
  ASSERT_TRUE(rotate->source().has_value());
  bool widthShown = false;
  for (QLabel* label : rotate->findChildren<QLabel*>()) widthShown |= label->text() == QStringLiteral("Width = 40");
  EXPECT_TRUE(widthShown);
  EXPECT_EQ(rotate->widthBox()->integer(), 40);
  EXPECT_EQ(rotate->heightBox()->integer(), 30);
  // Pasting the selection leaves the source image unmodified.
  EXPECT_FALSE(doc.isDirty());

  rotate->inclineHorizontalBar()->setValue(100);
  click("Incline Horizontal", "GO");
  // Each GO opens a new image window and keeps the original, hence two.
  ASSERT_EQ(window->openImageCount(), 2);
  EXPECT_EQ(current()->width(), 80);
  EXPECT_EQ(current()->height(), 30);
  // Inclined by 100, the 40-wide selection becomes 80 wide, and its top-left pixel rgb(100, 50, 5)
  // sits at x = 40 on the top row; the uncovered corner takes the background colour.
  EXPECT_EQ(current()->picture().getPixel(40, 0), rgb(100, 50, 5));
  EXPECT_EQ(current()->picture().getPixel(0, 0), window->settings().backgroundColour);

  // The 90 button sets the bar to 90 and rotates the pasted source, not the newest window: 40 x 30
  // becomes 30 x 40, with the selection's top-right pixel rgb(139, 50, 5) now at the top-left.
  click("Rotation", "90");
  EXPECT_EQ(rotate->rotationBar()->value(), 90);
  EXPECT_EQ(current()->width(), 30);
  EXPECT_EQ(current()->height(), 40);
  EXPECT_EQ(current()->picture().getPixel(0, 0), rgb(139, 50, 5));

  rotate->rotationBar()->setValue(45);
  click("Rotation", "GO");
  // The 45 degree result is sized by rotatedSize of the 40 x 30 source, again not of the previous
  // result.
  EXPECT_EQ(current()->width(), rotatedSize({40, 30}, 45).width);
  EXPECT_EQ(current()->picture().getPixel(0, 0), window->settings().backgroundColour);

  rotate->inclineVerticalBar()->setValue(50);
  click("Incline Vertical", "GO");
  EXPECT_EQ(current()->height(), 45);
  EXPECT_TRUE(current()->isDirty()) << "a new result no file holds";
  // The original plus four results makes five windows; results start dirty, while the original
  // stays clean.
  EXPECT_EQ(window->openImageCount(), 5);
  EXPECT_FALSE(doc.isDirty());
}

TEST_F(RotateWindowTest, WidthAndHeightScaleWithTheChosenFlipAndBadBoxesChangeNothing) {
  imageWithSelection();
  click("Load original image", "Paste selection");
  EXPECT_EQ(rotate->orientation()->checkedId(), 3);  // Flip Horizontal and Vertical on opening
  // Choice 1 mirrors left to right at the source size: the top-left pixel comes from the
  // selection's top-right (139, 50), and the bottom-right from its bottom-left (100, 79).
  rotate->orientation()->button(1)->setChecked(true);
  click("Set width, height and orientation", "GO");
  EXPECT_EQ(current()->width(), 40);
  EXPECT_EQ(current()->picture().getPixel(0, 0), rgb(139, 50, 5));  // mirrored
  EXPECT_EQ(current()->picture().getPixel(39, 29), rgb(100, 79, 5));

  // Choice 0 keeps the orientation while scaling to 80 x 15, so the bottom-right pixel still comes
  // from the selection's bottom-right, rgb(139, 79, 5).
  rotate->orientation()->button(0)->setChecked(true);
  rotate->widthBox()->findChild<QLineEdit*>()->setText(QStringLiteral("80"));
  rotate->heightBox()->findChild<QLineEdit*>()->setText(QStringLiteral("15"));
  click("Set width, height and orientation", "GO");
  EXPECT_EQ(current()->width(), 80);
  EXPECT_EQ(current()->height(), 15);
  EXPECT_EQ(current()->picture().getPixel(79, 14), rgb(139, 79, 5));

  // None of the bad widths below may open a window.
  const int32_t windows = window->openImageCount();
  // Non-numeric, zero and negative widths each give kBadSizeMessage.
  for (const char* width : {"abc", "0", "-5"}) {
    rotate->widthBox()->findChild<QLineEdit*>()->setText(QString::fromLatin1(width));
    click("Set width, height and orientation", "GO");
  }
  // 40000 is a valid number but beyond the limits, so it gives a different message, making four in
  // all.
  rotate->widthBox()->findChild<QLineEdit*>()->setText(QStringLiteral("40000"));
  click("Set width, height and orientation", "GO");
  EXPECT_EQ(messagesSaying(kBadSizeMessage), 3);
  EXPECT_EQ(messenger.messages.size(), 4u);  // and one for the size beyond the limits
  EXPECT_EQ(window->openImageCount(), windows);
}

TEST_F(RotateWindowTest, ColourAndFileSources) {
  // The colour chooser is replaced so that Set Color gets 0x336699 without showing a dialog.
  window->chooseToolColour = [](Colour) { return std::optional<Colour>(0x336699); };
  click("Load original image", "Set Color");
  ASSERT_TRUE(rotate->source().has_value());
  // A colour source is 100 wide and filled with the chosen colour.
  EXPECT_EQ(rotate->source()->width(), 100);
  EXPECT_EQ(rotate->source()->at(50, 50), pixelFromColour(0x336699));

  const std::string path = tempPath("source.bmp");
  QImage picture(7, 5, QImage::Format_RGB32);
  picture.fill(QColor(1, 2, 3));
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
  dialogs.openAnswers.push_back(path);
  click("Load original image", "Load image from file");
  ASSERT_EQ(rotate->source()->width(), 7);
  // The open dialog offers these patterns for source images.
  EXPECT_EQ(dialogs.openFilters.front().patterns, "*.BMP;*.GIF;*.JPG;*.DIB");

  dialogs.openAnswers.push_back(tempPath("missing.bmp"));
  click("Load original image", "Load image from file");
  // A missing file is refused with one message, and the previous 7-wide source is kept.
  EXPECT_EQ(rotate->source()->width(), 7);  // the old source stays
  EXPECT_EQ(messenger.messages.size(), 1u);
}

}  // namespace
}  // namespace zefrin::testing
