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
  state_.stopRequested = false;
  if (state_.settings.mode == GenerationMode::Manual) {
    return StartResult::HandedToManualMode;
  }
  run(*document, "");
  return StartResult::Started;
}

void RunLoop::requestBreak(bool anyImageWindow) {
  if (!anyImageWindow) return;
  // The line being drawn finishes without its pauses: pause() returns at once.
  state_.stopRequested = true;
  ++breakCount_;
}

bool RunLoop::run(ImageDocument& document, std::string_view manualText, const GenerationSettings* recipe) {
  if (running_) return false;
  RunningFlag running(running_);
  const GenerationSettings& settings = recipe ? *recipe : state_.settings;
  Picture& picture = document.picture();

  document.hideSelectionFrame();
  if (settings.clearBeforeRun == 1) {
    picture.emptyBase();
    picture.clearDrawings();
  }
  borderText_ = std::string(borderTextForRun(collaborators_->selectionKind(), state_.storedOutline));
  picture.state().rasterMode = settings.rasterMode;

  if (settings.drawLines == 1) {
    GenerationSettings lines = fittedToSelection(settings, document.selection(), settings.lineWidth, false);
    if (lines.mode == GenerationMode::Complex) {
      collaborators_->fillComplex(document, lines);
    } else {
      const bool multiOutline = lines.mode == GenerationMode::MultiOutline;
      // Outlines get one contour column per pixel of width.
      if (multiOutline) lines.columnCount = lines.patternWidth;
      Generator& generator = state_.generator;
      startGeneration(generator, lines, manualText, borderText_);
      const int32_t count = generator.lineCount();
      const bool innermostFirst = multiOutline && lines.innermostFirst == 1;
      for (int32_t b = 1; b <= count; ++b) {
        generator.buildLine(innermostFirst ? count - b + 1 : b);
        const int32_t penWidth = lines.mode == GenerationMode::Manual ? generator.penWidth() : lines.lineWidth;
        if (drawLine(document, penWidth, lines.penStyle) == LineResult::Stop) return true;
        pause(state_.settings.linePauseSeconds);
        if (state_.stopRequested) return true;
        services_.pump.processPendingEvents();
      }
    }
  }

  if (settings.drawBorder == 1) {
    if (settings.simpleBorder != 0) {
      borderOnlyRun(document, settings);
    } else {
      collaborators_->strokeComplexBorder(
          document, fittedToSelection(settings, document.selection(), settings.borderWidth,
                                      collaborators_->borderBrushIsPathGradient()));
    }
  }
  return true;
}

void RunLoop::borderOnlyRun(ImageDocument& document, const GenerationSettings& settings) {
  const std::string borderText(borderTextForRun(collaborators_->selectionKind(), state_.storedOutline));
  GenerationSettings border = fittedToSelection(settings, document.selection(), settings.borderWidth, false);
  border.mode = GenerationMode::MultiOutline;
  border.columnCount = border.patternWidth;
  border.outlinesUseColourSet = 0;  // the side colours
  startGeneration(state_.generator, border, "", borderText);
  state_.generator.buildLine(1);
  drawLine(document, border.borderWidth, border.penStyle);
}

RunLoop::LineResult RunLoop::drawLine(ImageDocument& document, int32_t penWidth, int32_t penStyle) {
  const auto line = state_.generator.line();
  drawBuffer_.assign(line.begin(), line.end());
  if (drawBuffer_.empty()) return LineResult::Continue;
  if (observer_) observer_->lineDrawn(drawBuffer_, penWidth);

  if (!collaborators_->paintToolbarShown()) {
    drawPolyline(document.picture(), penWidth, penStyle);
    return LineResult::Continue;
  }
  if (collaborators_->selectionKind() == SelectionKind::Line) {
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
    pauseAfterSegment();
  }
}

void RunLoop::drawPolyline(Picture& picture, int32_t penWidth, int32_t penStyle) {
  if (state_.smoothLines && canDrawSmoothly(picture, penWidth, penStyle)) {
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
      pen.penStyle = penStyle;
      picture.lineTo(next.x, next.y);
    }
    pauseAfterSegment();
  }
  picture.restoreState();
}

void RunLoop::pauseAfterSegment() {
  // Read afresh for every segment, so a speed chosen during the run applies
  // at once; after Break the line being drawn finishes at full speed.
  const float seconds = state_.settings.segmentPauseSeconds;
  if (seconds > 0 && !state_.stopRequested) pause(seconds);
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
    if (state_.stopRequested) return;
    const int64_t elapsed = clock.milliseconds() - start;
    if (elapsed >= wanted) return;
    services_.pump.waitForEvents(static_cast<int32_t>(std::min<int64_t>(wanted - elapsed, 20)));
  }
}

}  // namespace zefrin
