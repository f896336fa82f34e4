// Closing the program from the window manager while long work lets events
// run: the work is not pulled from under its picture; the close happens
// once the work is over, asking about unsaved images as usual.
#include <QCloseEvent>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app_fixture.h"
#include "support/stepping_clock.h"

namespace zefrin::testing {
namespace {

class CountingObserver final : public LineObserver {
 public:
  void lineDrawn(std::span<const LinePoint>, int32_t) override { ++lines; }
  int lines = 0;
};

class ClosingDuringWorkTest : public AppTest {
 protected:
  void SetUp() override {
    // Every reading of the clock is 1 s later, so an image operation reports
    // progress, and lets events run, at every row.
    clock = &stepping;
    AppTest::SetUp();
    window->runLoop().setObserver(&observer);
  }
  // What the window manager's close button does: a close event for the
  // top-level window, delivered at the next turn of events.
  void closeFromWindowManager() {
    ASSERT_NE(window->windowHandle(), nullptr);
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
  }
  bool waitUntilClosed() {
    for (int i = 0; i < 200 && window->isVisible(); ++i) QTest::qWait(10);
    return !window->isVisible();
  }

  SteppingClock stepping;
  CountingObserver observer;
};

const std::string kQuestion = "The image 'Image 1' has been changed.\n\nDo you want to save it?";

TEST_F(ClosingDuringWorkTest, TheCloseWaitsForTheWorkThenAsksAboutUnsavedImages) {
  size_t fullBrush = 0;
  struct Work {
    const char* name;
    std::function<void()> start;
    bool leavesUnsavedChanges;
    std::function<bool()> brokenOff;  // for work that stops as with Break
  };
  const Work works[] = {
      {"a filter", [this] { trigger("&Image", "Blur"); }, true, nullptr},
      {"a run", [this] { toolButton("start")->trigger(); }, true, [this] { return observer.lines <= 1; }},
      {"making a brush", [this] { window->makeBrush(); }, false,  // changes no picture
       [&] { return window->currentBrush().lines.size() < fullBrush; }},
  };
  for (const Work& work : works) {
    SCOPED_TRACE(work.name);
    restart();
    window->runLoop().setObserver(&observer);
    observer.lines = 0;
    messenger.messages.clear();
    int askedDuringWork = 0;
    messenger.onQuestion = [&] { askedDuringWork += window->workInProgress() ? 1 : 0; };
    ImageDocument& doc = window->newImage()->document();  // makes the first brush, whole
    fullBrush = window->currentBrush().lines.size();
    doc.picture().fillRect(RectI{100, 100, 110, 110}, rgb(0, 0, 0));
    doc.picture().commit();
    doc.markSaved();  // as if saved: only the work can leave changes

    closeFromWindowManager();
    messenger.answers = {Answer::No};
    work.start();
    if (work.brokenOff) {
      EXPECT_TRUE(work.brokenOff());
    }
    EXPECT_TRUE(waitUntilClosed());
    EXPECT_EQ(askedDuringWork, 0);
    EXPECT_EQ(window->openImageCount(), 0);
    EXPECT_EQ(messagesSaying(kQuestion), work.leavesUnsavedChanges ? 1 : 0);
  }
  messenger.onQuestion = nullptr;
}

TEST_F(ClosingDuringWorkTest, AnImageWindowClosedWhileABrushIsMadeClosesAfterIt) {
  ImageWindow* image = window->newImage();  // makes the first brush, whole
  const size_t fullBrush = window->currentBrush().lines.size();
  QMetaObject::invokeMethod(image, &QWidget::close, Qt::QueuedConnection);  // its close button
  window->makeBrush();
  EXPECT_LT(window->currentBrush().lines.size(), fullBrush);  // stopped as with Break
  EXPECT_EQ(window->openImageCount(), 1);
  for (int i = 0; i < 50 && window->openImageCount() > 0; ++i) QTest::qWait(10);
  EXPECT_EQ(window->openImageCount(), 0);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ClosingDuringWorkTest, CancelAfterTheWorkKeepsEverythingOpen) {
  ImageWindow* image = window->newImage();
  image->document().picture().fillRect(RectI{100, 100, 110, 110}, rgb(0, 0, 0));  // something to blur
  image->document().markSaved();
  closeFromWindowManager();
  trigger("&Image", "Blur");
  messenger.answers = {Answer::Cancel};
  for (int i = 0; i < 20 && messenger.messages.empty(); ++i) QTest::qWait(10);
  EXPECT_EQ(messagesSaying(kQuestion), 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->openImageCount(), 1);
  EXPECT_EQ(window->activeImage(), image);
  // The program works on: a later close asks again.
  messenger.answers = {Answer::No};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(messagesSaying(kQuestion), 2);
}

}  // namespace
}  // namespace zefrin::testing
