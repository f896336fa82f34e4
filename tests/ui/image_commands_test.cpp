// The Image and Colours menus on real widgets: each command on the active
// image's selection, with its dialog, progress, timing and undo.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <set>

#include "ui/image_commands.h"
#include "ui/status_bar.h"
#include "ui/texturising_window.h"
#include "app_fixture.h"
#include "ui/imaging/add_noise_dialog.h"
#include "ui/imaging/combination_dialog.h"
#include "ui/imaging/custom_filter_dialog.h"
#include "ui/imaging/effects_gallery.h"
#include "ui/imaging/hue_dialog.h"
#include "ui/imaging/new_size_dialog.h"
#include "ui/imaging/strip_colours_dialog.h"
#include "ui/rotate_window.h"
#include "imaging/image_operation_descriptions.h"

namespace zefrin::testing {
namespace {

using ImageCommandsTest = AppTest;

// A new image of width x height, black with one white pixel at (cx, cy).
ImageDocument& dotImage(MainWindow& main, int32_t width, int32_t height, int32_t cx, int32_t cy) {
  // Set before newImage so the new picture gets this size.
  main.settings().imageWidth = width;
  main.settings().imageHeight = height;
  ImageDocument& doc = main.newImage()->document();
  doc.picture().fillRect(RectI{0, 0, width, height}, rgb(0, 0, 0));
  doc.picture().setPixel(cx, cy, rgb(255, 255, 255));
  // Committed so the black picture with its dot counts as the starting picture that later
  // comparisons use.
  doc.picture().commit();
  return doc;
}

// A picture with something in every channel, for the colour operations.
ImageDocument& stripedImage(MainWindow& main, int32_t width, int32_t height) {
  main.settings().imageWidth = width;
  main.settings().imageHeight = height;
  ImageDocument& doc = main.newImage()->document();
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) doc.picture().setPixel(x, y, rgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
  doc.picture().commit();
  return doc;
}

ImageCommands& commands(MainWindow& main) { return main.imageCommands(); }

TEST_F(ImageCommandsTest, EveryImageAndColoursItemAndBothButtonsAreEnabledWithAnImage) {
  window->newImage();
  // Captions are given exactly, ampersands included, because menuItem looks entries up by them.
  for (const char* caption : {"Soften",
                              "Soften More",
                              "Blur",
                              "Blur More",
                              "Sharpen",
                              "Sharpen1",
                              "Sharpen More",
                              "Unsharp",
                              "Sharpen Edges",
                              "Sharpen Edges1",
                              "&Emboss...",
                              "&Emboss1...",
                              "&Emboss2...",
                              "Add &Noise...",
                              "Mi&nimum Rank Filter...",
                              "Me&dian Rank Filter...",
                              "Ma&ximum Rank Filter...",
                              "Contour",
                              "&Custom Defined Filters...",
                              "&Resample...",
                              "Co&mbine...",
                              "Colour channels"}) {
    EXPECT_TRUE(menuItem("&Image", caption)->isEnabled()) << caption;
  }
  // Every item of the Colours menu that the test expects must be enabled as well.
  for (const char* caption : {"&Darken...", "&Lighten...", "&Colourise...", "&Negative Image...", "&Gray Scale...",
                              "&B/W (Floyd-Steinberg)...", "&Apply Palette..."}) {
    EXPECT_TRUE(menuItem("&Colours", caption)->isEnabled()) << caption;
  }
  EXPECT_TRUE(menuItem("&Tools", "&Effects")->isEnabled());
  EXPECT_TRUE(toolButton("invertcolors")->isEnabled());
  EXPECT_TRUE(toolButton("effects")->isEnabled());
}

TEST_F(ImageCommandsTest, WithoutAnImageEachCommandIsGreyedAndOpensNothing) {
  const std::pair<const char*, const char*> items[] = {
      {"&Image", "Blur"},
      {"&Image", "Sharpen1"},
      {"&Image", "Add &Noise..."},
      {"&Image", "&Resample..."},
      {"&Image", "Co&mbine..."},
      {"&Image", "&Custom Defined Filters..."},
      {"&Image", "Colour channels"},
      {"&Colours", "&Colourise..."},
      {"&Colours", "&Apply Palette..."},
      {"&Colours", "&B/W (Floyd-Steinberg)..."},
  };
  // Each item is triggered while greyed; the checks after the loop show that none showed a message
  // or opened its dialog.
  for (const auto& [menu, caption] : items) {
    trigger(menu, caption);
    EXPECT_FALSE(menuItem(menu, caption)->isEnabled()) << caption;
  }
  EXPECT_FALSE(toolButton("invertcolors")->isEnabled());
  EXPECT_TRUE(messenger.messages.empty());
  // Still null: no command got as far as making its dialog.
  EXPECT_EQ(commands(*window).noiseDialog(), nullptr);
  EXPECT_EQ(commands(*window).newSizeDialog(), nullptr);
  EXPECT_TRUE(dialogs.prefills.empty());  // no palette file was asked for
  // The last image closed: grey again.
  ImageWindow* image = window->newImage();
  EXPECT_TRUE(menuItem("&Image", "Blur")->isEnabled());
  // The states are refreshed explicitly after the last image closes, before the greying is
  // checked.
  image->close();
  window->refreshCommandStates();
  EXPECT_FALSE(menuItem("&Image", "Blur")->isEnabled());
}

TEST_F(ImageCommandsTest, BlurSpreadsADotShowsTheTimeAndUndoes) {
  ImageDocument& doc = dotImage(*window, 20, 20, 10, 10);
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Image", "Blur");
  // 255 / 9, truncated, over the dot's nine pixels.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(doc.picture().getPixel(10 + dx, 10 + dy), rgb(28, 28, 28));
  // Two rows below the dot, the 3 x 3 neighbourhood no longer reaches it.
  EXPECT_EQ(doc.picture().getPixel(10, 12), rgb(0, 0, 0));
  const std::string status = window->statusPanes().statusLabel()->text().toStdString();
  // Only the prefix is checked, since the time itself varies.
  EXPECT_EQ(status.rfind("Complete.  Time = ", 0), 0u) << status;
  // The progress bar is hidden again once the work is over.
  EXPECT_FALSE(window->statusPanes().progressBar()->isVisible());
  trigger("&Edit", "&Undo");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ImageCommandsTest, FiltersWorkInsideTheSelectionOnly) {
  // Two dots: (5, 5) lies left of the selection set below, and (20, 10), placed next, lies inside
  // it.
  ImageDocument& doc = dotImage(*window, 30, 20, 5, 5);
  doc.picture().setPixel(20, 10, rgb(255, 255, 255));
  doc.picture().commit();
  // Only the right part of the picture is selected, so the filter may grow the second dot but not
  // the first.
  doc.setSelection(15, 5, 30, 20);
  trigger("&Image", "Ma&ximum Rank Filter...");
  EXPECT_EQ(doc.picture().getPixel(21, 11), rgb(255, 255, 255));  // grown inside
  EXPECT_EQ(doc.picture().getPixel(6, 6), rgb(0, 0, 0));          // the dot outside stays alone
}

TEST_F(ImageCommandsTest, NegativeTwiceRestoresThePictureWithEitherSelectionKind) {
  ImageDocument& doc = stripedImage(*window, 40, 30);
  const RasterImage before = doc.picture().persistentRaster();
  doc.setSelection(5, 5, 25, 20);
  toolButton("invertcolors")->trigger();
  // (10, 10) held rgb(70, 110, 20) and lies inside the selection, so each channel becomes 255
  // minus its old value.
  EXPECT_EQ(doc.picture().getPixel(10, 10), rgb(255 - 70, 255 - 110, 255 - 20));
  EXPECT_EQ(doc.picture().persistentRaster().at(2, 2), before.at(2, 2));  // outside the selection
  trigger("&Colours", "&Negative Image...");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  // With selector shape 2, one negation must change the picture and a second must restore it.
  window->chooseSelectorShape(2);
  trigger("&Colours", "&Negative Image...");
  EXPECT_NE(doc.picture().persistentRaster(), before);
  trigger("&Colours", "&Negative Image...");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ImageCommandsTest, NoiseDialogRefusesBadPercentagesAndKeepsThePicture) {
  ImageDocument& doc = stripedImage(*window, 40, 30);
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Image", "Add &Noise...");
  AddNoiseDialog* dialog = commands(*window).noiseDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Add Noise");
  // 20 is the dialog's starting percentage.
  EXPECT_EQ(dialog->percentBox()->text().toStdString(), "20");
  // Non-numbers, 0 and 101 just outside 1 to 100, a negative value and an empty box each give the
  // same message and leave the dialog open.
  for (const char* bad : {"abc", "0", "-5", "101", ""}) {
    messenger.messages.clear();
    dialog->percentBox()->setText(QString::fromLatin1(bad));
    dialog->accept();
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Please enter a percentage from 1 to 100."}) << bad;
    EXPECT_TRUE(dialog->isVisible()) << bad;
    EXPECT_EQ(doc.picture().persistentRaster(), before) << bad;
  }
  dialog->percentBox()->setText(QStringLiteral("50"));
  dialog->accept();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_NE(doc.picture().persistentRaster(), before);
  trigger("&Edit", "&Undo");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  // Cancel changes nothing; the next opening starts from the defaults again.
  trigger("&Image", "Add &Noise...");
  // The box shows 20 again after the 50 accepted earlier.
  EXPECT_EQ(dialog->percentBox()->text().toStdString(), "20");
  dialog->randomOption()->setChecked(true);
  // The Random option is checked before rejecting, so the check below shows that a cancelled
  // dialog applies nothing, whatever its options.
  dialog->reject();
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ImageCommandsTest, ResampleAsksForASizeRefusesBadOnesAndCanBeUndone) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  // An odd size in both directions, so halving must round.
  doc.resizePicture(301, 201, window->settings());
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Image", "&Resample...");
  NewSizeDialog* dialog = commands(*window).newSizeDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Choose New Size");
  // The width box starts at the picture's width.
  EXPECT_EQ(dialog->widthBox()->text().toStdString(), "301");
  const std::tuple<const char*, const char*, const char*> bad[] = {
      {"abc", "100", "Please enter the width and the height as whole numbers of pixels."},
      {"0", "100", "The width and the height must be at least 1 pixel."},
      {"100", "-4", "The width and the height must be at least 1 pixel."},
      {"40000", "100", "The width and the height can be at most 30000 pixels."},
  };
  // Each bad pair gets its own message and leaves the dialog open.
  for (const auto& [w, h, message] : bad) {
    messenger.messages.clear();
    dialog->widthBox()->setText(QString::fromLatin1(w));
    dialog->heightBox()->setText(QString::fromLatin1(h));
    dialog->accept();
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{message}) << w << " x " << h;
    EXPECT_TRUE(dialog->isVisible());
  }
  // The refused entries left the picture's size unchanged.
  EXPECT_EQ(doc.width(), 301);
  // Percent: 50 of 301 x 201 is 150 x 100 (halves to even).
  dialog->percentOption()->setChecked(true);
  dialog->percentBox()->setText(QStringLiteral("50"));
  EXPECT_EQ(dialog->widthBox()->text().toStdString(), "150");
  EXPECT_EQ(dialog->heightBox()->text().toStdString(), "100");
  // In percent mode the size boxes only show the result and cannot be typed into.
  EXPECT_TRUE(dialog->widthBox()->isReadOnly());
  dialog->percentBox()->setText(QStringLiteral("0"));
  messenger.messages.clear();
  dialog->accept();
  EXPECT_EQ(messenger.texts(), std::vector<std::string>{"The percentage must be greater than 0."});
  dialog->percentBox()->setText(QStringLiteral("50"));
  messenger.messages.clear();
  dialog->accept();
  EXPECT_TRUE(messenger.messages.empty());
  // The selection follows the new size along with the picture.
  EXPECT_EQ(doc.width(), 150);
  EXPECT_EQ(doc.height(), 100);
  EXPECT_EQ(doc.selectionWidth(), 150);
  EXPECT_EQ(window->statusPanes().sizeLabel()->text().toStdString(), "150 x 100 ");
  trigger("&Edit", "&Undo");
  // Undo restores both the size and the pixels.
  EXPECT_EQ(doc.width(), 301);
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ImageCommandsTest, ResampleKeepsProportionsBothWays) {
  window->settings().imageWidth = 400;
  window->settings().imageHeight = 300;
  window->newImage();
  trigger("&Image", "&Resample...");
  NewSizeDialog* dialog = commands(*window).newSizeDialog();
  // With percent mode off and proportions kept, typing one side sets the other at 4 : 3; a width
  // of 200 gives a height of 150, and a height of 30 gives a width of 40.
  dialog->percentOption()->setChecked(false);
  dialog->keepProportions()->setChecked(true);
  dialog->widthBox()->setText(QStringLiteral("200"));
  EXPECT_EQ(dialog->heightBox()->text().toStdString(), "150");
  dialog->heightBox()->setText(QStringLiteral("30"));
  EXPECT_EQ(dialog->widthBox()->text().toStdString(), "40");
  dialog->reject();
}

