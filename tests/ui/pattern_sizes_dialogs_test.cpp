// The Pattern and the Sizes dialog through their widgets: what reaches the
// settings on OK, what Cancel leaves, the enabling rules' wiring, the
// preview and the German locale.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app_fixture.h"
#include "ui/generator/number_box.h"
#include "ui/generator/pattern_dialog.h"
#include "ui/generator/sizes_dialog.h"
#include "ui/shapes/manual_connection_window.h"

namespace zefrin::testing {
namespace {

// The helpers open the Pattern dialog from the Options menu and reach its widgets by object name.
class PatternDialogTest : public AppTest {
 protected:
  PatternDialog* open() {
    trigger("&Options", "&Function");
    PatternDialog* dialog = window->patternDialog();
    EXPECT_TRUE(dialog->isVisible());
    return dialog;
  }
  template <typename T>
  T* control(const char* name) {
    T* widget = window->patternDialog()->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Sets the text straight on the QLineEdit inside the NumberBox, so no key events are sent.
  void type(const char* box, const QString& text) {
    auto* field = control<NumberBox>(box);
    field->findChild<QLineEdit*>()->setText(text);
  }
  QString boxText(const char* box) { return control<NumberBox>(box)->text(); }
  void click(const char* name) { control<QAbstractButton>(name)->click(); }
  // OK is reached through accept().
  void ok() { window->patternDialog()->accept(); }
};

// The dialog shows the stored pattern 3 and its stored parameters 20 and 7, not the defaults that
// choosing pattern 3 would bring.
TEST_F(PatternDialogTest, OpensWithStoredValuesNotThePatternDefaults) {
  window->settings().pattern = 3;
  window->settings().patternParameter1 = 20;
  window->settings().patternParameter2 = 7;
  PatternDialog* dialog = open();
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Pattern");
  EXPECT_EQ(control<QComboBox>("pattern")->currentText().toStdString(), "Vertical");
  EXPECT_EQ(boxText("parameter1"), "20");
  EXPECT_EQ(boxText("parameter2"), "7");
  EXPECT_TRUE(toolButton("pattern")->isEnabled());
}

TEST_F(PatternDialogTest, ChoosingAPatternPutsItsDefaultsAndOkStoresThem) {
  window->settings().columnCount = 41;
  open();
  // Choosing a pattern puts its defaults into the boxes at once: 20 and 0 for index 6, and 50 with
  // the second box hidden for index 0.
  control<QComboBox>("pattern")->setCurrentIndex(6);  // Hyperbola1
  EXPECT_EQ(boxText("parameter1"), "20");
  EXPECT_EQ(boxText("parameter2"), "0");
  EXPECT_FALSE(control<NumberBox>("parameter2")->isHidden());
  control<QComboBox>("pattern")->setCurrentIndex(0);  // Random: one box
  EXPECT_EQ(boxText("parameter1"), "50");
  EXPECT_TRUE(control<NumberBox>("parameter2")->isHidden());
  // Index 22 is stored on OK with its defaults 3 and 2, which were never typed.
  control<QComboBox>("pattern")->setCurrentIndex(22);  // Waves1
  ok();
  const GenerationSettings& s = window->settings();
  EXPECT_FALSE(window->patternDialog()->isVisible());
  EXPECT_EQ(s.pattern, 22);
  EXPECT_EQ(s.patternParameter1, 3);
  EXPECT_EQ(s.patternParameter2, 2);
  EXPECT_EQ(s.borderWidthConfirmed, 1);
}

// Cancel drops typed values, a new pattern and an unchecked fill; reopening shows the stored 41,
// index 2 and fill checked again.
TEST_F(PatternDialogTest, CancelKeepsTheSettingsAndTheNextOpeningForgetsTypedValues) {
  const GenerationSettings before = window->settings();
  open();
  type("verticalDensity", "77");
  control<QComboBox>("pattern")->setCurrentIndex(14);
  click("fill");
  window->patternDialog()->reject();
  EXPECT_FALSE(window->patternDialog()->isVisible());
  EXPECT_EQ(window->settings(), before);
  open();
  EXPECT_EQ(boxText("verticalDensity"), "41");
  EXPECT_EQ(control<QComboBox>("pattern")->currentIndex(), 2);
  EXPECT_TRUE(control<QCheckBox>("fill")->isChecked());
}

// Turning fill off under a simple border stores drawLines 0 with the border flags at 1, and border
// width 5 also becomes the complex brushes' pen width.
TEST_F(PatternDialogTest, BorderWithoutFillStoresABorderOnlyRun) {
  open();
  click("border");
  click("simpleMode");
  click("fill");
  type("borderWidth", "5");
  ok();
  const GenerationSettings& s = window->settings();
  EXPECT_EQ(s.drawLines, 0);
  EXPECT_EQ(s.borderChecked, 1);
  EXPECT_EQ(s.drawBorder, 1);
  EXPECT_EQ(s.simpleBorder, 1);
  EXPECT_EQ(s.borderWidth, 5);
  EXPECT_EQ(window->complexFill().brushes.penWidth, 5);
}

// Multi-outline locks the border box. The stored border width is the line width 4, not the typed
// 9, and linesByColours turns the typed 3 outlines into 8.
TEST_F(PatternDialogTest, MultiOutlineWithFillTakesTheBorderWidthFromTheLines) {
  open();
  click("border");
  click("multiOutlineMode");
  EXPECT_FALSE(control<QCheckBox>("border")->isEnabled());
  type("lineWidth", "4");
  type("borderWidth", "9");
  type("lineCount", "3");
  click("linesByColours");  // as many outlines as the colour set has colours
  ok();
  EXPECT_EQ(window->settings().outlineCount, 8);
  EXPECT_EQ(window->settings().drawBorder, 0);
  EXPECT_EQ(window->settings().borderWidth, 4);
  EXPECT_EQ(window->settings().mode, GenerationMode::MultiOutline);
}

// Each box is clamped or read on OK: vertical density 1 rises to its least, 2, which the box then
// shows; line width 0 rises to 1; 12abc reads its leading 12; abc reads as 0.
TEST_F(PatternDialogTest, BoxesBelowTheirLeastAreRaisedAndBadTextReadsAsANumber) {
  open();
  type("verticalDensity", "1");
  type("lineWidth", "0");
  type("horizontalDensity", "12abc");
  type("parameter1", "abc");
  ok();
  EXPECT_EQ(window->settings().columnCount, 2);
  EXPECT_EQ(boxText("verticalDensity"), "2");
  EXPECT_EQ(window->settings().lineWidth, 1);
  EXPECT_EQ(window->settings().rowCount, 12);
  EXPECT_EQ(window->settings().patternParameter1, 0);
}

// Escape in the box closes the dialog without storing 30; Return closes it and stores 30.
TEST_F(PatternDialogTest, EnterInANumberBoxIsOkAndEscapeIsCancel) {
  PatternDialog* dialog = open();
  auto* box = control<NumberBox>("horizontalDensity");
  box->setFocus();
  type("horizontalDensity", "30");
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(window->settings().rowCount, 12);
  open();
  type("horizontalDensity", "30");
  QTest::keyClick(control<NumberBox>("horizontalDensity"), Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(window->settings().rowCount, 30);
}

// Under the German locale both 12,6 and 3.6 are read as decimals and rounded to the nearest whole
// number, 13 and 4.
TEST_F(PatternDialogTest, GermanDecimalCommaReadsLikeAPoint) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  open();
  type("horizontalDensity", "12,6");
  type("lineWidth", "3.6");
  ok();
  QLocale::setDefault(previous);
  EXPECT_EQ(window->settings().rowCount, 13);
  EXPECT_EQ(window->settings().lineWidth, 4);
}

// With 16 colours and the Horizontal pattern, densityByColours stores rowCount 16 at once, which
// Cancel does not take back; columnCount stays 41 whatever was typed.
TEST_F(PatternDialogTest, DensityByColoursIsStoredAtOnceEvenWhenCancelled) {
  window->settings().colourCount = 16;
  open();
  control<QComboBox>("pattern")->setCurrentIndex(2);  // Horizontal
  type("verticalDensity", "5");
  click("densityByColours");
  window->patternDialog()->reject();
  EXPECT_EQ(window->settings().columnCount, 41);
  EXPECT_EQ(window->settings().rowCount, 16);
  // Another pattern only shows what is stored.
  open();
  // With pattern 20 the click stores nothing and puts the stored 41 back over the typed 5.
  control<QComboBox>("pattern")->setCurrentIndex(20);
  type("verticalDensity", "5");
  click("densityByColours");
  EXPECT_EQ(boxText("verticalDensity"), "41");
}

// With no image the click reports it once; with a 120 by 90 image the two densities take its
// sizes.
TEST_F(PatternDialogTest, DensityBySelectionNeedsAnImage) {
  open();
  click("densityBySelection");
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 1);
  window->settings().imageWidth = 120;
  window->settings().imageHeight = 90;
  window->newImage();
  click("densityBySelection");
  EXPECT_EQ(boxText("verticalDensity"), "120");
  EXPECT_EQ(boxText("horizontalDensity"), "90");
}

TEST_F(PatternDialogTest, SideColoursFromThePickerAndACancelledPickerChangesNothing) {
  PatternDialog* dialog = open();
  std::vector<Colour> offered;
  std::optional<Colour> answer = 0x123456;
  // The lambda logs the colour offered and returns what answer holds at the call, so resetting
  // answer makes the next pick a cancel.
  dialog->setColourPicker([&](QWidget*, Colour current) {
    offered.push_back(current);
    return answer;
  });
  click("border");
  click("simpleMode");
  click("upColour");
  answer.reset();
  click("leftColour");
  ok();
  // Each side's current colour is offered, and the cancelled left pick keeps 0x0000FF.
  EXPECT_EQ(offered, (std::vector<Colour>{0x00FFFF, 0x0000FF}));
  EXPECT_EQ(window->settings().topSideColour, 0x123456);
  EXPECT_EQ(window->settings().leftSideColour, 0x0000FF);
  open();
  answer = 0x00AA00;
  // allSides sets all four side colours from a single pick.
  click("allSides");
  ok();
  const GenerationSettings& s = window->settings();
  EXPECT_EQ((std::vector<Colour>{s.leftSideColour, s.rightSideColour, s.topSideColour, s.bottomSideColour}),
            (std::vector<Colour>(4, 0x00AA00)));
}

// Picking the simple border kind checks every side again, so the unchecked top side is stored as
// 1.
TEST_F(PatternDialogTest, ChoosingTheBorderKindChecksEverySide) {
  window->settings().drawTopSide = 0;
  window->settings().borderChecked = 1;
  open();
  EXPECT_FALSE(control<QCheckBox>("includeUp")->isChecked());
  click("simpleMode");
  ok();
  EXPECT_EQ(window->settings().drawTopSide, 1);
}

// Complex fill and complex border show both brush rows; the hatch style shows the hatch list and
// hides the gradient one, and the solid style hides the end colour.
TEST_F(PatternDialogTest, BrushRowsReachTheComplexFills) {
  window->settings().borderChecked = 1;
  open();
  click("complexMode");
  click("complexBorderMode");
  EXPECT_FALSE(control<QComboBox>("fillStyle")->isHidden());
  EXPECT_FALSE(control<QComboBox>("borderStyle")->isHidden());
  control<QComboBox>("fillStyle")->setCurrentIndex(1);        // Hatch
  control<QComboBox>("fillStartColour")->setCurrentIndex(9);  // Blue
  control<QComboBox>("fillEndColour")->setCurrentIndex(133);  // Transparent
  control<QComboBox>("fillHatch")->setCurrentIndex(3);
  EXPECT_FALSE(control<QComboBox>("fillHatch")->isHidden());
  EXPECT_TRUE(control<QComboBox>("fillGradient")->isHidden());
  control<QComboBox>("borderStyle")->setCurrentIndex(0);  // Solid: the start colour only
  EXPECT_TRUE(control<QComboBox>("borderEndColour")->isHidden());
  control<QComboBox>("borderGradient")->setCurrentIndex(2);
  ok();
  const ComplexBrushes& b = window->complexFill().brushes;
  EXPECT_EQ(window->settings().mode, GenerationMode::Complex);
  EXPECT_EQ(window->settings().simpleBorder, 0);
  EXPECT_EQ(b.fill.brushType, 1);
  EXPECT_EQ(b.fill.startColourIndex, 9);
  // The start colour is stored with its top byte FF, the transparent end colour with its top byte
  // 00.
  EXPECT_EQ(b.fill.startColour.value, 0xFF0000FFu);
  EXPECT_EQ(b.fill.endColour.value, 0x00FFFFFFu);
  EXPECT_EQ(b.fill.hatchStyle, 3);
  EXPECT_EQ(b.border.brushType, 0);
  EXPECT_EQ(b.border.gradientMode, 2);
}

// Manual mode locks the pattern and the line width but not the densities; checking fill then also
// locks the mode buttons and the vertical density.
TEST_F(PatternDialogTest, ManualModeLocksThePatternButNotTheDensities) {
  open();
  click("manualMode");
  EXPECT_FALSE(control<QComboBox>("pattern")->isEnabled());
  EXPECT_FALSE(control<NumberBox>("lineWidth")->isEnabled());
  EXPECT_TRUE(control<NumberBox>("verticalDensity")->isEnabled());
  click("fill");
  EXPECT_FALSE(control<QRadioButton>("automaticMode")->isEnabled());
  EXPECT_FALSE(control<NumberBox>("verticalDensity")->isEnabled());
}

// Mode buttons in the Pattern dialog clear the manual window's doNotShow box. Choosing manual
// keeps that window shown, choosing multi-outline hides it, and the Pattern dialog stays open
// throughout.
TEST_F(PatternDialogTest, ModeButtonsReachTheManualWindowAndNoOtherDialog) {
  open();
  window->newImage();
  window->settings().mode = GenerationMode::Manual;
  toolButton("start")->trigger();
  ManualConnectionWindow* manual = window->manualWindow();
  ASSERT_NE(manual, nullptr);
  EXPECT_TRUE(manual->isVisible());
  auto* doNotShow = manual->findChild<QCheckBox*>("doNotShow");
  doNotShow->setChecked(true);
  click("manualMode");
  EXPECT_FALSE(doNotShow->isChecked());
  EXPECT_TRUE(manual->isVisible());
  doNotShow->setChecked(true);
  click("multiOutlineMode");
  EXPECT_FALSE(doNotShow->isChecked());
  EXPECT_FALSE(manual->isVisible());
  EXPECT_TRUE(window->patternDialog()->isVisible());
}

// The 240 by 180 preview is redrawn from the unconfirmed values on each refreshPreview, and none
// of those values reach the settings.
TEST_F(PatternDialogTest, PreviewFollowsTheUnconfirmedValues) {
  PatternDialog* dialog = open();
  const QImage before = dialog->previewImage();
  ASSERT_FALSE(before.isNull());
  EXPECT_EQ(before.size(), QSize(240, 180));
  control<QComboBox>("pattern")->setCurrentIndex(15);  // Spider
  dialog->refreshPreview();
  const QImage spider = dialog->previewImage();
  EXPECT_NE(spider, before);
  type("lineWidth", "6");
  dialog->refreshPreview();
  EXPECT_NE(dialog->previewImage(), spider);
  // The Complex mode's fill with the row's brush.
  click("complexMode");
  control<QComboBox>("fillStyle")->setCurrentIndex(0);        // Solid
  control<QComboBox>("fillStartColour")->setCurrentIndex(9);  // Blue
  dialog->refreshPreview();
  // The centre pixel (120,90) carries the solid blue fill.
  EXPECT_EQ(dialog->previewImage().pixel(120, 90), 0xFF0000FFu);
  // Nothing of it reached the settings.
  EXPECT_EQ(window->settings().pattern, 2);
  EXPECT_EQ(window->settings().lineWidth, 2);
  EXPECT_EQ(window->settings().mode, GenerationMode::Automatic);
}

// The Sizes dialog tests reuse the Pattern fixture, adding helpers that open and fill the Sizes
// dialog.
class SizesDialogTest : public PatternDialogTest {
 protected:
  SizesDialog* openSizes() {
    trigger("&Options", "Si&ze");
    SizesDialog* dialog = window->sizesDialog();
    EXPECT_TRUE(dialog->isVisible());
    return dialog;
  }
  void typeInto(const char* box, const QString& text) {
    window->sizesDialog()->findChild<NumberBox*>(box)->findChild<QLineEdit*>()->setText(text);
  }
  // Reads a NumberBox when one has this name, else a QLabel, so the centre labels are read by the
  // same call.
  QString text(const char* name) {
    if (auto* box = window->sizesDialog()->findChild<NumberBox*>(name)) return box->text();
    return window->sizesDialog()->findChild<QLabel*>(name)->text();
  }
};

// OK with new sizes resizes the active image as one undo step, and reopening shows the whole 640
// by 480 picture selected.
TEST_F(SizesDialogTest, ResizesTheActiveImageAndShowsItsSelection) {
  ImageWindow* image = window->newImage();
  SizesDialog* dialog = openSizes();
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Sizes and arrangement");
  typeInto("imageWidth", "640");
  typeInto("imageHeight", "480");
  dialog->accept();
  EXPECT_EQ(image->document().width(), 640);
  EXPECT_EQ(image->document().height(), 480);
  EXPECT_EQ(image->document().undoStepCount(), 1u);
  openSizes();
  EXPECT_EQ(text("imageWidth"), "640");
  EXPECT_EQ(text("selectionWidth"), "640");
  EXPECT_EQ(text("selectionHeight"), "480");
  EXPECT_EQ(text("offsetX"), "0");
  EXPECT_EQ(text("centreX").toStdString(), "Selection centre X = 320");
  EXPECT_EQ(text("centreY").toStdString(), "Selection centre Y = 240");
  typeInto("offsetX", "10");
  typeInto("selectionWidth", "101");
  // Offset 10 and width 101 give a shown centre of 60, updated as the boxes change and before OK.
  EXPECT_EQ(text("centreX").toStdString(), "Selection centre X = 60");
  // A selection of the same-sized picture is kept.
  typeInto("offsetY", "20");
  typeInto("selectionHeight", "30");
  window->sizesDialog()->accept();
  const SelectionArea selection = image->document().selection();
  EXPECT_EQ((std::vector<int32_t>{selection.left, selection.top, selection.width, selection.height}),
            (std::vector<int32_t>{10, 20, 101, 30}));
}

TEST_F(SizesDialogTest, SizesNoPictureCanHaveAreRefusedWithAMessage) {
  // The Preferences' largest picture is the limit: a million pixels here.
  window->applyPreferences(60, 512, 1);
  ImageWindow* image = window->newImage();
  const int32_t width = image->document().width();
  const int32_t height = image->document().height();
  const SelectionArea selection = image->document().selection();
  // Each case holds the four typed texts, a part of the expected message and the box that should
  // get focus.
  struct Case {
    const char* width;
    const char* height;
    const char* selectionWidth;
    const char* selectionHeight;
    const char* says;
    const char* focus;  // the box to correct
  };
  // 1001 by 1000 is 1001000 pixels, just over the budget of 1000000; 0,4 as a selection height
  // reads as below 1.
  for (const Case& c :
       {Case{"0", "300", "10", "10", "at least 1 pixel", "imageWidth"},
        Case{"400", "0", "10", "10", "at least 1 pixel", "imageHeight"},
        Case{"abc", "300", "10", "10", "at least 1 pixel", "imageWidth"},
        Case{"30000", "30000", "10", "10", "too large", "imageWidth"},
        Case{"1001", "1000", "10", "10", "allows 1000000 pixels", "imageWidth"},
        Case{"400", "300", "0", "10", "selection width and height must be at least 1", "selectionWidth"},
        Case{"400", "300", "10", "0,4", "selection width and height must be at least 1", "selectionHeight"}}) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height + ", selection " + c.selectionWidth + " x " +
                 c.selectionHeight);
    SizesDialog* dialog = openSizes();
    typeInto("imageWidth", c.width);
    typeInto("imageHeight", c.height);
    typeInto("selectionWidth", c.selectionWidth);
    typeInto("selectionHeight", c.selectionHeight);
    const size_t before = messenger.messages.size();
    dialog->accept();
    ASSERT_EQ(messenger.messages.size(), before + 1);
    EXPECT_NE(messenger.messages.back().text.find(c.says), std::string::npos) << messenger.messages.back().text;
    EXPECT_TRUE(dialog->isVisible());  // the user corrects the number
    // Focus may sit on the line edit inside a NumberBox, so the walk climbs up to the NumberBox to
    // read its name.
    QWidget* focused = dialog->focusWidget();
    while (focused && !dynamic_cast<NumberBox*>(focused)) focused = focused->parentWidget();
    EXPECT_EQ(focused ? focused->objectName().toStdString() : std::string(), c.focus);
    EXPECT_EQ(image->document().width(), width);
    EXPECT_EQ(image->document().height(), height);
    EXPECT_EQ(image->document().selection().width, selection.width);
    EXPECT_EQ(window->settings().imageWidth, width);
    EXPECT_EQ(window->settings().imageHeight, height);
    EXPECT_EQ(window->settings().patternWidth, selection.width);
    dialog->reject();
  }
  // A budget refusal says where the limit is raised.
  EXPECT_NE(messenger.messages[4].text.find("Preferences > \"Largest picture\""), std::string::npos)
      << messenger.messages[4].text;
  // A picture at the limit is made.
  SizesDialog* dialog = openSizes();
  // 1000 by 1000 is exactly the budget, so it is accepted.
  typeInto("imageWidth", "1000");
  typeInto("imageHeight", "1000");
  dialog->accept();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(image->document().width(), 1000);
  // File > New afterwards makes a picture of the accepted size.
  EXPECT_EQ(window->newImage()->document().width(), 1000);
}

