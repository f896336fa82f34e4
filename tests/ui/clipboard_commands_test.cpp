// Copy and the eight pastes: through a recording clipboard, and once through
// the real clipboard of the offscreen platform.
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ui/alpha_blend_dialog.h"
#include "ui/picture_view.h"
#include "ui/rotate_window.h"
#include "ui/transparent_colour_dialog.h"
#include "ui/imaging/combination_dialog.h"
#include "app_fixture.h"
#include "qt/qt_clipboard.h"
#include "platform/seams/clipboard.h"

namespace zefrin::testing {
namespace {

// The background of the transparent-paste picture, and the colour the transparent-colour dialog is
// expected to offer first.
constexpr Colour kWhite = 0xFFFFFF;

// Holds what was put; reads give it back, or the scripted problem.
class RecordingClipboard final : public Clipboard {
 public:
  // Keeps a copy of the picture and counts the puts, so a test can tell a Copy that put nothing
  // from one that did.
  bool putBitmap(const RasterImage& picture) override {
    held = picture;
    ++puts;
    return true;
  }
  // With nothing held, the read fails and reports emptyProblem, which a test can set to imitate a
  // picture that cannot be read.
  bool readBitmap(RasterImage& picture, std::string& problem) override {
    if (!held) {
      problem = emptyProblem;
      return false;
    }
    picture = *held;
    return true;
  }
  // A picture too large to open is still there.
  bool holdsPicture() override { return held.has_value() || emptyProblem != kNoPictureOnClipboard; }
  std::optional<RasterImage> held;
  // Any other value makes holdsPicture true even though reads still fail.
  std::string emptyProblem = kNoPictureOnClipboard;
  int puts = 0;
};

// Presses the button with this caption in the next modal dialog that shows.
void answerNextDialog(const QString& caption) {
  // The zero-delay timer fires from the event loop of the modal dialog that trigger then opens, so
  // it must be queued before the trigger.
  QTimer::singleShot(0, [caption] {
    QWidget* dialog = QApplication::activeModalWidget();
    // ASSERT and FAIL inside the lambda return only from the lambda; the failure is still recorded
    // against the running test.
    ASSERT_NE(dialog, nullptr);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == caption) {
        button->click();
        return;
      }
    }
    FAIL() << "no button " << caption.toStdString();
  });
}

class ClipboardCommandsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // setClipboard needs the window that AppTest::SetUp has just built, so it comes after the base
    // call.
    window->setClipboard(clipboard);
  }
  // A new image whose pixels all differ, selection (10, 10) to (40, 30).
  ImageWindow* paintedImage() {
    ImageWindow* image = window->newImage();
    ImageDocument& doc = image->document();
    for (int32_t y = 0; y < doc.height(); ++y)
      for (int32_t x = 0; x < doc.width(); ++x) doc.picture().setPixel(x, y, rgb(x % 256, y % 256, 77));
    doc.picture().commit();
    // The arguments are corners, so this selection is 40 - 10 = 30 wide and 30 - 10 = 20 high.
    doc.setSelection(10, 10, 40, 30);
    doc.startHistoryHere();  // as if opened from a file
    return image;
  }
  RecordingClipboard clipboard;
};

TEST_F(ClipboardCommandsTest, CopyPutsTheSelectionAndNothingForAnEmptyOne) {
  window->refreshCommandStates();
  EXPECT_FALSE(menuItem("&Edit", "&Copy")->isEnabled()) << "greyed without an image";
  ImageWindow* image = paintedImage();
  trigger("&Edit", "&Copy");
  ASSERT_TRUE(clipboard.held.has_value());
  // The copy is 30 by 20 and its (0, 0) is image pixel (10, 10).
  EXPECT_EQ(clipboard.held->width(), 30);
  EXPECT_EQ(clipboard.held->height(), 20);
  EXPECT_EQ(clipboard.held->at(0, 0), pixelFromColour(rgb(10, 10, 77)));
  // Equal left and right corners give a selection of zero width; puts stays at 1, so Copy put
  // nothing for it.
  image->document().setSelection(5, 5, 5, 50);
  trigger("&Edit", "&Copy");
  EXPECT_EQ(clipboard.puts, 1);
}

TEST_F(ClipboardCommandsTest, PastesAreGreyedWhileTheClipboardHoldsNoPicture) {
  // The first caption ends in a space because menuItem matches the item text exactly.
  const char* intoImage[] = {"As new selection with fixed sizes ", "As new selection with free sizes",
                             "As new selection with transparent color", "Shaped selection", "Paste and Add",
                             "AlphaBlend"};
  window->newImage();
  window->refreshCommandStates();
  EXPECT_FALSE(menuItem("&Edit", "As new Image")->isEnabled());
  EXPECT_FALSE(menuItem("&Edit", "As new Image Flip, Rotate and Resize")->isEnabled());
  for (const char* caption : intoImage) EXPECT_FALSE(menuItem("&Edit", caption)->isEnabled()) << caption;
  // The pastes are expected to be enabled once Copy has filled the recorder.
  trigger("&Edit", "&Copy");
  window->refreshCommandStates();
  EXPECT_TRUE(menuItem("&Edit", "As new Image")->isEnabled());
  for (const char* caption : intoImage) EXPECT_TRUE(menuItem("&Edit", caption)->isEnabled()) << caption;
}