TEST_F(ImageCommandsTest, CombineMeetsTheSelectionsAndOpensADirtyNewImage) {
  window->settings().imageWidth = 200;
  window->settings().imageHeight = 100;
  ImageDocument& first = window->newImage()->document();
  first.picture().fillRect(RectI{0, 0, 200, 100}, rgb(100, 100, 100));
  window->settings().imageWidth = 150;
  ImageDocument& second = window->newImage()->document();
  second.picture().fillRect(RectI{0, 0, 150, 100}, rgb(30, 40, 50));
  trigger("&Image", "Co&mbine...");
  CombinationDialog* dialog = commands(*window).combinationDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->sourceList(0)->currentText().toStdString(), "Image 1");
  EXPECT_EQ(dialog->sourceList(1)->currentText().toStdString(), "Image 2");
  // The output is as large as the overlap: the smaller width, 150, by the shared height, 100.
  EXPECT_EQ(dialog->information()->text().toStdString(), "Output image size: 150 x 100");
  dialog->option(CombineMode::Darkest)->setChecked(true);
  // Darkest takes no offsets, so their boxes are greyed, while Add uses multipliers, so those
  // boxes are enabled.
  EXPECT_FALSE(dialog->offsetBox(0)->isEnabled());
  dialog->option(CombineMode::Add)->setChecked(true);
  EXPECT_TRUE(dialog->multiplierBox(1)->isEnabled());
  // Letters, an empty box, a number out of range and a malformed decimal each give one message and
  // add no image.
  for (const char* bad : {"x", "", "70000", "1.5.2"}) {
    messenger.messages.clear();
    dialog->offsetBox(1)->setText(QString::fromLatin1(bad));
    dialog->accept();
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Error in entries."}) << bad;
    EXPECT_EQ(window->openImageCount(), 2);
  }
  dialog->offsetBox(1)->setText(QStringLiteral("0"));
  dialog->multiplierBox(1)->setText(QStringLiteral("-1"));
  dialog->multiplierBox(0)->setText(QStringLiteral("2"));
  dialog->accept();
  // A valid entry opens a third image.
  ASSERT_EQ(window->openImageCount(), 3);
  ImageWindow* result = window->activeImage();
  EXPECT_EQ(result->windowTitle().toStdString(), "Image: Image 3");
  EXPECT_TRUE(result->document().isDirty());
  // The result keeps the first image's width of 200, although only 150 columns are combined.
  EXPECT_EQ(result->document().width(), 200);
  // 2 x first - second inside the middle 150 columns; the first picture outside.
  EXPECT_EQ(result->document().picture().getPixel(100, 50), rgb(170, 160, 150));
  // Column 5 lies left of the combined middle band.
  EXPECT_EQ(result->document().picture().getPixel(5, 50), rgb(100, 100, 100));
}