// Without an image, OK only stores the values: 321.5 rounds to 322, speed index 5 stores 0.05 and
// pause index 2 stores 0.4; a later Cancel after typing 900 keeps 500.
TEST_F(SizesDialogTest, WithoutAnImageOkOnlyStoresTheSettings) {
  SizesDialog* dialog = openSizes();
  typeInto("imageWidth", "500");
  typeInto("selectionWidth", "321.5");
  dialog->speedList()->setCurrentIndex(5);
  dialog->pauseList()->setCurrentIndex(2);
  dialog->accept();
  const GenerationSettings& s = window->settings();
  EXPECT_EQ(s.imageWidth, 500);
  EXPECT_EQ(s.patternWidth, 322);
  EXPECT_EQ(s.segmentPauseSeconds, 0.05f);
  EXPECT_EQ(s.linePauseSeconds, 0.4f);
  openSizes();
  EXPECT_EQ(text("imageWidth"), "500");
  typeInto("imageWidth", "900");
  window->sizesDialog()->reject();
  EXPECT_EQ(window->settings().imageWidth, 500);
}

// Opening sets the speed list from the stored pause: 0.003 is not in the list, so index 3 stays,
// while 0.1 selects index 6.
TEST_F(SizesDialogTest, AStoredPauseNotInTheListLeavesTheSelectionAlone) {
  SizesDialog* dialog = openSizes();
  dialog->speedList()->setCurrentIndex(3);
  dialog->reject();
  window->settings().segmentPauseSeconds = 0.003f;
  openSizes();
  EXPECT_EQ(dialog->speedList()->currentIndex(), 3);
  window->settings().segmentPauseSeconds = 0.1f;
  dialog->reject();
  openSizes();
  EXPECT_EQ(dialog->speedList()->currentIndex(), 6);
}

TEST_F(SizesDialogTest, ListItemsAreWrittenInTheUsersNumberFormat) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Restarted so that the dialog's lists are built under the German locale.
  restart();
  SizesDialog* dialog = openSizes();
  EXPECT_EQ(dialog->speedList()->itemText(1).toStdString(), "0,001");
  typeInto("offsetX", "2,5");
  typeInto("selectionWidth", "10");
  // The list uses the decimal comma and 2,5 is read as 2.5, but the centre label writes 7.5 with a
  // point.
  EXPECT_EQ(text("centreX").toStdString(), "Selection centre X = 7.5");
  dialog->reject();
  QLocale::setDefault(previous);
}

}  // namespace
}  // namespace zefrin::testing
