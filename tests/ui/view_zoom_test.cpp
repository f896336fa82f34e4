// The view zoom: its steps, what a scaled view shows, and that zooming only
// changes the showing.
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/picture_view.h"
#include "ui/status_bar.h"
#include "ui/view_sampling.h"
#include "ui/view_scale.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

// Walks from kMinViewScale with nextViewScaleUp until it reaches kMaxViewScale, giving 19 steps
// with both ends included. Walking down from the top must give the same list reversed, and each
// end stays put when stepped past.
TEST(ViewScale, StepsWalkFromOneSixteenthTo32AndBack) {
  std::vector<double> up{kMinViewScale};
  while (up.back() < kMaxViewScale) up.push_back(nextViewScaleUp(up.back()));
  EXPECT_EQ(up.size(), 19u);
  EXPECT_EQ(nextViewScaleUp(kMaxViewScale), kMaxViewScale);
  std::vector<double> down{kMaxViewScale};
  while (down.back() > kMinViewScale) down.push_back(nextViewScaleDown(down.back()));
  EXPECT_EQ(std::vector<double>(down.rbegin(), down.rend()), up);
  EXPECT_EQ(nextViewScaleDown(kMinViewScale), kMinViewScale);
  // Between two steps (after Fit in Window), the neighbouring steps.
  EXPECT_EQ(nextViewScaleUp(0.3), 1.0 / 3);
  EXPECT_EQ(nextViewScaleDown(0.3), 0.25);
  EXPECT_EQ(nextViewScaleUp(1.0 / 3), 0.5);  // a step computed as 1/3 counts as that step
}

TEST(ViewScale, FitAndText) {
  // The smaller of the two ratios wins: 1000/4000 = 0.25 and 800/3000 ≈ 0.267 give 0.25. The next
  // cases are clamped to the maximum and the minimum, and a zero-sized room gives 1.0.
  EXPECT_EQ(fitViewScale(4000, 3000, 1000, 800), 0.25);
  EXPECT_EQ(fitViewScale(100, 50, 1000, 1000), 10.0);
  EXPECT_EQ(fitViewScale(10, 10, 1000, 1000), kMaxViewScale);
  EXPECT_EQ(fitViewScale(100000, 10, 100, 100), kMinViewScale);
  EXPECT_EQ(fitViewScale(100, 100, 0, 50), 1.0);
  // The text keeps at most two decimals and drops trailing zeros: 1/3 gives 33.33%, 1/8 gives
  // 12.5%.
  const std::pair<double, const char*> texts[] = {{1.0, "100%"},      {1.0 / 16, "6.25%"}, {1.0 / 3, "33.33%"},
                                                  {1.0 / 8, "12.5%"}, {1.5, "150%"},       {32.0, "3200%"}};
  for (const auto& [scale, text] : texts) EXPECT_EQ(viewScaleText(scale), text) << scale;
}

// A picture from rows of characters: '#' black, '.' white, 'r' red, 'b' blue.
RasterImage pictureOf(std::initializer_list<const char*> rows) {
  // The width comes from the first row, so every row must be at least that long. Characters other
  // than '#', 'r' and 'b' become white.
  const int32_t width = static_cast<int32_t>(std::strlen(*rows.begin()));
  RasterImage image(width, static_cast<int32_t>(rows.size()));
  int32_t y = 0;
  for (const char* row : rows) {
    for (int32_t x = 0; x < width; ++x) {
      const char c = row[x];
      image.set(x, y, c == '#' ? 0xFF000000u : c == 'r' ? 0xFFFF0000u : c == 'b' ? 0xFF0000FFu : 0xFFFFFFFFu);
    }
    ++y;
  }
  return image;
}

RasterImage rendered(const RasterImage& picture, double scale, RectI area) {
  // Renders the screen-space area at the given scale into a buffer of the area's size, with a
  // stride of one area width in pixels.
  RasterImage out(area.width(), area.height(), 0);
  renderScaledPart(picture, scale, area, out.data(), static_cast<size_t>(area.width()));
  return out;
}