TEST_F(ImageCommandsTest, CustomFilterRefusesUselessKernelsAndStoresTheGoodOnes) {
  ImageDocument& doc = dotImage(*window, 20, 20, 10, 10);
  const RasterImage before = doc.picture().persistentRaster();
  trigger("&Image", "&Custom Defined Filters...");
  CustomFilterDialog* dialog = commands(*window).customFilterDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Custom Filter");
  EXPECT_EQ(dialog->names()->currentText().toStdString(), "New Filter");
  // Box 24 is the centre and starts at 1, with the other boxes empty.
  EXPECT_EQ(dialog->box(24)->text().toStdString(), "1");
  dialog->accept();  // only the centre is set
  EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Filters must be at least 3x3 in size."});
  // With the centre set to 0 as well, every value is zero.
  dialog->box(24)->setText(QStringLiteral("0"));
  messenger.messages.clear();
  dialog->accept();
  EXPECT_EQ(
      messenger.texts(),
      std::vector<std::string>{"This filter would always cause the output image to be black.  Please enter a value."});
  // 300 in box 0 is beyond the allowed range of -255 to 255.
  dialog->box(0)->setText(QStringLiteral("300"));
  messenger.messages.clear();
  dialog->accept();
  EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Filter values must lie between -255 and 255."});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  // Refused filters write nothing to the settings store.
  EXPECT_TRUE(settingsStore.numbers.empty() && settingsStore.texts.empty());

  // "Soften" fills the middle 3 x 3 and its weight; Auto-calc follows the boxes.
  dialog->baseOn()->setCurrentIndex(4);
  // Setting the index does not run the choice handler, so activated is emitted as a user's choice
  // would emit it.
  emit dialog->baseOn()->activated(4);
  EXPECT_EQ(dialog->box(0)->text().toStdString(), "0");
  EXPECT_EQ(dialog->box(24)->text().toStdString(), "4");
  EXPECT_EQ(dialog->box(16)->text().toStdString(), "1");
  // The weight is the grid's sum: 4 in the centre plus eight 1s around it makes 12.
  EXPECT_EQ(dialog->weightBox()->text().toStdString(), "12");
  dialog->autoCalc()->setChecked(true);
  dialog->box(24)->setText(QStringLiteral("10"));
  // Auto-calc sums the boxes again: 10 + 8 = 18.
  EXPECT_EQ(dialog->weightBox()->text().toStdString(), "18");
  dialog->names()->setEditText(QStringLiteral("Soft ten"));
  messenger.messages.clear();
  dialog->accept();
  EXPECT_TRUE(messenger.messages.empty());
  EXPECT_FALSE(dialog->isVisible());
  // 255 * 10 / 18 at the dot, 255 / 18 beside it.
  EXPECT_EQ(doc.picture().getPixel(10, 10), rgb(141, 141, 141));
  EXPECT_EQ(doc.picture().getPixel(11, 10), rgb(14, 14, 14));
  // The filter is stored as a count, its name, and its weight under a key of its own.
  EXPECT_EQ(settingsStore.readNumber("Software\\Tessaly\\Pixwright", "CustomFilters"), 1);
  EXPECT_EQ(settingsStore.readText("Software\\Tessaly\\Pixwright", "Filter1"), "Soft ten");
  EXPECT_EQ(settingsStore.readNumber("Software\\Tessaly\\Pixwright\\Filter1", "Weight"), 18);

  // Opening again lists it; choosing it brings the grid back.
  trigger("&Image", "&Custom Defined Filters...");
  ASSERT_EQ(dialog->names()->count(), 1);
  // On reopening, the grid starts as a new filter until the stored one is chosen.
  EXPECT_EQ(dialog->box(24)->text().toStdString(), "1");
  dialog->names()->setCurrentIndex(0);
  emit dialog->names()->activated(0);
  EXPECT_EQ(dialog->box(24)->text().toStdString(), "10");
  EXPECT_EQ(dialog->weightBox()->text().toStdString(), "18");
  dialog->reject();
  // reject marks the dialog as cancelled and leaves the picture as the accepted filter made it.
  EXPECT_TRUE(dialog->cancelled());
  // Undo takes back the Soft ten filter applied above.
  trigger("&Edit", "&Undo");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ImageCommandsTest, StripColoursKeepsItsValuesAndScalesTheChannels) {
  ImageDocument& doc = stripedImage(*window, 20, 10);
  const Colour pixel = doc.picture().getPixel(9, 5);
  trigger("&Image", "Colour channels");
  StripColoursDialog* dialog = commands(*window).stripDialog();
  ASSERT_NE(dialog, nullptr);
  // Each label shows its channel's percentage; red starts at 0% and green at 100%.
  EXPECT_EQ(dialog->label(0)->text().toStdString(), "Red      0%");
  EXPECT_EQ(dialog->label(1)->text().toStdString(), "Green   100%");
  // Moving the blue bar to 50 updates its label at once.
  dialog->bar(2)->setValue(50);
  EXPECT_EQ(dialog->label(2)->text().toStdString(), "Blue     50%");
  dialog->accept();
  // Each channel is scaled by its bar: red is dropped, green is kept, and blue is halved with
  // integer division.
  EXPECT_EQ(doc.picture().getPixel(9, 5), rgb(0, greenOf(pixel), blueOf(pixel) / 2));
  trigger("&Image", "Colour channels");
  // The dialog keeps its values between openings, unlike the noise dialog, which goes back to its
  // defaults.
  EXPECT_EQ(dialog->bar(2)->value(), 50);
  dialog->reject();
}

