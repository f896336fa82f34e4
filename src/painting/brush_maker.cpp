/*
 * Builds the brush's polylines by running the generator on copies of the settings fitted to the
 * selection, and stamps a finished brush at points spaced along an outline. makeBrush clears the
 * brush, then generates the pattern lines one at a time, each copied out of the generator by
 * appendLine, and then at most one border outline. Both runs share the state's single generator,
 * so each startGeneration replaces what the earlier run set up. state.stopRequested is read
 * between lines and between stamps, so Break ends either loop early.
 */
#include "painting/brush_maker.h"

#include <algorithm>
#include <cmath>

#include "generator/start_generation.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

void appendLine(Brush& brush, const Generator& generator, int32_t penWidth, int32_t penStyle) {
  BrushLine line;
  line.penWidth = penWidth;
  line.penStyle = penStyle;
  // Each point keeps its colour, so a -1 from the generator still lifts the pen in the stamped
  // line.
  for (const LinePoint& p : generator.line()) line.points.push_back({p.x, p.y, p.colour});
  brush.lines.push_back(std::move(line));
}

}  // namespace

void fitBrushArea(GenerationSettings& settings, const SelectionArea& selection, int32_t penWidth, bool ignoreWidth) {
  // Integer division: a pen 5 wide takes 2 pixels from each side.
  const int64_t half = ignoreWidth ? 0 : penWidth / 2;
  const int64_t thin = settings.lineWidth == 1 ? 1 : 0;
  // Clamping keeps the size in int32 range even when the selection minus the margins would
  // overflow.
  const auto clampToInt = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  // Example: a selection 100 wide with line width 1 gives thin = 1 and half = 0, so the width is
  // 99 and the left edge is roundHalfEven(-49.5) = -50.
  settings.patternWidth = clampToInt(int64_t{selection.width} - thin - 2 * half);
  settings.patternHeight = clampToInt(int64_t{selection.height} - thin - 2 * half);
  // Left and top come from the size before the minimum of 2 below is applied.
  settings.patternLeft = roundHalfEven(-settings.patternWidth / 2.0);
  settings.patternTop = roundHalfEven(-settings.patternHeight / 2.0);
  if (settings.patternWidth < 2) settings.patternWidth = 2;
  if (settings.patternHeight < 2) settings.patternHeight = 2;
}

void makeBrush(Brush& brush, ImageDocument& document, ApplicationState& state, SelectionKind selectionKind,
               std::string_view manualText, const std::function<void()>& letEventsRun) {
  brush.lines.clear();
  document.hideSelectionFrame();
  // The brush is made from copies of the user's settings, fitted to the
  // selection: a dialog changed while it is made keeps its change.
  const GenerationSettings& settings = state.settings;
  const std::string borderText(borderTextForRun(selectionKind, state.storedOutline));
  // The raster mode is set on the picture once here; stamping later draws with whatever mode the
  // picture holds.
  document.picture().state().rasterMode = settings.rasterMode;
  Generator& generator = state.generator;

  bool stopped = false;
  if (settings.drawLines == 1) {
    GenerationSettings lines = settings;
    fitBrushArea(lines, document.selection(), lines.lineWidth, false);
    if (lines.mode != GenerationMode::Complex) {
      const bool multiOutline = lines.mode == GenerationMode::MultiOutline;
      const bool manual = lines.mode == GenerationMode::Manual;
      if (multiOutline) lines.columnCount = lines.patternWidth;
      startGeneration(generator, lines, manual ? manualText : std::string_view{}, borderText);
      const int32_t count = generator.lineCount();
      const bool innermostFirst = multiOutline && lines.innermostFirst == 1;
      for (int32_t b = 1; b <= count; ++b) {
        generator.buildLine(innermostFirst ? count - b + 1 : b);
        // Manual mode takes each line's width from the generator; the other modes use the fitted
        // line width.
        appendLine(brush, generator, manual ? generator.penWidth() : lines.lineWidth, lines.penStyle);
        if (letEventsRun) letEventsRun();
        if (state.stopRequested) {
          stopped = true;
          break;
        }
      }
    }
  }
  // The brush counts as made even when Break cut the pattern short.
  brush.made = true;
  if (stopped) return;  // after Break the border is not made either

  // The border is a single MultiOutline line, fitted with the border width and drawn without the
  // colour set. The stop flag is not read while it is built.
  if (settings.drawBorder == 1 && settings.simpleBorder != 0) {
    GenerationSettings border = settings;
    border.mode = GenerationMode::MultiOutline;
    fitBrushArea(border, document.selection(), border.borderWidth, false);
    border.columnCount = border.patternWidth;
    border.outlinesUseColourSet = 0;
    startGeneration(generator, border, manualText, borderText);
    generator.buildLine(1);
    appendLine(brush, generator, border.borderWidth, border.penStyle);
  }
}

void stampAlongOutline(Picture& picture, const Brush& brush, const std::vector<PointI>& outline, const bool& stopRequested,
                       const std::function<void()>& letEventsRun) {
  // The flag is read through a reference, so a Break set while letEventsRun runs is seen at the
  // next check.
  const auto stop = [&stopRequested] { return stopRequested; };
  for (size_t i = 1; i < outline.size(); ++i) {
    const double vx = double(outline[i].x) - outline[i - 1].x;
    const double vy = double(outline[i].y) - outline[i - 1].y;
    // e is half the segment's length, so each step of (vx, vy) / e is 2 pixels. For (0,0) to
    // (10,0), e = 5 and n = 4, which stamps at x = 0, 2, 4, 6, 8. The end point is left to the
    // next segment's first stamp. A segment of 2 pixels or less gets no stamp.
    const double e = std::hypot(vx, vy) / 2;
    if (e > 1) {
      const int32_t n = roundHalfEven(e - 1);
      for (int32_t k = 0; k <= n; ++k) {
        stampBrush(picture, brush, roundHalfEven(outline[i - 1].x + k * vx / e),
                   roundHalfEven(outline[i - 1].y + k * vy / e), stop);
        if (stop()) return;
      }
    }
    // Events run after every segment, including one too short to stamp.
    if (letEventsRun) letEventsRun();
  }
}

}  // namespace zefrin
