// The painting tools driven through real mouse events on an image window
// while the paint toolbar is shown.
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <functional>

#include "ui/picture_view.h"
#include "ui/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

// The paint colour set in SetUp and before each command, so pixel checks can compare against it.
constexpr Colour kBlack = 0x000000;

class PaintingToolsTest : public AppTest {
 protected:
  // Each test starts with a new image and the paint toolbar turned on by the paint button, but
  // with no tool chosen; the first test shows that a drag then changes nothing.
  void SetUp() override {
    AppTest::SetUp();
    image = window->newImage();
    view = &image->view();
    toolButton("paint")->trigger();
    window->paintColour = kBlack;
  }
  // Searches the main and the paint toolbar by object name and returns null when neither has the
  // action.
  QAction* toolButton(const char* key) {
    for (QToolBar* bar : {window->mainToolbar(), window->paintToolbar()}) {
      for (QAction* action : bar->actions()) {
        if (action->objectName() == QLatin1String(key)) return action;
      }
    }
    return nullptr;
  }
  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(view, button, {}, at); }
  // Builds the move event by hand so that it carries the held buttons while naming no button of
  // its own, as a move during a drag does.
  void moveTo(QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(view, button, {}, at); }
  // Presses at the first point, moves through the rest with the same button held, and releases at
  // the last; a single point gives a plain click.
  void drag(std::initializer_list<QPoint> points, Qt::MouseButton button = Qt::LeftButton) {
    press(*points.begin(), button);
    for (auto p = points.begin() + 1; p != points.end(); ++p) moveTo(*p, button);
    release(*(points.end() - 1), button);
  }
  // Reads a pixel in picture coordinates, not view coordinates.
  Colour at(int32_t x, int32_t y) { return image->document().picture().getPixel(x, y); }

  ImageWindow* image = nullptr;
  PictureView* view = nullptr;
};

TEST_F(PaintingToolsTest, NoToolPressedPaintsNothingAndAPenStrokeCanBeUndone) {
  const RasterImage before = image->document().picture().persistentRaster();
  drag({{10, 10}, {60, 10}});
  EXPECT_EQ(image->document().picture().persistentRaster(), before);

  toolButton("pen")->trigger();
  drag({{10, 10}, {60, 10}, {60, 40}});
  EXPECT_EQ(at(30, 10), kBlack);
  EXPECT_EQ(at(60, 25), kBlack);
  window->undo();
  EXPECT_EQ(image->document().picture().persistentRaster(), before);
}

TEST_F(PaintingToolsTest, ToolButtonsAreExclusiveAndAnotherToolAbandonsAHalfMadeChain) {
  // A drag with line2 leaves its chain open; choosing line1 unchecks line2 and drops the open
  // chain, so the window is no longer busy with a tool.
  toolButton("line2")->trigger();
  drag({{10, 10}, {50, 10}});
  EXPECT_EQ(image->paintTools().polyline().phase(image->document()), PolylinePhase::ChainOpen);
  toolButton("line1")->trigger();
  EXPECT_FALSE(toolButton("line2")->isChecked());
  EXPECT_EQ(image->paintTools().polyline().phase(image->document()), PolylinePhase::None);
  EXPECT_FALSE(image->toolBusy());
  // The line tool draws from the press to the last move at any view zoom.
  image->setViewScale(2.0);
  // At scale 2 the view points (20,100) and (100,100) fall on picture row 50, from x 10 to 50; x
  // 30 must be painted and x 50 must not.
  drag({{20, 100}, {100, 100}});
  EXPECT_EQ(at(30, 50), kBlack);
  EXPECT_NE(at(50, 50), kBlack);
}

TEST_F(PaintingToolsTest, FillEyedropperAndLassoWorkThroughTheWindow) {
  // A fill at (5,5) on the new, plain picture reaches (300,200), far away.
  window->paintColour = 0x0000FF;
  toolButton("fill")->trigger();
  press({5, 5});
  release({5, 5});
  EXPECT_EQ(at(300, 200), 0x0000FFu);

  window->paintColour = kBlack;
  toolButton("pipetka")->trigger();
  // The eyedropper takes the blue back, and the status pane shows Colour 0x0000FF as R 255.
  press({7, 7});
  release({7, 7});
  EXPECT_EQ(window->paintColour, 0x0000FFu);
  EXPECT_EQ(window->statusPanes().statusLabel()->text().toStdString(), "  R= 255  G= 0  B= 0");

  const int before = window->openImageCount();
  toolButton("lasso")->trigger();
  // The lasso's points span x 10 to 110 and y 10 to 60, so the cut-out is 101 by 51 pixels, both
  // ends counted.
  drag({{10, 10}, {110, 10}, {10, 60}});
  EXPECT_EQ(window->openImageCount(), before + 1);
  auto* cut = dynamic_cast<ImageWindow*>(window->mdiArea()->currentSubWindow());
  ASSERT_NE(cut, nullptr);
  EXPECT_NE(cut, image);
  EXPECT_EQ(cut->document().width(), 101);
  EXPECT_EQ(cut->document().height(), 51);
  EXPECT_TRUE(cut->document().isDirty()) << "a new result no file holds";
}