// The dialogs and windows take their limits and first values from the
// operations' descriptions, not from numbers of their own.
TEST_F(ImageCommandsTest, DialogsTakeTheirLimitsFromTheOperationDescriptions) {
  stripedImage(*window, 20, 10);
  trigger("&Image", "Colour channels");
  StripColoursDialog* strip = commands(*window).stripDialog();
  ASSERT_NE(strip, nullptr);
  const OperationParameter* channels[] = {&kChannelRed, &kChannelGreen, &kChannelBlue};
  for (int i = 0; i < 3; ++i) {
    // Each bar's range and starting value come from that channel's description.
    EXPECT_EQ(strip->bar(i)->minimum(), channels[i]->lowest()) << i;
    EXPECT_EQ(strip->bar(i)->maximum(), channels[i]->highest()) << i;
    EXPECT_EQ(strip->bar(i)->value(), channels[i]->initialWhole()) << i;
  }
  strip->reject();
  // The hue strip's first and last columns map to the two ends of the colourise hue range.
  EXPECT_FLOAT_EQ(HueStrip::hueAt(0), static_cast<float>(kColouriseHue.minimum));
  EXPECT_FLOAT_EQ(HueStrip::hueAt(HueStrip::kWidth - 1), static_cast<float>(kColouriseHue.maximum));
  trigger("&Tools", "&Rotate and Resize");
  RotateWindow* rotate = window->rotateWindow();
  ASSERT_NE(rotate, nullptr);
  // Both incline bars share the incline description's range.
  for (QScrollBar* bar : {rotate->inclineHorizontalBar(), rotate->inclineVerticalBar()}) {
    EXPECT_EQ(bar->minimum(), kInclinePercent.lowest());
    EXPECT_EQ(bar->maximum(), kInclinePercent.highest());
  }
  EXPECT_EQ(rotate->rotationBar()->maximum(), kRotationDegrees.highest());
}

