#include "generator/run_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "support/test_services.h"

namespace zefrin {
namespace {

// Keeps every line the run draws.
struct LineRecorder : LineObserver {
  struct Line {
    std::vector<LinePoint> points;
    int32_t width;
  };
  void lineDrawn(std::span<const LinePoint> points, int32_t penWidth) override {
    lines.push_back({{points.begin(), points.end()}, penWidth});
  }
  std::vector<Line> lines;
};

// An event pump that runs a test's action when the run yields, and moves the
// fake clock on while a pause waits.
class ScriptedPump final : public EventPump {
 public:
  explicit ScriptedPump(testing::FakeClock& clock) : clock_(clock) {}
  void processPendingEvents() override {
    ++calls;
    if (onEvents) onEvents();
  }
  void waitForEvents(int32_t) override {
    ++waits;
    ASSERT_LT(waits, 100000) << "a pause never ended";
    clock_.ms += std::llround(step * 1000);
    clock_.seconds += step;
    if (clock_.seconds >= 86400.0) clock_.seconds -= 86400.0;
    processPendingEvents();
  }
  std::function<void()> onEvents;
  double step = 0.01;
  int calls = 0;
  int waits = 0;

 private:
  testing::FakeClock& clock_;
};

class RunLoopTest : public ::testing::Test {
 protected:
  RunLoopTest()
      : pump(services.clock),
        engine{pump, services.messenger, services.progress, services.clock, services.random},
        state(engine),
        loop(state, engine),
        document(400, 300, state.settings.backgroundColour) {
    loop.setObserver(&recorder);
  }

