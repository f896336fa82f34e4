/*
 * Tests the Go and Break run commands. A run is started from the "start" tool button or F5, and it
 * is stopped by the "break" button, Escape, or closing the image window. The start trigger returns
 * only once the run is over, and it processes events while drawing. A single-shot timer can
 * therefore act in the middle of a slow run, whose speed comes from the segment pause. A counting
 * observer on the window's run loop records how many lines were drawn before the stop.
 */
#include <QTest>
#include <QTimer>

#include "ui/picture_view.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

// Counts each lineDrawn callback and ignores its points and its second argument, so lines shows
// how far a run got.
class CountingObserver final : public LineObserver {
 public:
  void lineDrawn(std::span<const LinePoint>, int32_t) override { ++lines; }
  int lines = 0;
};

class RunCommandsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Registered before any test starts a run, so every line the run loop draws is counted.
    window->runLoop().setObserver(&observer);
  }
  CountingObserver observer;
};

TEST_F(RunCommandsTest, GoDrawsLinesInsideTheSelectionOnly) {
  ImageWindow* image = window->newImage();
  ImageDocument& doc = image->document();
  doc.setSelection(100, 80, 300, 220);
  const Colour background = doc.picture().background();
  toolButton("start")->trigger();
  EXPECT_GT(observer.lines, 0);
  int inside = 0, outside = 0;
  for (int y = 0; y < doc.height(); ++y) {
    for (int x = 0; x < doc.width(); ++x) {
      // Each non-background pixel is counted inside when it lies in the half-open box x in [100,
      // 300), y in [80, 220), which matches the selection set above.
      if (doc.picture().getPixel(x, y) == background) continue;
      (x >= 100 && x < 300 && y >= 80 && y < 220 ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(doc.undoStepCount(), 1u);  // Go left an undo snapshot
  EXPECT_FALSE(window->runLoop().running());
}

TEST_F(RunCommandsTest, BreakStopsASlowRunAfterTheCurrentLineAndSecondGoIsRefused) {
  window->newImage();
  // With a 0.02 s pause per segment, the 40 ms timer fires while the first line is still in
  // progress, which is why exactly one line is expected.
  window->settings().segmentPauseSeconds = 0.02f;
  bool wasRunning = false;
  int linesWhenGoAgain = -1;
  QTimer::singleShot(40, window.get(), [&] {
    wasRunning = window->runLoop().running();
    linesWhenGoAgain = observer.lines;
    toolButton("start")->trigger();  // refused: not nested
    toolButton("break")->trigger();
  });
  // Returns only after the run has ended, so the timer's checks have already happened by the
  // expectations below.
  toolButton("start")->trigger();
  EXPECT_TRUE(wasRunning);
  EXPECT_EQ(linesWhenGoAgain, 1);  // the first line is being drawn
  EXPECT_EQ(observer.lines, 1);
  EXPECT_FALSE(window->runLoop().running());
}

TEST_F(RunCommandsTest, F5StartsARunAndEscapeBreaksIt) {
  ImageWindow* image = window->newImage();
  window->settings().segmentPauseSeconds = 0.02f;
  bool wasRunning = false;
  QTimer::singleShot(40, window.get(), [&] {
    wasRunning = window->runLoop().running();
    QTest::keyClick(&image->view(), Qt::Key_Escape);
  });
  QTest::keyClick(&image->view(), Qt::Key_F5);
  EXPECT_TRUE(wasRunning);
  EXPECT_EQ(observer.lines, 1) << "broken off after the line being drawn";
  EXPECT_FALSE(window->runLoop().running());
}

TEST_F(RunCommandsTest, ClosingTheWindowDuringARunStopsTheRunThenCloses) {
  ImageWindow* image = window->newImage();
  window->settings().segmentPauseSeconds = 0.02f;
  messenger.answers.push_back(Answer::No);  // the run changed the picture: do not save
  QTimer::singleShot(40, window.get(), [&] { image->close(); });
  toolButton("start")->trigger();
  // Lets the close that was requested during the run finish after the run loop has stopped.
  QApplication::processEvents();
  EXPECT_EQ(observer.lines, 1);
  EXPECT_EQ(messagesSaying("The image 'Image 1' has been changed.\n\nDo you want to save it?"), 1);
  EXPECT_EQ(window->openImageCount(), 0);
}

}  // namespace
}  // namespace zefrin::testing