TEST_F(ImageCommandsTest, HueStripPicksTheHueUnderThePointer) {
  ImageDocument& doc = dotImage(*window, 10, 10, 5, 5);
  doc.picture().fillRect(RectI{0, 0, 10, 10}, rgb(100, 100, 100));
  doc.picture().commit();
  trigger("&Colours", "&Colourise...");
  HueDialog* dialog = commands(*window).hueDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Choose Hue:");
  // A click at x = 120 gives hue 2.0, which the swatch shows as pure green.
  QTest::mouseClick(dialog->strip(), Qt::LeftButton, {}, QPoint(120, 10));
  EXPECT_FLOAT_EQ(dialog->hue(), 2.0f);
  EXPECT_EQ(dialog->swatch()->palette().color(QPalette::Window), QColor(0, 255, 0));
  QTest::mouseClick(dialog->strip(), Qt::LeftButton, {}, QPoint(0, 10));  // on the border: ignored
  EXPECT_FLOAT_EQ(dialog->hue(), 2.0f);
  // The click at 40 sets the hue that accept then applies.
  QTest::mouseClick(dialog->strip(), Qt::LeftButton, {}, QPoint(40, 10));
  dialog->accept();
  // A grey of 100 at hue 0 gets saturation 0.5, lightness kept.
  EXPECT_EQ(doc.picture().getPixel(3, 3), rgb(150, 50, 50));
}

