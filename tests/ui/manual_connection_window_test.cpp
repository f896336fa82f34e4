/*
 * Drives the manual connection window of the Manual generation mode through its widgets and mouse
 * clicks, and checks what it records, previews and draws. Each test opens the window by triggering
 * the start tool, which SetUp's Manual mode makes lead to this window. Clicks go to nodes found in
 * the window's own node list, so they follow the node layout whatever the settings. A
 * RecordingObserver hooked into the run loop collects one pen width for each drawn line; that is
 * how the tests tell what OK drew and with which width. Other checks read the connection text, the
 * preview lines, pixels, undo steps, and settings saved to files and loaded back.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "app_fixture.h"
#include "cli/recipe.h"
#include "ui/shapes/manual_connection_window.h"

namespace zefrin::testing {
namespace {

// Keeps only the pen width of each drawn line, in drawing order, and ignores the points, so tests
// compare line counts and widths rather than shapes.
class RecordingObserver final : public LineObserver {
 public:
  void lineDrawn(std::span<const LinePoint>, int32_t penWidth) override { widths.push_back(penWidth); }
  std::vector<int32_t> widths;
};

class ManualWindowTest : public AppTest {
 protected:
  // The observer is set before any run so that no drawn line goes unrecorded, and Manual mode is
  // what makes the start tool reach the connection window in go().
  void SetUp() override {
    AppTest::SetUp();
    window->runLoop().setObserver(&observer);
    window->settings().mode = GenerationMode::Manual;
  }

  // Triggers the start tool and lets queued events run, then looks the window up among the main
  // window's children; it returns null if none was made, which callers check before use.
  ManualConnectionWindow* go() {
    toolButton("start")->trigger();
    QApplication::processEvents();
    return window->findChild<ManualConnectionWindow*>();
  }
  // Looks a child widget up by object name; a missing one records a failure naming it, but the
  // null pointer is still returned to the caller.
  template <typename T>
  T* control(ManualConnectionWindow* manual, const char* name) {
    T* widget = manual->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Clicks the node with this side and position at the coordinates the window itself gives it, so
  // no test depends on the layout; a node not in the list records a failure and clicks nothing.
  void clickNode(ManualConnectionWindow* manual, NodeSide side, int32_t position) {
    for (const ManualNode& n : manual->connections().nodes()) {
      if (n.side == side && n.position == position) {
        QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(n.x, n.y));
        return;
      }
    }
    ADD_FAILURE() << "no node " << position;
  }

  RecordingObserver observer;
};

TEST_F(ManualWindowTest, GoOpensTheWindowWithTheNodesOfTheSettings) {
  window->newImage();
  // The 41 columns are expected to come down to 40 once the window opens, giving two sides of 40
  // nodes and two of 12, 104 nodes in all.
  window->settings().columnCount = 41;
  window->settings().rowCount = 12;
  ManualConnectionWindow* manual = go();
  ASSERT_NE(manual, nullptr);
  EXPECT_TRUE(manual->isVisible());
  EXPECT_EQ(manual->windowTitle().toStdString(), "Image prototype window");
  EXPECT_EQ(manual->connections().nodes().size(), 2u * 40 + 2u * 12);
  EXPECT_EQ(window->settings().columnCount, 40);
  EXPECT_TRUE(messenger.messages.empty());
  EXPECT_TRUE(observer.widths.empty());  // nothing drawn before OK
}

// Two node pairs make two connections, one record each, and OK draws both at width 1 into the
// active image; the run has ended by the time the click returns.
TEST_F(ManualWindowTest, ClickedConnectionsArePreviewedAndOkDrawsThem) {
  ImageWindow* image = window->newImage();
  const Colour background = image->document().picture().background();
  ManualConnectionWindow* manual = go();
  ASSERT_NE(manual, nullptr);
  clickNode(manual, NodeSide::Top, 3);
  clickNode(manual, NodeSide::Left, 7);
  clickNode(manual, NodeSide::Top, 10);
  clickNode(manual, NodeSide::Bottom, 30);
  // One record per clicked pair, in the order the pairs were made.
  EXPECT_EQ(manual->connections().connectionText(),
            "010307"
            "00000000-1"
            "001"
            "071030"
            "00000000-1"
            "001");
  EXPECT_EQ(manual->previewLines().size(), 2u);

  control<QPushButton>(manual, "ok")->click();
  EXPECT_FALSE(manual->isVisible());
  // One observer call per connection; neither pair had the width box checked, so both are width 1.
  EXPECT_EQ(observer.widths, (std::vector<int32_t>{1, 1}));
  int changed = 0;
  const Picture& picture = image->document().picture();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) changed += picture.getPixel(x, y) != background;
  }
  // More than 100 pixels off the background shows the lines reached the picture without fixing
  // their exact pixels.
  EXPECT_GT(changed, 100);
  EXPECT_FALSE(window->runLoop().running());

  // Clicking the pair again (window shown anew by Go) removes one connection.
  manual = go();
  // The pair clicked in the order opposite to how it was made still removes that connection, and
  // the first one stays.
  clickNode(manual, NodeSide::Bottom, 30);
  clickNode(manual, NodeSide::Top, 10);
  EXPECT_EQ(manual->connections().connectionText(),
            "010307"
            "00000000-1"
            "001");
  EXPECT_EQ(manual->previewLines().size(), 1u);
}

TEST_F(ManualWindowTest, LineColourAndWidthGoIntoTheRecord) {
  window->newImage();
  ManualConnectionWindow* manual = go();
  std::vector<Colour> offered;
  std::optional<Colour> answer = 0x0000FF;
  // The lambda logs each colour offered and returns the value answer holds at that call; answer is
  // captured by reference, so setting it later changes the reply.
  manual->setColourPicker([&](QWidget*, Colour current) {
    offered.push_back(current);
    return answer;
  });
  auto* colourBox = control<QCheckBox>(manual, "lineColour");
  auto* widthBox = control<QCheckBox>(manual, "lineWidth");
  auto* widthField = control<QSpinBox>(manual, "lineWidthValue");
  // The width field is shown only while the width box is checked.
  EXPECT_TRUE(widthField->isHidden());
  colourBox->setChecked(true);
  widthBox->setChecked(true);
  EXPECT_FALSE(widthField->isHidden());
  // The field holds three digits: 1000 cannot be typed.
  widthField->clear();
  QTest::keyClicks(widthField, "1000");
  // The fourth digit is refused, so the value cannot pass 999.
  EXPECT_LE(widthField->value(), 999);
  widthField->setValue(12);
  // With both boxes checked, this pair takes the picked colour and width 12 into its record.
  clickNode(manual, NodeSide::Top, 1);
  clickNode(manual, NodeSide::Top, 2);
  EXPECT_EQ(manual->connections().connectionText(),
            "050102"
            "0000000255"
            "012");
  // Drawing the nodes unchecks the width, so the next connection is width 1 again.
  EXPECT_FALSE(widthBox->isChecked());
  EXPECT_TRUE(widthField->isHidden());

  // A cancelled colour dialog makes no connection; the next one starts from the last colour.
  answer = std::nullopt;
  // The picker now returns nullopt, so this pair is dropped and only one link remains.
  clickNode(manual, NodeSide::Bottom, 1);
  clickNode(manual, NodeSide::Bottom, 2);
  EXPECT_EQ(manual->connections().links().size(), 1u);
  // The first ask offered 0; the second offers the colour picked before, 0x0000FF.
  EXPECT_EQ(offered, (std::vector<Colour>{0, 0x0000FF}));

  // An empty width field is not a number: no connection either.
  colourBox->setChecked(false);
  widthBox->setChecked(true);
  widthField->clear();
  // With the colour box off no colour is asked for; the cleared field alone stops the connection,
  // and no half-made pair is left, so pendingNode is -1.
  clickNode(manual, NodeSide::Bottom, 1);
  clickNode(manual, NodeSide::Bottom, 2);
  EXPECT_EQ(manual->connections().links().size(), 1u);
  EXPECT_EQ(manual->connections().pendingNode(), -1);
}

// Making a brush takes the window's connections even while it is hidden: one pair gives one brush
// line.
TEST_F(ManualWindowTest, AManualBrushFollowsTheWindowsConnections) {
  window->newImage();
  ManualConnectionWindow* manual = go();
  ASSERT_NE(manual, nullptr);
  clickNode(manual, NodeSide::Top, 3);
  clickNode(manual, NodeSide::Left, 7);
  manual->hide();
  toolButton("end")->trigger();  // "Make a brush"
  EXPECT_EQ(window->currentBrush().lines.size(), 1u);
}

TEST_F(ManualWindowTest, ClearEmptiesTheConnectionsAndThePreview) {
  window->newImage();
  ManualConnectionWindow* manual = go();
  clickNode(manual, NodeSide::Right, 2);
  clickNode(manual, NodeSide::Left, 2);
  ASSERT_EQ(manual->previewLines().size(), 1u);
  // Clear empties both the records and the preview, and the OK that follows draws no line.
  control<QPushButton>(manual, "clear")->click();
  EXPECT_EQ(manual->connections().connectionText(), "");
  EXPECT_TRUE(manual->previewLines().empty());
  control<QPushButton>(manual, "ok")->click();
  EXPECT_TRUE(observer.widths.empty());
}

// With doNotShow checked, OK draws as usual, and the next go() reuses the same window without
// showing it and draws the kept connection again.
TEST_F(ManualWindowTest, DoNotShowRunsAtOnceWithTheLastConnections) {
  window->newImage();
  ManualConnectionWindow* manual = go();
  manual->setColourPicker([](QWidget*, Colour) { return std::optional<Colour>(0x00FF00); });
  control<QCheckBox>(manual, "lineWidth")->setChecked(true);
  control<QSpinBox>(manual, "lineWidthValue")->setValue(5);
  clickNode(manual, NodeSide::Top, 4);
  clickNode(manual, NodeSide::Right, 3);
  control<QCheckBox>(manual, "doNotShow")->setChecked(true);
  control<QPushButton>(manual, "ok")->click();
  EXPECT_EQ(observer.widths, std::vector<int32_t>{5});  // the record's pen width

  EXPECT_EQ(go(), manual);  // the same window, kept
  EXPECT_FALSE(manual->isVisible());
  // The second run adds one more line of width 5, taken from the kept record.
  EXPECT_EQ(observer.widths, (std::vector<int32_t>{5, 5}));
}

// OK draws into the image active at the time of OK, here the newer one, and only that image gets
// an undo step.
TEST_F(ManualWindowTest, OkDrawsIntoTheActiveImageAndGivesItAnUndoStep) {
  ImageWindow* first = window->newImage();
  ManualConnectionWindow* manual = go();
  EXPECT_EQ(first->document().undoStepCount(), 0u);  // Go only opened the window
  clickNode(manual, NodeSide::Top, 1);
  clickNode(manual, NodeSide::Bottom, 1);
  clickNode(manual, NodeSide::Top, 2);
  clickNode(manual, NodeSide::Bottom, 2);
  ImageWindow* second = window->newImage();
  toolButton("break")->trigger();  // while no run is in progress: it must not end the next one
  control<QPushButton>(manual, "ok")->click();
  EXPECT_EQ(observer.widths.size(), 2u);
  EXPECT_EQ(second->document().undoStepCount(), 1u);
  EXPECT_EQ(first->document().undoStepCount(), 0u);

  // With no image window left, OK says so and draws nothing.
  messenger.answers.assign(4, Answer::No);
  manual = go();
  first->close();
  second->close();
  QApplication::processEvents();
  // Messages from closing are dropped so that only OK's message is counted.
  messenger.messages.clear();
  control<QPushButton>(manual, "ok")->click();
  EXPECT_EQ(messagesSaying("Please select an Image to process."), 1);
  // Still two widths, so nothing more was drawn.
  EXPECT_EQ(observer.widths.size(), 2u);
}

// Connections saved with a PNG come back after a restart through Load settings from picture. That
// load switches to Manual mode and makes a hidden window, and go() then draws the same raster into
// a new image.
TEST_F(ManualWindowTest, ConnectionsSavedWithAPictureComeBackAndGoDrawsTheSamePicture) {
  window->settings().imageWidth = 180;
  window->settings().imageHeight = 140;
  window->settings().columnCount = 14;
  window->settings().rowCount = 6;
  ImageWindow* image = window->newImage();
  ManualConnectionWindow* manual = go();
  ASSERT_NE(manual, nullptr);
  manual->setColourPicker([](QWidget*, Colour) { return std::optional<Colour>(0x2080F0); });
  clickNode(manual, NodeSide::Top, 3);
  clickNode(manual, NodeSide::Left, 5);
  clickNode(manual, NodeSide::Right, 2);
  clickNode(manual, NodeSide::Left, 1);
  control<QCheckBox>(manual, "lineColour")->setChecked(true);
  control<QCheckBox>(manual, "lineWidth")->setChecked(true);
  control<QSpinBox>(manual, "lineWidthValue")->setValue(4);
  clickNode(manual, NodeSide::Bottom, 12);
  clickNode(manual, NodeSide::Top, 7);
  const std::string connections = manual->connections().connectionText();
  // Three records of 19 characters each.
  ASSERT_EQ(connections.size(), 3u * 19);
  control<QPushButton>(manual, "ok")->click();
  // Kept so it can be compared with the picture drawn after the restart.
  const RasterImage drawn = image->document().picture().persistentRaster();
  dialogs.saveAnswers.push_back(SaveChoice{tempPath("manual.png"), dialogs.saveFilterIndex("PNG")});
  ASSERT_TRUE(window->saveActiveImageAs());

  // A fresh program: Automatic mode, no connection window yet.
  restart();
  window->runLoop().setObserver(&observer);
  // restart() makes a new main window, so the observer is hooked again and its old widths are
  // dropped.
  observer.widths.clear();
  dialogs.openAnswers.push_back(tempPath("manual.png"));
  trigger("&File", "Load settings from picture…");
  EXPECT_TRUE(messenger.messages.empty()) << messenger.texts().front();
  EXPECT_EQ(window->settings().mode, GenerationMode::Manual);
  ASSERT_NE(window->manualWindow(), nullptr);
  EXPECT_FALSE(window->manualWindow()->isVisible());
  ImageWindow* again = window->newImage();
  manual = go();
  ASSERT_EQ(manual, window->manualWindow());
  EXPECT_EQ(manual->connections().connectionText(), connections);
  EXPECT_EQ(manual->previewLines().size(), 3u);
  control<QPushButton>(manual, "ok")->click();
  // Sorted because the check is on which widths were drawn, not on their order.
  std::sort(observer.widths.begin(), observer.widths.end());
  EXPECT_EQ(observer.widths, (std::vector<int32_t>{1, 1, 4}));  // the three connections
  EXPECT_TRUE(again->document().picture().persistentRaster() == drawn);

  // "Save settings…" keeps them too, and loading them replaces what the window holds.
  dialogs.saveAnswers.push_back(SaveChoice{tempPath("manual.zefrin"), 0});
  trigger("&File", "Save settings…");
  // Cleared first so that only the load can bring the connections back.
  control<QPushButton>(manual, "clear")->click();
  dialogs.openAnswers.push_back(tempPath("manual.zefrin"));
  trigger("&File", "Load settings…");
  EXPECT_EQ(manual->connections().connectionText(), connections);
}

TEST_F(ManualWindowTest, LoadedConnectionsThatHaveNoNodeAreLeftOutAndSaid) {
  // As zefrin-render may have drawn them: more columns than the window shows.
  Recipe recipe;
  recipe.settings = window->settings();
  recipe.settings.columnCount = 50;
  recipe.settings.rowCount = 3;
  recipe.manualText =
      connectionRecord({1, 45, 2, -1, 1}) + connectionRecord({7, 3, 4, -1, 1}) + connectionRecord({8, 1, 3, -1, 1});
  std::ofstream(tempPath("wide.zefrin")) << writeRecipe(recipe);
  dialogs.openAnswers.push_back(tempPath("wide.zefrin"));
  trigger("&File", "Load settings…");
  EXPECT_EQ(window->settings().columnCount, 40);
  ASSERT_NE(window->manualWindow(), nullptr);
  EXPECT_EQ(window->manualWindow()->connections().connectionText(),
            connectionRecord({7, 3, 4, -1, 1}) + connectionRecord({8, 1, 3, -1, 1}));
  ASSERT_EQ(messenger.messages.size(), 1u);
  const std::string& said = messenger.messages[0].text;
  EXPECT_NE(said.find("lowered to 40 and 3"), std::string::npos) << said;
  EXPECT_NE(said.find("1 connection has no place"), std::string::npos) << said;
}

}  // namespace
}  // namespace zefrin::testing
