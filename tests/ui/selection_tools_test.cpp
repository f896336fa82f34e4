// The selection kinds driven through real mouse events on an image window.
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>

#include "ui/picture_view.h"
#include "ui/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

class SelectionToolsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    image = window->newImage();
    view = &image->view();
  }
  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(view, button, {}, at); }
  // Sent straight to the view: a synthesized cursor move can be dropped
  // when the offscreen window is not the one under the cursor.
  void moveTo(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(view, button, {}, at); }
  void drag(std::initializer_list<QPoint> points, Qt::MouseButton button = Qt::LeftButton) {
    press(*points.begin(), button);
    for (auto p = points.begin() + 1; p != points.end(); ++p) moveTo(*p);
    release(*(points.end() - 1), button);
  }
  ImageDocument& doc() { return image->document(); }
  RectI corners() { return {doc().selectionStartX, doc().selectionStartY, doc().selectionEndX, doc().selectionEndY}; }

  ImageWindow* image = nullptr;
  PictureView* view = nullptr;
};

// The pure black and the pure white pixels of a grab of the view.
struct FramePixels {
  std::vector<QPoint> black, white;
};
FramePixels framePixels(const QImage& grab) {
  FramePixels found;
  for (int y = 0; y < grab.height(); ++y) {
    for (int x = 0; x < grab.width(); ++x) {
      const QRgb c = grab.pixel(x, y) & 0xFFFFFF;
      if (c == 0x000000) found.black.push_back({x, y});
      if (c == 0xFFFFFF) found.white.push_back({x, y});
    }
  }
  return found;
}

// Within a screen pixel of the edge of the widget rectangle from `a` to `b`.
bool onEdge(QPoint p, QPointF a, QPointF b) {
  const bool inX = p.x() >= a.x() - 1 && p.x() <= b.x() + 1;
  const bool inY = p.y() >= a.y() - 1 && p.y() <= b.y() + 1;
  const bool nearX = std::abs(p.x() - a.x()) <= 1 || std::abs(p.x() - b.x()) <= 1;
  const bool nearY = std::abs(p.y() - a.y()) <= 1 || std::abs(p.y() - b.y()) <= 1;
  return (inX && nearY) || (inY && nearX);
}

TEST_F(SelectionToolsTest, TheFrameMarchesInBlackAndWhiteOverDarkAndLightPicturesOnTheScreenOnly) {
  for (const Pixel ground : {Pixel{0xFF202020}, Pixel{0xFFE8E8E8}}) {
    for (const double scale : {1.0, 0.25, 4.0}) {
      SCOPED_TRACE(::testing::Message() << std::hex << ground << " at " << scale);
      image->hideSelectionFrame();
      image->setViewScale(1.0);
      doc().picture().persistentRaster().fill(ground);
      const RasterImage before = doc().picture().persistentRaster();
      drag({{40, 40}, {200, 150}, {360, 260}});
      ASSERT_TRUE(image->frameShown());
      image->setViewScale(scale);

      const QImage first = view->grab().toImage();
      const FramePixels pixels = framePixels(first);
      EXPECT_GT(pixels.black.size(), 20u);
      EXPECT_GT(pixels.white.size(), 20u);
      const QPointF topLeft = view->widgetAt({40.5, 40.5}), bottomRight = view->widgetAt({360.5, 260.5});
      for (const auto* colour : {&pixels.black, &pixels.white}) {
        for (const QPoint& p : *colour) ASSERT_TRUE(onEdge(p, topLeft, bottomRight)) << p.x() << "," << p.y();
      }
      // Only the screen shows it: the picture and its screen copy are untouched.
      EXPECT_EQ(doc().picture().persistentRaster(), before);
      EXPECT_EQ(doc().picture().screen(), before);

      image->animateFrame();  // what the timer does a few times a second
      const QImage next = view->grab().toImage();
      EXPECT_NE(next, first) << "the dashes move";
      EXPECT_GT(framePixels(next).black.size(), 20u);
    }
  }
  image->setViewScale(1.0);

  // A freehand frame on a dark picture shows both colours too, and a hidden
  // frame leaves the view as the picture is.
  image->hideSelectionFrame();
  doc().picture().persistentRaster().fill(0xFF101010);
  window->chooseSelectorShape(3);
  drag({{30, 30}, {90, 35}, {80, 100}, {35, 90}});
  ASSERT_TRUE(image->frameShown());
  FramePixels freehand = framePixels(view->grab().toImage());
  EXPECT_GT(freehand.black.size(), 10u);
  EXPECT_GT(freehand.white.size(), 10u);
  image->hideSelectionFrame();
  freehand = framePixels(view->grab().toImage());
  EXPECT_TRUE(freehand.black.empty());
  EXPECT_TRUE(freehand.white.empty());
}