TEST_F(ImageCommandsTest, PaletteFileProblemsAreReportedAndThePictureStays) {
  ImageDocument& doc = stripedImage(*window, 12, 8);
  const RasterImage before = doc.picture().persistentRaster();
  const std::string bad = tempPath("bad.pal");
  // The entry 0 0 300 has a channel above 255, so loading must fail.
  std::ofstream(bad) << "JASC-PAL\r\n0100\r\n2\r\n0 0 300\r\n";
  dialogs.openAnswers.push_back(bad);
  trigger("&Colours", "&Apply Palette...");
  ASSERT_EQ(messenger.messages.size(), 1u);
  // The message starts with the prefix and the path, and the reason follows on the next line.
  EXPECT_EQ(messenger.texts()[0].rfind("Could not load palette: " + bad + "\n", 0), 0u) << messenger.texts()[0];
  EXPECT_EQ(doc.picture().persistentRaster(), before);
  // The palette dialog's first filter is *.pal.
  EXPECT_EQ(dialogs.openFilters.at(0).patterns, "*.pal");

  messenger.messages.clear();
  const std::string good = tempPath("bw.pal");
  // A two-colour palette of black and white, so every pixel must map to one of them.
  std::ofstream(good) << "JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n255 255 255\r\n";
  dialogs.openAnswers.push_back(good);
  trigger("&Colours", "&Apply Palette...");
  EXPECT_TRUE(messenger.messages.empty());
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 12; ++x) {
      const Colour c = doc.picture().getPixel(x, y);
      EXPECT_TRUE(c == rgb(0, 0, 0) || c == rgb(255, 255, 255)) << x << "," << y;
    }
  trigger("&Edit", "&Undo");
  EXPECT_EQ(doc.picture().persistentRaster(), before);
}