TEST_F(ClipboardCommandsTest, EveryPasteSaysSoAndChangesNothingWhenTheClipboardHoldsNoPicture) {
  ImageWindow* image = paintedImage();
  const RasterImage before = image->document().picture().persistentRaster();
  // A problem other than the default makes holdsPicture true, so all eight items are enabled and
  // each one tries the read and fails.
  clipboard.emptyProblem = "The picture on the clipboard is too large (40000 x 40000 pixels).";
  int expected = 0;
  for (const char* caption :
       {"As new Image", "As new Image Flip, Rotate and Resize", "As new selection with fixed sizes ",
        "As new selection with free sizes", "As new selection with transparent color", "Shaped selection",
        "Paste and Add", "AlphaBlend"}) {
    SCOPED_TRACE(caption);
    trigger("&Edit", caption);
    // The count rises by one per item; the image, its dirty flag and its undo history stay as they
    // were.
    EXPECT_EQ(messagesSaying(clipboard.emptyProblem), ++expected);
    EXPECT_EQ(window->openImageCount(), 1);
    EXPECT_EQ(image->document().picture().persistentRaster(), before);
    EXPECT_FALSE(image->document().isDirty());
    EXPECT_EQ(image->document().undoStepCount(), 0u);
  }
  EXPECT_EQ(window->transparentColourDialog(), nullptr);
  EXPECT_EQ(window->alphaBlendDialog(), nullptr);
  EXPECT_EQ(window->pasteAndAddDialog(), nullptr);
  // Eight messages in all: no paste showed anything besides the read problem.
  EXPECT_EQ(messenger.messages.size(), 8u);
}

TEST_F(ClipboardCommandsTest, PastesNeedAnImageAndSomeANormalWindow) {
  // Held directly, without going through Copy.
  clipboard.held = RasterImage(4, 4, pixelFromColour(0x112233));
  window->refreshCommandStates();
  EXPECT_FALSE(menuItem("&Edit", "As new selection with free sizes")->isEnabled()) << "greyed without an image";
  EXPECT_TRUE(menuItem("&Edit", "As new Image")->isEnabled()) << "needs no image";
  ImageWindow* image = paintedImage();
  // Maximised, so the five pastes that need a normal-state window each refuse with a message and
  // change nothing.
  image->showMaximized();
  for (const char* caption : {"As new Image Flip, Rotate and Resize", "As new selection with transparent color",
                              "Shaped selection", "Paste and Add", "AlphaBlend"}) {
    trigger("&Edit", caption);
  }
  EXPECT_EQ(messagesSaying("Active window must be normal state for this action"), 5);
  EXPECT_FALSE(image->document().isDirty());
  trigger("&Edit", "As new selection with fixed sizes ");  // needs no normal window
  // The 4 by 4 picture lands at the selection's corner (10, 10) and covers up to (13, 13).
  EXPECT_EQ(image->document().picture().getPixel(13, 13), Colour{0x112233});
}

TEST_F(ClipboardCommandsTest, AsNewImageOpensAChangedWindowOfTheClipboardsSize) {
  clipboard.held = RasterImage(23, 17, pixelFromColour(0x445566));
  trigger("&Edit", "As new Image");  // works without any image window
  auto* pasted = dynamic_cast<ImageWindow*>(window->mdiArea()->currentSubWindow());
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->document().width(), 23);
  EXPECT_EQ(pasted->document().height(), 17);
  // (22, 16) is the last pixel of a 23 by 17 picture.
  EXPECT_EQ(pasted->document().picture().getPixel(22, 16), Colour{0x445566});
  EXPECT_TRUE(pasted->document().isDirty());
  EXPECT_EQ(pasted->document().picture().base(), pasted->document().picture().persistentRaster());
}