TEST_F(PaintingToolsTest, TheBrushIsMadeOnActivationAndStampedByTheBrushTool) {
  // The brush exists once the paint tools are on, before any brush stroke.
  ASSERT_TRUE(window->currentBrush().made);
  ASSERT_FALSE(window->currentBrush().lines.empty());
  const RasterImage before = image->document().picture().persistentRaster();
  toolButton("brush")->trigger();
  press({200, 150});
  release({200, 150});
  EXPECT_NE(image->document().picture().persistentRaster(), before);
}

TEST_F(PaintingToolsTest, InTheZoomedViewThePenAndTheEraserSetSingleRealPixels) {
  // At 400 percent each real pixel is a 4 by 4 square: view (9,14) divides down to real pixel
  // (2,3), whose square on the enlarged picture runs from (8,12) to (11,15).
  image->toggleZoom(400);
  ASSERT_TRUE(image->zoomed());
  window->paintColour = 0x00FF00;
  toolButton("lastik")->trigger();
  press({9, 14});  // real pixel (2, 3)
  release({9, 14});
  EXPECT_EQ(colourFromPixel(image->realImage().at(2, 3)), 0x00FF00u);
  EXPECT_NE(colourFromPixel(image->realImage().at(3, 3)), 0x00FF00u);
  EXPECT_EQ(at(8, 12), 0x00FF00u);  // its square on the enlarged picture
  EXPECT_EQ(at(11, 15), 0x00FF00u);
  image->toggleZoom(100);
  EXPECT_EQ(at(2, 3), 0x00FF00u);  // kept in the picture at its real size
}

// Every command that changes the picture makes it unsaved and is one undo
// step of its own: one Undo takes back exactly that command (brush and
// spray strokes too), Redo brings it back, and a picture back at what was
// saved counts as saved again.
TEST_F(PaintingToolsTest, EveryChangeCountsAndIsOneUndoStep) {
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  // Chooses a tool and clicks once at one point.
  const auto click = [this](const char* tool, QPoint at) {
    toolButton(tool)->trigger();
    press(at);
    release(at);
  };
  const Command commands[] = {
      {"a run", [this] { toolButton("start")->trigger(); }},
      {"a pen stroke", [this] { toolButton("pen")->trigger(), drag({{10, 10}, {60, 10}, {60, 40}}); }},
      {"a brush stroke", [&] { click("brush", {200, 150}); }},
      {"a spray stroke", [this] { toolButton("spray")->trigger(), drag({{30, 200}, {80, 220}, {120, 230}}); }},
      {"an eraser stroke", [this] { toolButton("lastik")->trigger(), drag({{0, 0}, {390, 290}}); }},
      {"a line", [this] { toolButton("line1")->trigger(), drag({{5, 280}, {300, 20}}); }},
      {"a fill", [&] { window->paintColour = 0x00FF00, click("fill", {395, 5}); }},
      {"a filter", [this] { trigger("&Image", "Blur"); }},
      {"inverted colours", [this] { toolButton("invertcolors")->trigger(); }},
      {"clearing", [this] { trigger("&Edit", "&Clear"); }},
  };
  ImageDocument& doc = image->document();
  std::vector<RasterImage> pictures{doc.picture().persistentRaster()};
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    window->paintColour = kBlack;
    // Each command starts from a saved picture, so isDirty afterwards shows that this command
    // alone made it unsaved.
    doc.markSaved();
    ASSERT_FALSE(doc.isDirty());
    command.run();
    EXPECT_TRUE(doc.isDirty());
    // Each command must change the picture, or the undo checks below could not tell the steps
    // apart.
    EXPECT_NE(std::as_const(doc).picture().persistentRaster(), pictures.back());
    pictures.push_back(std::as_const(doc).picture().persistentRaster());
  }
  // Undoes from the last command back to the first, one step per command, and then redoes them in
  // order.
  for (size_t i = pictures.size() - 1; i > 0; --i) {
    SCOPED_TRACE(commands[i - 1].name);
    window->undo();
    EXPECT_EQ(std::as_const(doc).picture().persistentRaster(), pictures[i - 1]) << "one Undo, one command";
  }
  for (size_t i = 1; i < pictures.size(); ++i) {
    SCOPED_TRACE(commands[i - 1].name);
    window->redo();
    EXPECT_EQ(std::as_const(doc).picture().persistentRaster(), pictures[i]);
  }
  EXPECT_TRUE(doc.isDirty());
  window->undo();  // back to the picture saved before the clearing
  EXPECT_FALSE(doc.isDirty());
}

}  // namespace
}  // namespace zefrin::testing
