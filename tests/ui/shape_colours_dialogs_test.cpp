/*
 * Drives the Shape and Colours option dialogs through widgets found by object name. It checks what
 * each control writes to the window's GenerationSettings, to the generator's colour set and to the
 * dialog's own choices. Shape controls write their settings at once, and Cancel only hides the
 * dialog. In the Colours dialog, colour set edits apply immediately, but the other controls reach
 * the settings only on Ok and are reloaded from the settings when the dialog reopens. The Colours
 * dialog's picker is replaced by one that answers from the picks queue, and an empty queue or a
 * nullopt entry acts as a cancelled pick.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <deque>
#include <optional>

#include "app_fixture.h"
#include "ui/generator/colours_dialog.h"
#include "ui/shapes/shape_dialog.h"

namespace zefrin::testing {
namespace {

// When no child has that object name, the test records a failure that carries the name, and the
// null pointer is still returned to the caller.
template <typename T>
T* control(QWidget* dialog, const char* name) {
  T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Clicks one standard button of the first QDialogButtonBox in the dialog, so the dialog must have
// one that contains that button.
void press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

// ---- Shape ----

class ShapeDialogTest : public AppTest {
 protected:
  // Processing events lets the shown dialog lay itself out before tests read its visibility or its
  // geometry.
  ShapeDialog* open() {
    ShapeDialog* dialog = window->showShapeDialog();
    QApplication::processEvents();
    return dialog;
  }
};

TEST_F(ShapeDialogTest, MenuAndToolbarOpenOneDialogThatCancelHidesWithoutUndoing) {
  trigger("&Options", "&Shape");
  auto* dialog = window->findChild<ShapeDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  dialog->parameterBar(0, 2)->setValue(64);
  EXPECT_EQ(window->settings().firstShapeParameter2, 64);
  // The label shows all three parameters of component 0; the 20 and 0 are whatever the other two
  // parameters held before.
  EXPECT_EQ(dialog->valueLabel(0)->text(), "Val1= 20  Val2= 64  Val3= 0");
  press(dialog, QDialogButtonBox::Cancel);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(window->settings().firstShapeParameter2, 64);
  toolButton("shape")->trigger();
  // A single ShapeDialog child shows that the toolbar reused the dialog the menu opened instead of
  // making a second one.
  EXPECT_EQ(window->findChildren<ShapeDialog*>().size(), 1);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->parameterBar(0, 2)->value(), 64);  // reopening keeps what was set
}

TEST_F(ShapeDialogTest, ChoosingAVariantAppliesItsPresetsAndShowsItsBars) {
  ShapeDialog* dialog = open();
  dialog->variantOption(0, 1)->click();
  const GenerationSettings& s = window->settings();
  EXPECT_EQ(s.firstShape, 1);
  // Choosing variant 1 of the first component presets all three of its parameters to 50 and shows
  // all three bars.
  EXPECT_EQ(std::make_tuple(s.firstShapeParameter1, s.firstShapeParameter2, s.firstShapeParameter3), std::make_tuple(50, 50, 50));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(dialog->parameterBar(0, i)->isVisible());
  EXPECT_EQ(dialog->parameterBar(0, 1)->value(), 50);

  // Setting 33 beforehand shows that variant 22 zeroes parameters 1 and 2 but leaves parameter 3
  // as it was.
  window->settings().secondShapeParameter3 = 33;
  dialog->variantOption(1, 22)->click();
  EXPECT_EQ(s.secondShape, 22);
  EXPECT_EQ(std::make_tuple(s.secondShapeParameter1, s.secondShapeParameter2, s.secondShapeParameter3), std::make_tuple(0, 0, 33));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(dialog->parameterBar(1, i)->isVisible());
  EXPECT_EQ(s.firstShape, 1);  // the first component is untouched
}

TEST_F(ShapeDialogTest, ParameterBarsStayPutWhicheverOfThemAVariantShows) {
  ShapeDialog* dialog = open();
  std::array<std::optional<QRect>, 3> places;
  int hiddenSeen = 0;
  // The loop ends at the first index for which variantOption returns null, so it visits each
  // variant of component 0 in order.
  for (int variant = 0; QRadioButton* option = dialog->variantOption(0, variant); ++variant) {
    option->click();
    // The layout may move bars when their visibility changes, so events are processed before any
    // geometry is read.
    QCoreApplication::processEvents();
    for (int i = 1; i <= 3; ++i) {
      QScrollBar* bar = dialog->parameterBar(0, i);
      if (!bar->isVisible()) {
        ++hiddenSeen;
        continue;
      }
      // The first geometry seen for each bar becomes the reference that every later variant
      // showing that bar must match.
      auto& place = places[static_cast<size_t>(i - 1)];
      if (!place) place = bar->geometry();
      EXPECT_EQ(bar->geometry(), *place) << "bar " << i << " of variant " << variant;
    }
  }
  EXPECT_GT(hiddenSeen, 0);  // some variants hide a bar
}

TEST_F(ShapeDialogTest, NullButtonsAndTheTransformLabels) {
  ShapeDialog* dialog = open();
  auto* rotation = control<QScrollBar>(dialog, "rotation");
  rotation->setValue(100);
  EXPECT_EQ(window->settings().rotationDegrees, 100);
  control<QPushButton>(dialog, "rotationNull")->click();
  // The null button resets the rotation to 180 and moves the scroll bar with it.
  EXPECT_EQ(window->settings().rotationDegrees, 180);
  EXPECT_EQ(rotation->value(), 180);
  control<QScrollBar>(dialog, "perspective")->setValue(0);
  EXPECT_EQ(window->settings().perspective, 0);
  const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
  // Looks for a label with exactly that text; the list of pointers is taken once, and the texts
  // are read at each call.
  auto shows = [&](const QString& text) {
    return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
  };
  EXPECT_TRUE(shows("100"));  // perspective 2 x |0 - 50|
  control<QScrollBar>(dialog, "distortion")->setValue(80);
  EXPECT_EQ(window->settings().distortion, 80);
  // The test expects a label reading 30 once the distortion is 80.
  EXPECT_TRUE(shows("30"));
  control<QRadioButton>(dialog, "turn3")->click();
  EXPECT_EQ(window->settings().turn, 3);
  control<QRadioButton>(dialog, "orientation1")->click();
  // Clicking orientation option 1 stores 0 in columnsLeftToRight.
  EXPECT_EQ(window->settings().columnsLeftToRight, 0);
}

TEST_F(ShapeDialogTest, APanelPressChoosesForItsComponentOnlyAndClosesThePanel) {
  ShapeDialog* dialog = open();
  control<QPushButton>(dialog, "help1")->click();
  ShapePanel* panel = dialog->panel(1);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_FALSE(dialog->preview()->isVisible());
  // The panel is read as a 14-column by 4-row grid with rounded cell sizes; for example, a 420 by
  // 120 panel gives 30 by 30 cells and a click at (105, 45).
  const int cw = qRound(panel->width() / 14.0), ch = qRound(panel->height() / 4.0);
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(3 * cw + cw / 2, ch + ch / 2));  // row 2, column 4
  EXPECT_EQ(window->settings().secondShape, 7);
  // The first component keeps its variant of 2, so the panel click chose only for component 1.
  EXPECT_EQ(window->settings().firstShape, 2);
  EXPECT_TRUE(dialog->variantOption(1, 7)->isChecked());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(dialog->preview()->isVisible());
}

TEST_F(ShapeDialogTest, PreviewAndPanelAreDrawnAtTwiceThePixelsAndFollowTheControls) {
  ShapeDialog* dialog = open();
  // render takes a pixel scale, and at 2.0 the image is twice the widget size in each direction.
  const QImage before = dialog->preview()->render(2.0);
  EXPECT_EQ(before.size(), dialog->preview()->size() * 2);
  dialog->variantOption(0, 3)->click();
  EXPECT_NE(dialog->preview()->render(2.0), before);
  const QImage afterVariant = dialog->preview()->render(2.0);
  control<QScrollBar>(dialog, "rotation")->setValue(150);
  EXPECT_NE(dialog->preview()->render(2.0), afterVariant);

  // Drawn at 2x, not scaled up: an outline edge has pixels a 1x picture
  // scaled up could not have (half-pixel steps).
  const QImage panel = dialog->panel(0)->render(2.0);
  EXPECT_EQ(panel.size(), dialog->panel(0)->size() * 2);
  // The 1x render scaled up to the 2x size must differ from the real 2x render, which shows that
  // the panel was drawn at the higher resolution. Both images are converted to RGB32 so they are
  // compared in the same format.
  const QImage coarse = dialog->panel(0)->render(1.0).scaled(panel.size());
  EXPECT_NE(panel.convertToFormat(QImage::Format_RGB32), coarse.convertToFormat(QImage::Format_RGB32));
}

// ---- Colours ----

class ColoursDialogTest : public AppTest {
 protected:
  ColoursDialog* open() {
    trigger("&Options", "&Colour");
    auto* dialog = window->findChild<ColoursDialog*>();
    EXPECT_NE(dialog, nullptr);
    // The picker hands out the picks in order and returns nullopt once the queue is empty, just as
    // a cancelled picker would.
    dialog->setColourPicker([this](QWidget*, Colour) -> std::optional<Colour> {
      if (picks.empty()) return std::nullopt;
      const auto answer = picks.front();
      picks.pop_front();
      return answer;
    });
    return dialog;
  }
  ColourSet& colours() { return window->state().generator.colours(); }
  // Clicks the centre of a swatch's rectangle. The index is a position on screen, so with a scroll
  // offset of 1, swatch 0 is colour 1.
  void click(ColoursDialog* dialog, int32_t swatch, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(dialog->swatches(), button, {}, dialog->swatches()->swatchRect(swatch).center());
  }
  // Selecting all first makes the typed text replace the old count before amountOk applies it.
  void typeAmount(ColoursDialog* dialog, const char* text) {
    auto* amount = control<QLineEdit>(dialog, "amount");
    amount->selectAll();
    QTest::keyClicks(amount, QString::fromLatin1(text));
    control<QPushButton>(dialog, "amountOk")->click();
  }

  std::deque<std::optional<Colour>> picks;
};

TEST_F(ColoursDialogTest, SetEditsStayAfterCancelButTheSettingsWaitForOk) {
  ColoursDialog* dialog = open();
  control<QPushButton>(dialog, "set2")->click();  // 16 colours
  EXPECT_EQ(colours().size(), 16);
  EXPECT_EQ(window->settings().colourCount, 16);
  control<QCheckBox>(dialog, "multicolour")->click();
  control<QScrollBar>(dialog, "length")->setValue(2);
  press(dialog, QDialogButtonBox::Cancel);
  EXPECT_EQ(colours().size(), 16);
  // The cancelled multicolour box and length bar left these settings at their earlier values of 50
  // and 0.
  EXPECT_EQ(window->settings().colourPieceLength, 50);
  EXPECT_EQ(window->settings().coloursAlongLine, 0);

  // Reopening reloads the controls from the settings, which the checks of the box and the length
  // bar below depend on.
  window->showColoursDialog();
  // Reopened from the settings: the cancelled values are gone.
  EXPECT_FALSE(control<QCheckBox>(dialog, "multicolour")->isChecked());
  EXPECT_EQ(control<QScrollBar>(dialog, "length")->value(), 4);
  control<QCheckBox>(dialog, "multicolour")->click();
  control<QScrollBar>(dialog, "length")->setValue(2);
  control<QComboBox>(dialog, "variant")->setCurrentIndex(3);
  control<QComboBox>(dialog, "rasterMode")->setCurrentIndex(6);
  control<QComboBox>(dialog, "gradientStyle")->setCurrentIndex(4);
  control<QRadioButton>(dialog, "removeColor")->click();
  control<QRadioButton>(dialog, "colour2")->click();
  press(dialog, QDialogButtonBox::Ok);
  const GenerationSettings& s = window->settings();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(s.coloursAlongLine, 1);
  // A length bar value of 2 is stored as a colourPieceLength of 12 on Ok, and rasterMode index 6
  // is stored as 7.
  EXPECT_EQ(s.colourPieceLength, 12);
  EXPECT_EQ(s.multicolourVariant, 3);
  EXPECT_EQ(s.rasterMode, 7);
  const ColoursDialogChoices& choices = window->coloursDialogChoices();
  EXPECT_EQ(choices.gradientStyle, 4);
  // The removeColor and colour2 radio buttons appear as 0 in the dialog's choices.
  EXPECT_EQ(choices.clickAddsColours, 0);
  EXPECT_EQ(choices.nextGradientEnd, 0);
}

TEST_F(ColoursDialogTest, MulticolourBoxEnablesLengthAndVariant) {
  ColoursDialog* dialog = open();
  auto* box = control<QCheckBox>(dialog, "multicolour");
  EXPECT_FALSE(control<QScrollBar>(dialog, "length")->isEnabled());
  EXPECT_FALSE(control<QComboBox>(dialog, "variant")->isEnabled());
  box->click();
  EXPECT_TRUE(control<QScrollBar>(dialog, "length")->isEnabled());
  EXPECT_TRUE(control<QComboBox>(dialog, "variant")->isEnabled());
}

TEST_F(ColoursDialogTest, SliderAppearsPastThirtyFiveAndGoesWithTheColourThatEndsIt) {
  ColoursDialog* dialog = open();
  typeAmount(dialog, "36");
  EXPECT_EQ(colours().size(), 36);
  auto* slider = control<QScrollBar>(dialog, "offset");
  EXPECT_TRUE(slider->isVisible());
  // With 36 colours the offset bar has a maximum of 1, so one more colour than the 35 swatches can
  // be scrolled into view.
  EXPECT_EQ(slider->maximum(), 1);
  slider->setValue(1);
  const Colour second = colours().colour(2);
  control<QRadioButton>(dialog, "removeColor")->click();
  click(dialog, 0);  // position 1 at offset 1
  EXPECT_EQ(colours().size(), 35);
  // Removing colour 1 moves the old colour 2 into its place. With 35 colours left, the bar hides,
  // the offset returns to 0 and the end box shows 35.
  EXPECT_EQ(colours().colour(1), second);
  EXPECT_FALSE(slider->isVisible());
  EXPECT_EQ(dialog->row().offset, 0);
  EXPECT_EQ(control<QLineEdit>(dialog, "endColor")->text(), "35");
}

TEST_F(ColoursDialogTest, EnterInTheAmountBoxMakesTheColoursAndKeepsTheDialogOpen) {
  ColoursDialog* dialog = open();
  auto* amount = control<QLineEdit>(dialog, "amount");
  amount->selectAll();
  QTest::keyClicks(amount, QStringLiteral("12"));
  QTest::keyClick(amount, Qt::Key_Return);
  EXPECT_EQ(colours().size(), 12);
  EXPECT_EQ(window->settings().colourCount, 12);
  EXPECT_TRUE(dialog->isVisible());
  // Leaving the box untouched afterwards keeps the set as it is.
  const ColourSet made = colours();
  // The focus loss is sent straight to the box, and it must leave the colours the Enter key just
  // made unchanged.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(amount, &leave);
  EXPECT_EQ(colours().colours(), made.colours());
}

TEST_F(ColoursDialogTest, AmountZeroRestoresTheCountAndTheLastColourCannotGo) {
  ColoursDialog* dialog = open();
  typeAmount(dialog, "0");
  // An amount of 0 is not applied; the box goes back to the current count of 8, and the set keeps
  // its 8 colours.
  EXPECT_EQ(control<QLineEdit>(dialog, "amount")->text(), "8");
  EXPECT_EQ(colours().size(), 8);

  picks = {0x123456};
  control<QPushButton>(dialog, "set0")->click();  // 1 colour, from the picker
  ASSERT_EQ(colours().size(), 1);
  EXPECT_EQ(colours().colour(0), 0x123456);
  control<QRadioButton>(dialog, "removeColor")->click();
  click(dialog, 0);
  EXPECT_EQ(messagesSaying("Last color cannot be deleted. Add some more colors, and then delete"), 1);
  EXPECT_EQ(colours().size(), 1);

  control<QRadioButton>(dialog, "addColor")->click();
  picks = {0x00FF00};
  // In add mode, the picked colour is inserted before the clicked swatch, so 0x00FF00 becomes
  // colour 0 and 0x123456 moves to 1.
  click(dialog, 0);  // inserted before the clicked one
  ASSERT_EQ(colours().size(), 2);
  EXPECT_EQ(colours().colour(0), 0x00FF00);
  EXPECT_EQ(colours().colour(1), 0x123456);
  picks = {std::nullopt};
  click(dialog, 0);  // a cancelled picker adds nothing
  EXPECT_EQ(colours().size(), 2);
}

TEST_F(ColoursDialogTest, RightClicksSetTheGradientRangeThatSetColorOrderFills) {
  ColoursDialog* dialog = open();
  click(dialog, 3, Qt::RightButton);
  click(dialog, 7, Qt::RightButton);
  // Right clicks on swatches 3 and 7 fill the start and end boxes with the 1-based numbers 4 and
  // 8.
  EXPECT_EQ(control<QLineEdit>(dialog, "startColor")->text(), "4");
  EXPECT_EQ(control<QLineEdit>(dialog, "endColor")->text(), "8");
  const ColourSet before = colours();
  control<QComboBox>(dialog, "gradientStyle")->setCurrentIndex(4);  // gradient
  picks = {std::nullopt};                                           // a cancelled picker still applies the gradient
  control<QPushButton>(dialog, "setOrder")->click();
  ColourSet expected = before;
  // The expected set is built by applying the same gradient call to a copy of the old colours;
  // colour 2 lies outside the range and stays unchanged.
  expected.applyGradient(before.colour(3), before.colour(7), 4, 4, 8);
  EXPECT_EQ(colours().colours(), expected.colours());
  EXPECT_NE(colours().colour(4), before.colour(4));
  EXPECT_EQ(colours().colour(2), before.colour(2));
}

TEST_F(ColoursDialogTest, BackgroundNeedsAnImageAndRepaintsIt) {
  ColoursDialog* dialog = open();
  control<QPushButton>(dialog, "background")->click();
  // Without an open image, the background button shows this message and changes nothing.
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 1);
  ImageWindow* image = window->newImage();
  ASSERT_NE(image, nullptr);
  // showColoursDialog returns the dialog, and its result is taken again now that an image exists.
  dialog = window->showColoursDialog();
  picks = {0x00FFFF};
  control<QPushButton>(dialog, "background")->click();
  EXPECT_EQ(image->document().picture().getPixel(5, 5), 0x00FFFF);
  press(dialog, QDialogButtonBox::Ok);
  EXPECT_EQ(window->settings().backgroundColour, 0x00FFFF);
  window->undo();
  // Undo restores the pixel, so painting the background created an undo step in the image.
  EXPECT_NE(image->document().picture().getPixel(5, 5), 0x00FFFF);
}

TEST_F(ColoursDialogTest, NonDigitsInTheRangeBoxesAreReported) {
  ColoursDialog* dialog = open();
  auto* start = control<QLineEdit>(dialog, "startColor");
  start->setText(QStringLiteral("x2"));
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(start, &leave);
  EXPECT_EQ(messagesSaying("Input only digits, Please"), 1);
  // The non-digit text is reported on focus loss but left in the box.
  EXPECT_EQ(start->text(), "x2");  // reported, not rejected
}

TEST_F(ColoursDialogTest, ThePreviewFollowsTheControlsBeforeOk) {
  ColoursDialog* dialog = open();
  // Each read of the preview waits for it to be redrawn first, so the image always matches the
  // current controls.
  dialog->waitForPreview();
  const QImage first = dialog->previewImage();
  ASSERT_EQ(first.size(), QSize(240, 180));
  picks = {0x0000FF};
  control<QPushButton>(dialog, "set0")->click();
  dialog->waitForPreview();
  EXPECT_NE(dialog->previewImage(), first);
  const QImage single = dialog->previewImage();
  control<QComboBox>(dialog, "rasterMode")->setCurrentIndex(5);
  dialog->waitForPreview();
  EXPECT_NE(dialog->previewImage(), single);
  // The raster mode combo changed the preview, but the setting stays at 13 until Ok.
  EXPECT_EQ(window->settings().rasterMode, 13);  // not yet confirmed
}

}  // namespace
}  // namespace zefrin::testing