TEST_F(ImageCommandsTest, EffectsGalleryShowsComputedSamplesAndRunsTheChoice) {
  ImageDocument& doc = stripedImage(*window, 30, 20);
  toolButton("effects")->trigger();
  EffectsGallery* gallery = commands(*window).effectsGallery();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(gallery->isVisible());
  EXPECT_FALSE(gallery->isModal());
  // Texturize is offered while an image is open.
  EXPECT_TRUE(gallery->option(GalleryEffect::Texturize)->isEnabled());
  // Each sample is its effect's own output on the original sample.
  const QImage grey = gallery->samplePicture(GalleryEffect::GrayScale)->pixmap().toImage();
  // A grey sample has equal channels at every point; the corner is checked.
  const QColor corner = grey.pixelColor(5, 5);
  EXPECT_EQ(corner.red(), corner.green());
  EXPECT_EQ(corner.green(), corner.blue());
  // Every effect has a sample picture.
  for (int i = 0; i < kGalleryEffects; ++i) {
    EXPECT_FALSE(gallery->samplePicture(static_cast<GalleryEffect>(i))->pixmap().isNull()) << i;
  }
  // Texturize shows the sample through a woven texture: on the flat dark
  // bar the pattern repeats every 8 pixels and is not flat any more.
  const QImage woven = gallery->samplePicture(GalleryEffect::Texturize)->pixmap().toImage();
  const RasterImage original = EffectsGallery::originalSample();
  ASSERT_EQ(woven.width(), original.width());
  std::set<QRgb> barColours;
  for (int x = 10; x < 78; ++x) {
    EXPECT_EQ(woven.pixel(x, 55), woven.pixel(x + 8, 55)) << x;
    barColours.insert(woven.pixel(x, 55));
  }
  // At least three colours on the bar show the texture is visible, not a single flat tint.
  EXPECT_GE(barColours.size(), 3u);
  // Only the low 24 bits are compared, so differences in the top byte do not count.
  EXPECT_NE(woven.pixel(20, 55) & 0xFFFFFF, original.at(20, 55) & 0xFFFFFF);
  gallery->accept();  // nothing chosen: the gallery stays
  EXPECT_TRUE(gallery->isVisible());
  gallery->option(GalleryEffect::GrayScale)->setChecked(true);
  gallery->accept();
  EXPECT_FALSE(gallery->isVisible());
  // The chosen effect ran on the image: the pixel's channels are now equal.
  const Colour c = doc.picture().getPixel(13, 7);
  EXPECT_EQ(redOf(c), greenOf(c));
  EXPECT_EQ(greenOf(c), blueOf(c));
  // The gallery keeps its choice.
  trigger("&Tools", "&Effects");
  EXPECT_TRUE(gallery->option(GalleryEffect::GrayScale)->isChecked());
  // "Texturize" hands over to the Texturising window.
  const auto texturisingWindow = [this]() -> QWidget* {
    // Found by type among the main window's children.
    for (QObject* child : window->children()) {
      if (auto* found = dynamic_cast<TexturisingWindow*>(child)) return found;
    }
    return nullptr;
  };
  // The texturising window does not exist before Texturize is chosen.
  ASSERT_EQ(texturisingWindow(), nullptr);
  gallery->option(GalleryEffect::Texturize)->setChecked(true);
  gallery->accept();
  ASSERT_NE(texturisingWindow(), nullptr);
  EXPECT_TRUE(texturisingWindow()->isVisible());
}

}  // namespace
}  // namespace zefrin::testing