  // Pixels that differ from the background.
  RectI drawnArea() const {
    RectI area{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    const RasterImage& r = document.picture().persistentRaster();
    const Pixel background = pixelFromColour(state.settings.backgroundColour);
    for (int32_t y = 0; y < r.height(); ++y)
      for (int32_t x = 0; x < r.width(); ++x)
        if (r.at(x, y) != background) {
          area.left = std::min(area.left, x);
          area.top = std::min(area.top, y);
          area.right = std::max(area.right, x + 1);
          area.bottom = std::max(area.bottom, y + 1);
        }
    return area;
  }

  testing::TestServices services;
  ScriptedPump pump;
  EngineServices engine;
  ApplicationState state;
  RunLoop loop;
  ImageDocument document;
  LineRecorder recorder;
};

TEST_F(RunLoopTest, StartWithoutAnImageSaysSoAndDrawsNothing) {
  EXPECT_EQ(loop.start(nullptr), RunLoop::StartResult::NoImage);
  EXPECT_EQ(services.messenger.texts(), std::vector<std::string>{"Please select an Image to process."});
  EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(RunLoopTest, GoDrawsEveryLineInsideTheSelectionAndRestoresTheSettings) {
  const GenerationSettings before = state.settings;
  document.setSelection(50, 40, 250, 190);
  EXPECT_EQ(loop.start(&document), RunLoop::StartResult::Started);
  EXPECT_EQ(recorder.lines.size(), 12u);  // Horizontal with 12 side slots
  const RectI area = drawnArea();
  EXPECT_GE(area.left, 50);
  EXPECT_GE(area.top, 40);
  EXPECT_LE(area.right, 250);
  EXPECT_LE(area.bottom, 190);
  EXPECT_FALSE(area.empty());
  EXPECT_EQ(state.settings, before);
  EXPECT_EQ(document.undoStepCount(), 1u);  // Go took an undo snapshot
}

TEST_F(RunLoopTest, BreakInMultiOutlineStopsAfterTheLineAndRestoresContup) {
  state.settings.mode = GenerationMode::MultiOutline;
  state.settings.segmentPauseSeconds = 0.01f;  // Break arrives while the first outline is drawn
  const GenerationSettings before = state.settings;
  pump.onEvents = [&] { loop.requestBreak(true); };
  loop.start(&document);
  EXPECT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(state.settings.columnCount, before.columnCount);
  EXPECT_EQ(state.settings, before);  // the pauses too
  EXPECT_TRUE(state.stopRequested);
}

// A run draws a copy of the settings fitted to the selection: what a dialog
// changes while it runs stays changed, and a speed chosen during the run
// applies at once.
TEST_F(RunLoopTest, SettingsChangedDuringARunStayChangedAndTheSpeedAppliesAtOnce) {
  state.settings.linePauseSeconds = 0.5f;
  pump.onEvents = [&] {
    if (pump.waits == 1) {  // during the pause after the first line
      state.settings.linePauseSeconds = 0;  // the Sizes dialog's OK
      state.settings.columnCount = 77;      // the Pattern dialog's OK
      state.settings.backgroundColour = 0x123456;
    }
  };
  loop.start(&document);
  EXPECT_EQ(recorder.lines.size(), 12u);  // the run kept the recipe it started with
  EXPECT_LE(pump.waits, 50);              // only the first line's pause was waited for
  EXPECT_EQ(state.settings.linePauseSeconds, 0);
  EXPECT_EQ(state.settings.columnCount, 77);
  EXPECT_EQ(state.settings.backgroundColour, 0x123456);
}

TEST_F(RunLoopTest, BreakDuringASlowLineFinishesItAtFullSpeed) {
  state.settings.segmentPauseSeconds = 0.1f;
  int breaksAt = 0;
  pump.onEvents = [&] {
    if (++breaksAt == 3) loop.requestBreak(true);
  };
  loop.start(&document);
  ASSERT_EQ(recorder.lines.size(), 1u);
  // The pauses stopped after Break, yet the whole first line was drawn.
  EXPECT_LT(pump.waits, 40);
  const auto& line = recorder.lines[0].points;
  const Pixel background = pixelFromColour(state.settings.backgroundColour);
  const LinePoint& beforeEnd = line[line.size() - 2];
  EXPECT_NE(document.picture().persistentRaster().at(beforeEnd.x, beforeEnd.y), background);
  EXPECT_FLOAT_EQ(state.settings.segmentPauseSeconds, 0.1f);
}

TEST_F(RunLoopTest, PausesEndAcrossMidnight) {
  state.settings.linePauseSeconds = 0.2f;
  services.clock.seconds = 86399.95;
  loop.start(&document);
  EXPECT_EQ(recorder.lines.size(), 12u);
  // About 0.2 s per line in steps of 0.01 s.
  EXPECT_GE(pump.waits, 12 * 19);
  EXPECT_LE(pump.waits, 12 * 22);
}

// A pause of a day or more used to outlast the wall clock's wrap at midnight
// and never end; pauses are cut to a minute, whatever was asked.
TEST_F(RunLoopTest, HugePausesAreCutToAMinute) {
  state.settings.outlineCount = 2;
  state.settings.mode = GenerationMode::MultiOutline;
  pump.step = 1.0;
  for (float pause : {86400.0f, 1e30f}) {
    state.settings.linePauseSeconds = pause;
    pump.waits = 0;
    loop.start(&document);
    EXPECT_EQ(pump.waits, 2 * 60) << pause;
  }
}

TEST_F(RunLoopTest, InnermostOutlineFirstWhenAsked) {
  state.settings.mode = GenerationMode::MultiOutline;
  state.settings.outlineCount = 5;
  state.settings.innermostFirst = 1;
  loop.start(&document);
  ASSERT_EQ(recorder.lines.size(), 5u);
  auto width = [](const LineRecorder::Line& l) {
    auto [lo, hi] = std::minmax_element(l.points.begin(), l.points.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return hi->x - lo->x;
  };
  for (size_t i = 1; i < 5; ++i) EXPECT_GT(width(recorder.lines[i]), width(recorder.lines[i - 1]));
}

TEST_F(RunLoopTest, BorderOnlyWhenLinesAreOff) {
  state.settings.drawLines = 0;
  state.settings.drawBorder = 1;
  state.settings.simpleBorder = -1;
  state.settings.borderWidth = 3;
  const GenerationSettings before = state.settings;
  loop.start(&document);
  ASSERT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(recorder.lines[0].width, 3);
  // The outline of the whole pattern area, in the side colours.
  const auto& points = recorder.lines[0].points;
  EXPECT_EQ(points.front().colour, state.settings.topSideColour);
  EXPECT_EQ(state.settings, before);
}

TEST_F(RunLoopTest, ASecondGoDuringARunIsRefused) {
  RunLoop::StartResult nested = RunLoop::StartResult::Started;
  pump.onEvents = [&] {
    if (nested == RunLoop::StartResult::Started) nested = loop.start(&document);
  };
  loop.start(&document);
  EXPECT_EQ(nested, RunLoop::StartResult::AlreadyRunning);
  EXPECT_EQ(recorder.lines.size(), 12u);
  EXPECT_FALSE(loop.running());
}

TEST_F(RunLoopTest, ManualModeHandsOverAndDrawsWithTheConnectionsWidths) {
  state.settings.mode = GenerationMode::Manual;
  EXPECT_EQ(loop.start(&document), RunLoop::StartResult::HandedToManualMode);
  EXPECT_TRUE(recorder.lines.empty());
  loop.run(document, "01050300000000-1005");
  ASSERT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(recorder.lines[0].width, 5);
}

TEST_F(RunLoopTest, ClearingBeforeTheRunFollowsTheToolbarToggle) {
  document.picture().setPixel(0, 0, 0x00FF00);
  state.settings.clearBeforeRun = 0;
  loop.start(&document);
  EXPECT_EQ(document.picture().getPixel(0, 0), 0x00FF00);
  state.settings.clearBeforeRun = 1;
  loop.start(&document);
  EXPECT_EQ(document.picture().getPixel(0, 0), state.settings.backgroundColour);
}

TEST_F(RunLoopTest, XorRunDrawnTwiceLeavesThePictureAsItWas) {
  state.settings.clearBeforeRun = 0;
  state.settings.rasterMode = raster_mode::kXorPen;
  state.settings.pattern = 15;  // Spider: crossing lines
  const RasterImage before = document.picture().persistentRaster();
  loop.start(&document);
  EXPECT_NE(document.picture().persistentRaster(), before);
  loop.start(&document);
  EXPECT_EQ(document.picture().persistentRaster(), before);
}

TEST_F(RunLoopTest, SmoothLinesBlendTheirEdgesAndKeepTheExactPixelsWhereBlendingMeansNothing) {
  state.settings.pattern = 15;  // Spider: lines at every angle
  const auto runWith = [&](bool smooth, int32_t drawmode) {
    ImageDocument fresh(400, 300, state.settings.backgroundColour);
    state.smoothLines = smooth;
    state.settings.rasterMode = drawmode;
    loop.start(&fresh);
    return fresh.picture().persistentRaster();
  };
  const RasterImage exact = runWith(false, raster_mode::kCopyPen);
  const RasterImage smooth = runWith(true, raster_mode::kCopyPen);
  ASSERT_NE(smooth, exact);
  // Smooth edges hold colours that are neither the background nor a line's.
  std::set<Pixel> exactColours(exact.data(), exact.data() + exact.width() * exact.height());
  int32_t blended = 0;
  for (int32_t i = 0; i < smooth.width() * smooth.height(); ++i) blended += exactColours.count(smooth.data()[i]) == 0;
  EXPECT_GT(blended, 500);
  // Other raster modes combine with what is there: they keep the exact pixels.
  EXPECT_EQ(runWith(true, raster_mode::kXorPen), runWith(false, raster_mode::kXorPen));
  state.settings.lineWidth = 1;
  state.settings.penStyle = 2;  // dotted thin lines stay exact
  EXPECT_EQ(runWith(true, raster_mode::kCopyPen), runWith(false, raster_mode::kCopyPen));
}

}  // namespace
}  // namespace zefrin
