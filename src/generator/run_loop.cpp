#include "generator/run_loop.h"

#include <algorithm>
#include <cmath>

#include "generator/start_generation.h"
#include "raster/smooth_line.h"

namespace zefrin {

namespace {

// Marks a run as in progress for as long as it lives, whichever way the run ends.
class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

// Copies settings back when it goes out of scope, so no temporary value of a
// run outlives it, however the run ends.
class SettingsSnapshot {
 public:
  explicit SettingsSnapshot(GenerationSettings& settings) : settings_(settings), saved_(settings) {}
  ~SettingsSnapshot() { settings_ = saved_; }
  SettingsSnapshot(const SettingsSnapshot&) = delete;
  SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;

 private:
  GenerationSettings& settings_;
  GenerationSettings saved_;
};

}  // namespace

RunLoop::RunLoop(ApplicationState& state, const EngineServices& services)
    : state_(state), services_(services), collaborators_(&defaultCollaborators_) {
  drawBuffer_.reserve(LineBuilder::kLineCapacity);
}

void RunLoop::setCollaborators(RunCollaborators* collaborators) {
  collaborators_ = collaborators ? collaborators : &defaultCollaborators_;
}

RunLoop::StartResult RunLoop::start(ImageDocument* document) {
  if (document == nullptr) {
    services_.messenger.information("Please select an Image to process.");
    return StartResult::NoImage;
  }
  // A second Go while lines are being drawn would nest a run inside the
  // first one; it is refused instead.
  if (running_) return StartResult::AlreadyRunning;
  document->beginUndoStep();
  state_.settings.stopRequested = 0;
  if (state_.settings.mode == operation_mode::kManual) {
    return StartResult::HandedToManualMode;
  }
  run(*document, "");
  return StartResult::Started;
}

void RunLoop::requestBreak(bool anyImageWindow) {
  if (!anyImageWindow) return;
  state_.settings.segmentPauseSeconds = 0;
  state_.settings.stopRequested = 1;
  ++breakCount_;
}

bool RunLoop::run(ImageDocument& document, std::string_view manualText) {
  if (running_) return false;
  RunningFlag running(running_);
  GenerationSettings& settings = state_.settings;
  Picture& picture = document.picture();

  document.hideSelectionFrame();
  if (settings.clearBeforeRun == 1) {
    picture.emptyBase();
    picture.clearDrawings();
  }
  borderText_ = std::string(borderTextForRun(collaborators_->selectionKind(), state_.storedOutline));
  picture.state().rasterMode = settings.rasterMode;

  if (settings.drawLines == 1) {
    SettingsSnapshot snapshot(settings);
    fitToSelection(settings, document.selection(), settings.lineWidth, false);
    if (settings.mode == operation_mode::kComplex) {
      collaborators_->fillComplex(document);
    } else {
      const bool multiOutline = settings.mode == operation_mode::kMultiOutline;
      // Outlines get one contour column per pixel of width.
      if (multiOutline) settings.columnCount = settings.patternWidth;
      Generator& generator = state_.generator;
      startGeneration(generator, settings, manualText, borderText_);
      const int32_t count = generator.lineCount();
      const bool innermostFirst = multiOutline && settings.innermostFirst == 1;
      for (int32_t b = 1; b <= count; ++b) {
        generator.buildLine(innermostFirst ? count - b + 1 : b);
        const int32_t penWidth =
            settings.mode == operation_mode::kManual ? generator.penWidth() : settings.lineWidth;
        if (drawLine(document, penWidth) == LineResult::Stop) return true;
        pause(settings.linePauseSeconds);
        if (settings.stopRequested == 1) return true;
        services_.pump.processPendingEvents();
      }
    }
  }

  if (settings.drawBorder == 1) {
    if (settings.simpleBorder != 0) {
      borderOnlyRun(document);
    } else {
      SettingsSnapshot snapshot(settings);
      fitToSelection(settings, document.selection(), settings.borderWidth, collaborators_->borderBrushIsPathGradient());
      collaborators_->strokeComplexBorder(document);
    }
  }
  return true;
}

void RunLoop::borderOnlyRun(ImageDocument& document) {
  GenerationSettings& settings = state_.settings;
  const std::string borderText(borderTextForRun(collaborators_->selectionKind(), state_.storedOutline));
  {
    SettingsSnapshot snapshot(settings);
    settings.mode = operation_mode::kMultiOutline;
    fitToSelection(settings, document.selection(), settings.borderWidth, false);
    settings.columnCount = settings.patternWidth;
    settings.outlinesUseColourSet = 0;  // the side colours
    startGeneration(state_.generator, settings, "", borderText);
    state_.generator.buildLine(1);
  }
  drawLine(document, settings.borderWidth);
}

RunLoop::LineResult RunLoop::drawLine(ImageDocument& document, int32_t penWidth) {
  const auto line = state_.generator.line();
  drawBuffer_.assign(line.begin(), line.end());
  if (drawBuffer_.empty()) return LineResult::Continue;
  if (observer_) observer_->lineDrawn(drawBuffer_, penWidth);

  if (!collaborators_->paintToolbarShown()) {
    drawPolyline(document.picture(), penWidth);
    return LineResult::Continue;
  }
  if (collaborators_->selectionKind() == 4) {
    collaborators_->sprayLine(document);
    return LineResult::Stop;
  }
  for (size_t i = 0; i + 1 < drawBuffer_.size(); ++i) {
    if (drawBuffer_[i].colour == kPenUp) continue;
    collaborators_->stampBrush(document, drawBuffer_[i].x, drawBuffer_[i].y);
    services_.pump.processPendingEvents();
  }
  return LineResult::Continue;
}

namespace {

// Smooth lines blend the pen's colour over the picture, which only means
// something for plain solid pens drawn into the persistent picture; dashed
// thin pens, other raster modes and clipped drawing keep the exact pixels.
bool canDrawSmoothly(const Picture& picture, int32_t penWidth, int32_t penStyle) {
  const DrawingState& state = picture.state();
  const int32_t mode = state.rasterMode;
  const bool copyMode = mode == raster_mode::kCopyPen || mode < 1 || mode > 16;
  const bool solid = penStyle == 0 || penStyle == 6 || (penWidth > 1 && penStyle != 5);
  return copyMode && solid && state.persistent && !state.clip;
}

}  // namespace

void RunLoop::drawSmoothPolyline(Picture& picture, int32_t penWidth) {
  const GenerationSettings& settings = state_.settings;
  bool penDown = false;  // whether the previous segment was drawn
  for (size_t i = 0; i + 1 < drawBuffer_.size(); ++i) {
    const LinePoint& point = drawBuffer_[i];
    const LinePoint& next = drawBuffer_[i + 1];
    if (point.colour < 0) {
      penDown = false;
    } else {
      picture.changePersistentRaster([&](RasterImage& raster) {
        return drawSmoothPolylineSegment(raster, {point.x, point.y}, {next.x, next.y}, pixelFromColour(point.colour),
                                         penWidth, !penDown);
      });
      penDown = true;
    }
    if (settings.segmentPauseSeconds > 0) pause(settings.segmentPauseSeconds);
  }
}

void RunLoop::drawPolyline(Picture& picture, int32_t penWidth) {
  const GenerationSettings& settings = state_.settings;
  if (state_.smoothLines && canDrawSmoothly(picture, penWidth, settings.penStyle)) {
    drawSmoothPolyline(picture, penWidth);
    return;
  }
  picture.saveState();
  picture.moveTo(drawBuffer_[0].x, drawBuffer_[0].y);
  for (size_t i = 0; i + 1 < drawBuffer_.size(); ++i) {
    const LinePoint& next = drawBuffer_[i + 1];
    if (drawBuffer_[i].colour < 0) {
      picture.moveTo(next.x, next.y);
    } else {
      DrawingState& pen = picture.state();
      pen.penColour = drawBuffer_[i].colour;
      pen.penWidth = penWidth;
      pen.penStyle = settings.penStyle;
      picture.lineTo(next.x, next.y);
    }
    // Read afresh for every segment: Break sets it to 0 so the line being
    // drawn finishes at full speed.
    if (settings.segmentPauseSeconds > 0) pause(settings.segmentPauseSeconds);
  }
  picture.restoreState();
}

void RunLoop::pause(double seconds) {
  if (!(seconds > 0) || !pausesWaitedFor_) return;
  // A pause longer than a minute is a mistake, not a wish (the Sizes dialog
  // offers at most a second), and a huge one would never end.
  const int64_t wanted = static_cast<int64_t>(std::min(seconds, kMaxPauseSeconds) * 1000.0);
  Clock& clock = services_.clock;
  // The steady millisecond counter neither wraps at midnight nor jumps with
  // the wall clock, so a pause of any length ends on time.
  const int64_t start = clock.milliseconds();
  for (;;) {
    // Break ends a pause at once; the run stops right after it anyway.
    if (state_.settings.stopRequested == 1) return;
    const int64_t elapsed = clock.milliseconds() - start;
    if (elapsed >= wanted) return;
    services_.pump.waitForEvents(static_cast<int32_t>(std::min<int64_t>(wanted - elapsed, 20)));
  }
}

}  // namespace zefrin