TEST_F(SelectionToolsTest, RectangleDragShowsAFrameAndAClickOutsideSelectsTheWholePicture) {
  const RasterImage before = doc().picture().persistentRaster();
  drag({{20, 20}, {40, 30}, {60, 50}});
  EXPECT_EQ(corners(), (RectI{20, 20, 60, 50}));
  EXPECT_EQ(image->selectionPhase(), SelectionPhase::Shown);
  EXPECT_TRUE(image->frameShown());
  EXPECT_EQ(window->settings().patternWidth, 400);  // the pattern area follows only at Go

  // A click outside is a click like any other.
  drag({{200, 200}});
  EXPECT_FALSE(image->frameShown());
  EXPECT_EQ(corners(), (RectI{0, 0, doc().width(), doc().height()}));
  EXPECT_NE(window->statusPanes().statusLabel()->text().indexOf("whole picture"), -1);
  EXPECT_EQ(doc().picture().screen(), before);

  // A drag that starts outside a shown frame selects afresh.
  drag({{20, 20}, {60, 50}});
  drag({{100, 100}, {150, 130}});
  EXPECT_EQ(corners(), (RectI{100, 100, 150, 130}));
  EXPECT_TRUE(image->frameShown());
}

TEST_F(SelectionToolsTest, SelectionsAreMadeInPicturePixelsAtAnyViewZoom) {
  image->setViewScale(2.0);
  moveTo({25, 13});
  EXPECT_EQ(window->statusPanes().positionLabel()->text().toStdString(), "               X= 12.5   Y= 6.5");
  drag({{40, 40}, {121, 101}});
  EXPECT_EQ(corners(), (RectI{20, 20, 60, 50}));  // 60.5 and 50.5 round half to even
}

TEST_F(SelectionToolsTest, FreehandAndLineStoreTheirOutlineForTheGenerator) {
  window->chooseSelectorShape(3);
  drag({{30, 30}, {90, 35}, {80, 100}, {35, 90}});
  EXPECT_EQ(corners(), (RectI{30, 30, 90, 100}));
  EXPECT_EQ(window->state().storedOutlineSize.width, 60);
  EXPECT_EQ(window->state().storedOutline.substr(0, 16), "0000000000600005");

  image->hideSelectionFrame();
  window->chooseSelectorShape(4);
  drag({{100, 100}, {200, 110}});
  drag({{200, 110}, {150, 200}});
  drag({{150, 200}, {101, 101}}, Qt::RightButton);  // snaps to the first vertex and closes
  EXPECT_EQ(image->selectionPhase(), SelectionPhase::Shown);
  EXPECT_EQ(doc().selectionOutline.back(), (PointI{100, 100}));
  // The box of the pixels inside the triangle: its tips may cover none.
  EXPECT_NEAR(doc().selectionLeft(), 100, 1);
  EXPECT_NEAR(doc().selectionTop(), 100, 1);
  EXPECT_NEAR(doc().selectionEndX, 200, 1);
  EXPECT_NEAR(doc().selectionEndY, 200, 1);
  EXPECT_EQ(window->state().storedOutline.substr(0, 8), "00000000");
}

TEST_F(SelectionToolsTest, ColourSelectionTakesTheClickedArea) {
  window->chooseSelectorShape(5);
  doc().picture().fillRect({50, 60, 130, 90}, 0x00FF00);
  press({70, 70});
  release({70, 70});
  EXPECT_EQ(corners(), (RectI{50, 60, 130, 90}));
  EXPECT_TRUE(image->frameShown());
}

TEST_F(SelectionToolsTest, ShapeKindShowsTheGeneratedShapeAndLastSelectionShowsItAgain) {
  window->chooseSelectorShape(2);
  drag({{40, 40}, {200, 160}});
  const std::vector<PointI> shape = doc().selectionOutline;
  EXPECT_GT(shape.size(), 20u);
  image->hideSelectionFrame();
  toolButton("selector")->trigger();  // "Last selection"
  EXPECT_TRUE(image->frameShown());
  EXPECT_EQ(doc().selectionOutline, shape);
}