TEST_F(ClipboardCommandsTest, FixedAndFreeSizesPasteIntoTheSelectionAndUndoBringsItBack) {
  ImageWindow* image = paintedImage();
  ImageDocument& doc = image->document();
  const RasterImage before = doc.picture().persistentRaster();
  clipboard.held = RasterImage(10, 10, pixelFromColour(0x0000FF));
  trigger("&Edit", "As new selection with free sizes");
  // Free sizes covers the whole 30 by 20 selection, so its far corner (39, 29) is blue while (40,
  // 30), just outside, keeps its painted colour.
  EXPECT_EQ(doc.picture().getPixel(39, 29), Colour{0x0000FF});
  EXPECT_EQ(doc.picture().getPixel(40, 30), rgb(40, 30, 77));
  trigger("&Edit", "&Undo");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  trigger("&Edit", "As new selection with fixed sizes ");
  // Fixed sizes puts the 10 by 10 picture at the top left (10, 10), so it ends at (19, 19) and
  // (20, 20) is untouched.
  EXPECT_EQ(doc.picture().getPixel(19, 19), Colour{0x0000FF});
  EXPECT_EQ(doc.picture().getPixel(20, 20), rgb(20, 20, 77));
}

TEST_F(ClipboardCommandsTest, ShapedPasteFillsARectangularSelectionAndSaysWhyWhenItIsEmpty) {
  ImageWindow* image = paintedImage();
  ImageDocument& doc = image->document();
  // Selector shape 1 with a stored outline of the selection's own 30 by 20 size; the expected
  // result fills the whole rectangle from (10, 10) to (39, 29).
  window->chooseSelectorShape(1);
  window->state().storedOutlineSize = {30, 20};  // an earlier freehand selection
  clipboard.held = RasterImage(10, 10, pixelFromColour(0x0000FF));
  trigger("&Edit", "Shaped selection");
  EXPECT_EQ(doc.picture().getPixel(10, 10), Colour{0x0000FF});
  EXPECT_EQ(doc.picture().getPixel(39, 29), Colour{0x0000FF});
  EXPECT_EQ(doc.picture().getPixel(40, 30), rgb(40, 30, 77));

  // Equal x corners make a selection of zero width, which Shaped selection refuses with a message
  // and no change.
  doc.setSelection(10, 10, 10, 30);
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Edit", "Shaped selection");
  EXPECT_EQ(messagesSaying("The selection is empty: there is nothing to paste into. Select an area first."), 1);
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ClipboardCommandsTest, PasteAndAddCombinesTheSelectionWithTheClipboardIntoANewImage) {
  ImageWindow* image = paintedImage();
  ImageDocument& doc = image->document();
  const RasterImage before = doc.picture().persistentRaster();
  // The clipboard picture matches the selection's size of 30 by 20.
  clipboard.held = RasterImage(30, 20, pixelFromColour(rgb(10, 20, 30)));
  trigger("&Edit", "Paste and Add");
  CombinationDialog* dialog = window->pasteAndAddDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->sourceList(0)->currentText().toStdString(), "Image 1");
  EXPECT_EQ(dialog->sourceList(1)->currentText().toStdString(), "Clipboard");
  // Rejecting the dialog leaves the image unchanged and not dirty.
  dialog->reject();
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  EXPECT_FALSE(doc.isDirty());

  trigger("&Edit", "Paste and Add");
  dialog->accept();  // add: 1 x selection + 1 x clipboard
  // Adding gives rgb(15, 15, 77) + rgb(10, 20, 30) = rgb(25, 35, 107) at (15, 15).
  EXPECT_EQ(doc.picture().getPixel(15, 15), rgb(25, 35, 107));
  // At (39, 29) red is 39 + 10 = 49, green is 29 + 20 = 49 and blue is 77 + 30 = 107.
  EXPECT_EQ(doc.picture().getPixel(39, 29), rgb(49, 49, 107));
  // (5, 5) lies outside the selection, so it keeps its painted colour.
  EXPECT_EQ(doc.picture().getPixel(5, 5), rgb(5, 5, 77));
  EXPECT_TRUE(doc.isDirty());
  EXPECT_EQ(doc.title(), "Image 2");
  trigger("&Edit", "&Undo");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ClipboardCommandsTest, TransparentPasteAsksForTheColourWhichTheEyedropperAlsoSets) {
  ImageWindow* image = paintedImage();
  ImageDocument& doc = image->document();
  // A white 3 by 3 picture with one green centre; white is the colour the dialog starts with, so
  // only the centre should be pasted.
  RasterImage pasted(3, 3, pixelFromColour(kWhite));
  pasted.set(1, 1, pixelFromColour(0x00FF00));
  clipboard.held = pasted;

  // Queued before the trigger because the colour dialog is modal.
  answerNextDialog(QStringLiteral("Cancel"));
  trigger("&Edit", "As new selection with transparent color");
  ASSERT_NE(window->transparentColourDialog(), nullptr);
  // After Cancel the corner of the selection keeps its painted colour.
  EXPECT_EQ(doc.picture().getPixel(10, 10), rgb(10, 10, 77));
  EXPECT_EQ(window->transparentColourDialog()->colour(), Colour{kWhite});

  answerNextDialog(QStringLiteral("OK"));
  trigger("&Edit", "As new selection with transparent color");
  // With white as the transparent colour only the centre (11, 11) is pasted, and (10, 10) keeps
  // its own colour.
  EXPECT_EQ(doc.picture().getPixel(11, 11), Colour{0x00FF00});
  EXPECT_EQ(doc.picture().getPixel(10, 10), rgb(10, 10, 77));

  // The eyedropper picks a colour: it becomes the transparent colour too.
  toolButton("paint")->trigger();
  for (QAction* action : window->paintToolbar()->actions()) {
    if (action->objectName() == QLatin1String("pipetka")) action->trigger();
  }
  // The eyedropper is clicked on (11, 11), which is green after the paste above.
  QTest::mousePress(&image->view(), Qt::LeftButton, {}, QPoint(11, 11));
  QTest::mouseRelease(&image->view(), Qt::LeftButton, {}, QPoint(11, 11));
  EXPECT_EQ(window->transparentColourDialog()->colour(), Colour{0x00FF00});

  // "Set transparent color" asks the colour dialog.
  window->chooseToolColour = [](Colour) { return std::optional<Colour>(0x0A0B0C); };
  for (QPushButton* button : window->transparentColourDialog()->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Set transparent color")) button->click();
  }
  EXPECT_EQ(window->transparentColourDialog()->colour(), Colour{0x0A0B0C});
}