TEST(ViewSampling, ReducedPixelsAverageWhatTheyCoverSoThinLinesStay) {
  // At 0.5 each screen pixel averages a 2 x 2 block: two black pixels top-left, none top-right,
  // four bottom-left.
  const RasterImage half = rendered(pictureOf({"#...", "#...", "##..", "##.."}), 0.5, {0, 0, 2, 2});
  EXPECT_EQ(half.at(0, 0), 0xFF808080u);  // two of four black: 127.5 rounds up
  EXPECT_EQ(half.at(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(half.at(0, 1), 0xFF000000u);

  // A one-pixel line that a nearest-pixel view at 1/4 would drop entirely.
  const RasterImage line =
      pictureOf({".#......", ".#......", ".#......", ".#......", ".#......", ".#......", ".#......", ".#......"});
  const RasterImage quarter = rendered(line, 0.25, {0, 0, 2, 2});
  for (int y = 0; y < 2; ++y) {
    // At 1/4, screen column 0 covers picture columns 0..3, one of them black: 3 × 255 / 4 = 191.25
    // rounds to 191 (0xBF).
    EXPECT_EQ(quarter.at(0, y), 0xFFBFBFBFu) << y;  // 3/4 white
    EXPECT_EQ(quarter.at(1, y), 0xFFFFFFFFu) << y;
  }
}

// The plain box average, one screen pixel at a time, that the fast one must equal.
Pixel plainAverage(const RasterImage& picture, double scale, int32_t x, int32_t y) {
  // Maps a screen pixel to picture pixels [floor(s/scale), floor((s+1)/scale)), clamped to the
  // picture and at least one wide, so enlarged scales still sample one pixel. At 0.3, screen 1
  // covers pixels 3 to 5.
  const auto span = [scale](int32_t screen, int32_t length) {
    const int32_t first = std::clamp(static_cast<int32_t>(std::floor(screen / scale)), 0, length - 1);
    const int32_t next = std::clamp(static_cast<int32_t>(std::floor((screen + 1) / scale)), 0, length);
    return std::pair{first, std::max(first + 1, next)};
  };
  const auto [left, right] = span(x, picture.width());
  const auto [top, bottom] = span(y, picture.height());
  uint32_t sums[3] = {0, 0, 0};
  for (int32_t py = top; py < bottom; ++py) {
    for (int32_t px = left; px < right; ++px) {
      // Channels c = 0, 1, 2 are the low three bytes; alpha is ignored and set opaque in the
      // result.
      for (int c = 0; c < 3; ++c) sums[c] += (picture.at(px, py) >> (8 * c)) & 0xFF;
    }
  }
  const uint32_t count = static_cast<uint32_t>((right - left) * (bottom - top));
  Pixel result = 0xFF000000u;
  // Adding count/2 rounds to nearest, the way 127.5 became 0x80 above.
  for (int c = 0; c < 3; ++c) result |= ((sums[c] + count / 2) / count) << (8 * c);
  return result;
}

TEST(ViewSampling, ReductionEqualsThePlainAverageAtEveryScaleAndOffset) {
  RasterImage picture(203, 151);
  // A seeded linear congruential generator gives the same pseudo-random opaque colours on every
  // run, from the state's top 24 bits.
  uint32_t state = 7;
  for (int32_t y = 0; y < picture.height(); ++y) {
    for (int32_t x = 0; x < picture.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      picture.set(x, y, 0xFF000000u | (state >> 8));
    }
  }
  // 0.3 and 0.07 are not steps, so the screen pixels cover picture spans of unequal width.
  for (double scale : {0.5, 1.0 / 3, 0.25, 0.3, 2.0 / 3, 1.0 / 12, 1.0 / 16, 0.07}) {
    const int32_t width = screenLength(picture.width(), scale);
    const int32_t height = screenLength(picture.height(), scale);
    // The second area starts inside the picture, to check that an offset render matches the full
    // one.
    for (const RectI area : {RectI{0, 0, width, height}, RectI{width / 3, height / 2, width, height}}) {
      const RasterImage fast = rendered(picture, scale, area);
      int wrong = 0;
      for (int32_t y = 0; y < area.height(); ++y) {
        for (int32_t x = 0; x < area.width(); ++x) {
          wrong += fast.at(x, y) != plainAverage(picture, scale, area.left + x, area.top + y);
        }
      }
      EXPECT_EQ(wrong, 0) << "scale " << scale << " from " << area.left << "," << area.top;
    }
  }
}

TEST(ViewSampling, EnlargedPixelsAreBlocksAndPartsStartWhereAsked) {
  const RasterImage picture = pictureOf({"rb"});
  const RasterImage three = rendered(picture, 3, {0, 0, 6, 3});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(three.at(x, y), x < 3 ? 0xFFFF0000u : 0xFF0000FFu) << x << "," << y;
  }
  // Screen (3,1) at scale 3 falls in the blue pixel's block.
  EXPECT_EQ(rendered(picture, 3, {3, 1, 4, 2}).at(0, 0), 0xFF0000FFu);
  // At 1.5 screen pixels 0 and 1 show picture pixel 0, screen pixel 2 pixel 1.
  const RasterImage oneAndAHalf = rendered(picture, 1.5, {0, 0, 3, 1});
  EXPECT_EQ(oneAndAHalf.at(1, 0), 0xFFFF0000u);
  EXPECT_EQ(oneAndAHalf.at(2, 0), 0xFF0000FFu);
  EXPECT_EQ(pictureIndexAt(2, 1.5), 1);
  // Lengths round up: 3 × 1.5 = 4.5 gives 5, and 4000 / 12 ≈ 333.3 gives 334.
  EXPECT_EQ(screenLength(3, 1.5), 5);
  EXPECT_EQ(screenLength(4000, 1.0 / 12), 334);
}

class ViewZoomTest : public AppTest {
 protected:
  ImageWindow* newImage(int32_t width, int32_t height) {
    // newImage reads the size from the settings, so they are set first.
    window->settings().imageWidth = width;
    window->settings().imageHeight = height;
    return window->newImage();
  }
  std::string zoomText() const { return window->statusPanes().zoomLabel()->text().toStdString(); }
};

TEST_F(ViewZoomTest, ZoomingChangesOnlyHowThePictureIsShown) {
  ImageWindow* image = newImage(400, 300);
  ImageDocument& doc = image->document();
  doc.setSelection(10, 20, 110, 80);
  EXPECT_EQ(zoomText(), "100%");

  trigger("&View", "Zoom &In");
  // One Zoom In from 100% gives 1.5, and the widget grows to 400 × 1.5 by 300 × 1.5.
  EXPECT_EQ(image->viewScale(), 1.5);
  EXPECT_EQ(image->view().size(), QSize(600, 450));
  EXPECT_EQ(zoomText(), "150%");
  trigger("&View", "&Actual Size");
  trigger("&View", "Zoom &Out");
  trigger("&View", "Zoom &Out");
  // From Actual Size, the two steps down are 2/3 and then 0.5.
  EXPECT_EQ(image->viewScale(), 0.5);
  EXPECT_EQ(image->view().size(), QSize(200, 150));
  EXPECT_EQ(zoomText(), "50%");

  // Zooming leaves the document size and the selection in picture pixels unchanged.
  EXPECT_EQ(doc.width(), 400);
  EXPECT_EQ(doc.height(), 300);
  EXPECT_EQ(doc.selectionLeft(), 10);
  EXPECT_EQ(doc.selectionWidth(), 100);

  // Go at 1/2 draws into the picture's own pixels.
  toolButton("start")->trigger();
  EXPECT_EQ(doc.width(), 400);
  EXPECT_EQ(doc.undoStepCount(), 1u);
  int drawn = 0;
  for (int y = 20; y < 80; ++y) {
    for (int x = 10; x < 110; ++x) drawn += doc.picture().getPixel(x, y) != doc.picture().background();
  }
  EXPECT_GT(drawn, 50);
}

TEST_F(ViewZoomTest, WidgetAndPicturePointsMapBothWaysAtEveryScale) {
  ImageWindow* image = newImage(400, 300);
  PictureView& view = image->view();
  for (double scale : {kMinViewScale, 0.25, 2.0 / 3, 1.0, 1.5, 3.0, kMaxViewScale}) {
    image->setViewScale(scale);
    const QPointF picturePoint(123.25, 77.5);
    // Picture to widget and back must be exact to 1e-9 at every scale, fractional points included.
    const QPointF back = view.pictureAt(view.widgetAt(picturePoint));
    EXPECT_NEAR(back.x(), picturePoint.x(), 1e-9) << scale;
    EXPECT_NEAR(back.y(), picturePoint.y(), 1e-9) << scale;
    // Enlarged, the first widget pixel of a picture pixel's block shows that pixel.
    if (scale >= 1) {
      const QPointF start = view.widgetAt(QPointF(123, 77));
      // The ceiling of the left edge of pixel 123's block is the first whole widget pixel inside
      // that block.
      EXPECT_EQ(pictureIndexAt(static_cast<int32_t>(std::ceil(start.x())), scale), 123) << scale;
    }
  }
  image->setViewScale(0.25);
  // At 0.25 every widget unit is four picture units: (100,40) maps to (400,160).
  EXPECT_EQ(view.pictureAt(QPointF(100, 40)), QPointF(400, 160));
}

TEST_F(ViewZoomTest, TheViewShowsThePictureScaledAndRepaintsWhatChanges) {
  ImageWindow* image = newImage(60, 40);
  Picture& picture = image->document().picture();
  picture.setPixel(5, 6, rgb(255, 0, 0));
  image->setViewScale(4);
  QImage shown = image->view().grab().toImage();
  EXPECT_EQ(shown.size(), QSize(240, 160));
  // At scale 4, picture pixel (5,6) fills widget x 20..23 and y 24..27; x = 24 already shows pixel
  // (6,6).
  EXPECT_EQ(shown.pixel(20, 24), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(23, 27), qRgb(255, 0, 0));
  EXPECT_NE(shown.pixel(24, 27), qRgb(255, 0, 0));

  // A change after the zoom reaches the screen through the dirty rectangle.
  picture.setPixel(50, 30, rgb(0, 0, 255));
  image->syncView();
  QApplication::processEvents();
  shown = image->view().grab().toImage();
  // Pixel (50,30) at scale 4 starts at widget (200,120), so (201,121) lies inside its block.
  EXPECT_EQ(shown.pixel(201, 121), qRgb(0, 0, 255));
}

TEST_F(ViewZoomTest, FitInWindowShowsALargePictureWholeAndCtrlWheelZoomsAroundTheMouse) {
  ImageWindow* image = newImage(2000, 1500);
  trigger("&View", "&Fit in Window");
  const QSize room = image->scrollArea().maximumViewportSize();
  EXPECT_LE(image->view().width(), room.width());
  EXPECT_LE(image->view().height(), room.height());
  // Fit must fill the room along at least one side, allowing a pixel of rounding.
  EXPECT_TRUE(image->view().width() >= room.width() - 1 || image->view().height() >= room.height() - 1);
  EXPECT_LT(image->viewScale(), 1.0);

  image->setViewScale(1.0);
  QWidget* viewport = image->scrollArea().viewport();
  const QPointF at(50, 40);
  const QPointF pictureBefore = image->view().pictureAt(image->view().mapFrom(viewport, at.toPoint()));
  const auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
  };
  // One notch up (delta 120) with Ctrl goes from 1.0 to 1.5, keeping the picture point under the
  // mouse within a pixel.
  wheel(Qt::ControlModifier, 120);
  EXPECT_EQ(image->viewScale(), 1.5);
  const QPointF pictureAfter = image->view().pictureAt(image->view().mapFrom(viewport, at.toPoint()));
  EXPECT_NEAR(pictureAfter.x(), pictureBefore.x(), 1.0);
  EXPECT_NEAR(pictureAfter.y(), pictureBefore.y(), 1.0);
  wheel(Qt::ControlModifier, -120);
  wheel(Qt::ControlModifier, -120);
  // Two notches down from 1.5 go to 1.0 and then 2/3.
  EXPECT_EQ(image->viewScale(), 2.0 / 3);
  wheel(Qt::NoModifier, -120);  // a plain wheel scrolls, it does not zoom
  EXPECT_EQ(image->viewScale(), 2.0 / 3);
}

TEST_F(ViewZoomTest, ThePixelZoomAndTheViewZoomMultiply) {
  ImageWindow* image = newImage(50, 40);
  image->setViewScale(2);
  // toggleZoom(400) makes the document four times larger, 50 to 200 wide, and the view multiplies
  // that by 2: 400 × 320. Back at 100 the view is 100 × 80.
  image->toggleZoom(400);
  EXPECT_EQ(image->document().width(), 200);
  EXPECT_EQ(image->view().size(), QSize(400, 320));
  image->toggleZoom(100);
  EXPECT_EQ(image->view().size(), QSize(100, 80));
}

}  // namespace
}  // namespace zefrin::testing