namespace zefrin::testing {
namespace {

// Without an image, accepting a chosen effect only hides the gallery and shows no message.
TEST_F(ImageCommandsTest, GalleryWithoutAnImageOnlyHides) {
  trigger("&Tools", "&Effects");
  EffectsGallery* gallery = window->imageCommands().effectsGallery();
  ASSERT_NE(gallery, nullptr);
  gallery->option(GalleryEffect::Blur)->setChecked(true);
  gallery->accept();
  EXPECT_FALSE(gallery->isVisible());
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(ImageCommandsTest, CombineWithOneImageOffersItTwice) {
  window->settings().imageWidth = 50;
  window->settings().imageHeight = 40;
  window->newImage()->document().picture().fillRect(RectI{0, 0, 50, 40}, rgb(100, 0, 0));
  trigger("&Image", "Co&mbine...");
  CombinationDialog* dialog = window->imageCommands().combinationDialog();
  // With one image open, both source lists select it.
  EXPECT_EQ(dialog->sourceList(0)->currentIndex(), 0);
  EXPECT_EQ(dialog->sourceList(1)->currentIndex(), 0);
  // The output size is the single image's own size.
  EXPECT_EQ(dialog->information()->text().toStdString(), "Output image size: 50 x 40");
  dialog->accept();  // 1 x first + 1 x second
  ASSERT_EQ(window->openImageCount(), 2);
  // 100 + 100 = 200 in red, with the other channels left at 0.
  EXPECT_EQ(window->activeImage()->document().picture().getPixel(10, 10), rgb(200, 0, 0));
}

}  // namespace
}  // namespace zefrin::testing