TEST_F(ClipboardCommandsTest, AlphaBlendKeepsItsAmountAndCancelChangesNothing) {
  ImageWindow* image = paintedImage();
  ImageDocument& doc = image->document();
  clipboard.held = RasterImage(5, 5, pixelFromColour(0xFFFFFF));
  answerNextDialog(QStringLiteral("Cancel"));
  trigger("&Edit", "AlphaBlend");
  ASSERT_NE(window->alphaBlendDialog(), nullptr);
  // The first open offers 50, and Cancel leaves the pixel unchanged.
  EXPECT_EQ(window->alphaBlendDialog()->amount(), 50);
  EXPECT_EQ(doc.picture().getPixel(10, 10), rgb(10, 10, 77));

  // The label follows the bar, and the amount set here is expected to stay for the next open.
  window->alphaBlendDialog()->amountBar()->setValue(250);
  EXPECT_EQ(window->alphaBlendDialog()->findChild<QLabel*>(QStringLiteral("amountLabel"))->text(),
            QStringLiteral("250 %"));
  answerNextDialog(QStringLiteral("OK"));
  trigger("&Edit", "AlphaBlend");
  const Colour blended = doc.picture().getPixel(10, 10);
  // At 250 the white 255 is weighted by 250 and the old red 10 by 5, then divided by 255 with
  // rounding: (63750 + 50 + 127) / 255 = 250.
  EXPECT_EQ(redOf(blended), (255 * 250 + 10 * 5 + 127) / 255);
  EXPECT_EQ(window->alphaBlendDialog()->amount(), 250);
}

TEST_F(ClipboardCommandsTest, PasteIntoTheRotateWindowMakesTheClipboardItsSource) {
  paintedImage();
  clipboard.held = RasterImage(31, 12, pixelFromColour(0x102030));
  trigger("&Edit", "As new Image Flip, Rotate and Resize");
  // This paste opens the rotate window with the 31 by 12 clipboard picture as its source.
  ASSERT_NE(window->rotateWindow(), nullptr);
  EXPECT_TRUE(window->rotateWindow()->isVisible());
  ASSERT_TRUE(window->rotateWindow()->source().has_value());
  EXPECT_EQ(window->rotateWindow()->source()->width(), 31);
}

// The real clipboard of the offscreen platform: a copy comes back as a new image.
TEST_F(AppTest, CopyAndPasteTravelThroughTheDesktopClipboard) {
  // The plain AppTest sets no recording clipboard, so Copy and paste go through the platform's own
  // clipboard.
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  // The image is one colour except (20, 20), the top left of the selection, so the pasted (0, 0)
  // and the far corner can be told apart.
  doc.picture().fillRect(RectI{0, 0, 400, 300}, 0x3366CC);
  doc.picture().setPixel(20, 20, 0x010203);
  doc.setSelection(20, 20, 50, 40);
  trigger("&Edit", "&Copy");
  trigger("&Edit", "As new Image");
  auto* pasted = dynamic_cast<ImageWindow*>(window->mdiArea()->currentSubWindow());
  // The paste must open a new window, not come back as the source image.
  ASSERT_NE(pasted, image);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->document().width(), 30);
  EXPECT_EQ(pasted->document().height(), 20);
  EXPECT_EQ(pasted->document().picture().getPixel(0, 0), Colour{0x010203});
  EXPECT_EQ(pasted->document().picture().getPixel(29, 19), Colour{0x3366CC});
  // No message: neither the put nor the read reported a problem.
  EXPECT_TRUE(messenger.messages.empty());
}

}  // namespace
}  // namespace zefrin::testing