TEST_F(SelectionToolsTest, SelectAllAfterAFreehandSelectionLetsFiltersReachTheWholePicture) {
  window->chooseSelectorShape(3);
  drag({{30, 30}, {90, 35}, {80, 100}, {35, 90}});
  ASSERT_GE(doc().selectionOutline.size(), 3u);
  const RasterImage before = doc().picture().persistentRaster();

  trigger("&Edit", "S&elect all");
  EXPECT_EQ(corners(), (RectI{0, 0, doc().width(), doc().height()}));
  trigger("&Colours", "&Negative Image...");
  // Every pixel is inverted, the corners far from the old outline too.
  const RasterImage& after = doc().picture().persistentRaster();
  int32_t unchanged = 0;
  for (int32_t y = 0; y < doc().height(); ++y) {
    for (int32_t x = 0; x < doc().width(); ++x) {
      if (after.at(x, y) != (before.at(x, y) ^ 0x00FFFFFFu)) ++unchanged;
    }
  }
  EXPECT_EQ(unchanged, 0);

  // "Last selection" then shows the freehand shape again, fitted to the whole picture.
  toolButton("selector")->trigger();
  EXPECT_TRUE(image->frameShown());
  EXPECT_GT(doc().selectionOutline.size(), 3u);
}

TEST_F(SelectionToolsTest, AClickWithoutADragSelectsTheWholePictureAndTheNextDragStartsAfresh) {
  const RectI whole{0, 0, doc().width(), doc().height()};
  // Freehand and shape: after a click, a drag selects where it was made
  // (it used to move a 0 x 0 selection by the drag's end point).
  for (const int32_t kind : {3, 2, 1}) {
    SCOPED_TRACE(kind);
    window->chooseSelectorShape(kind);
    image->hideSelectionFrame();
    drag({{100, 100}});
    EXPECT_EQ(corners(), whole);
    EXPECT_EQ(image->selectionPhase(), SelectionPhase::None);
    EXPECT_TRUE(doc().selectionOutline.empty());
    EXPECT_FALSE(image->frameShown());
    EXPECT_NE(window->statusPanes().statusLabel()->text().indexOf("whole picture"), -1);

    drag({{200, 150}, {240, 150}, {240, 190}});
    EXPECT_NEAR(doc().selectionLeft(), 200, 1);
    EXPECT_NEAR(doc().selectionTop(), 150, 1);
    EXPECT_NEAR(doc().selectionLeft() + doc().selectionWidth(), 240, 1);
    EXPECT_NEAR(doc().selectionTop() + doc().selectionHeight(), 190, 1);
    EXPECT_EQ(image->selectionPhase(), SelectionPhase::Shown);
  }
  // A drag along a line makes no area either.
  window->chooseSelectorShape(1);
  image->hideSelectionFrame();
  drag({{50, 60}, {120, 60}});
  EXPECT_EQ(corners(), whole);
}

TEST_F(SelectionToolsTest, AClickThatActivatesAWindowOnlyActivatesIt) {
  drag({{20, 20}, {60, 50}});
  image->hideSelectionFrame();
  ImageWindow* other = window->newImage();
  ASSERT_EQ(window->mdiArea()->activeSubWindow(), other);

  for (const bool painting : {false, true}) {
    SCOPED_TRACE(painting);
    if (painting) {
      toolButton("paint")->trigger();
      window->mdiArea()->setActiveSubWindow(other);
    }
    const RasterImage before = doc().picture().persistentRaster();
    drag({{100, 100}, {140, 130}});
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), image);
    EXPECT_EQ(corners(), (RectI{20, 20, 60, 50}));
    EXPECT_EQ(image->selectionPhase(), SelectionPhase::None);
    EXPECT_EQ(doc().picture().persistentRaster(), before);
  }
  toolButton("paint")->trigger();

  // Once active, a click is a selection gesture again.
  drag({{100, 100}});
  EXPECT_EQ(corners(), (RectI{0, 0, doc().width(), doc().height()}));
}

TEST_F(SelectionToolsTest, MovesShowTheCursorAndThePaintToolbarTakesTheMouse) {
  moveTo({12, 7});
  EXPECT_EQ(window->statusPanes().positionLabel()->text().toStdString(), "               X= 12   Y= 7");
  toolButton("paint")->trigger();
  drag({{20, 20}, {60, 50}});
  EXPECT_EQ(image->selectionPhase(), SelectionPhase::None);
  EXPECT_FALSE(image->frameShown());
}

}  // namespace
}  // namespace zefrin::testing
