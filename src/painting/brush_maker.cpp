#include "painting/brush_maker.h"

#include <algorithm>
#include <cmath>

#include "generator/start_generation.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

// Puts the settings back as they were when it leaves scope, also on an early stop.
class SettingsRestorer {
 public:
  explicit SettingsRestorer(GenerationSettings& settings) : settings_(settings), saved_(settings) {}
  ~SettingsRestorer() { settings_ = saved_; }
  SettingsRestorer(const SettingsRestorer&) = delete;
  SettingsRestorer& operator=(const SettingsRestorer&) = delete;

 private:
  GenerationSettings& settings_;
  GenerationSettings saved_;
};

void appendLine(Brush& brush, const Generator& generator, int32_t penWidth, int32_t penStyle) {
  BrushLine line;
  line.penWidth = penWidth;
  line.penStyle = penStyle;
  for (const LinePoint& p : generator.line()) line.points.push_back({p.x, p.y, p.colour});
  brush.lines.push_back(std::move(line));
}

}  // namespace

void fitBrushArea(GenerationSettings& settings, const SelectionArea& selection, int32_t penWidth, bool ignoreWidth) {
  const int64_t half = ignoreWidth ? 0 : penWidth / 2;
  const int64_t thin = settings.lineWidth == 1 ? 1 : 0;
  const auto clampToInt = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  settings.patternWidth = clampToInt(int64_t{selection.width} - thin - 2 * half);
  settings.patternHeight = clampToInt(int64_t{selection.height} - thin - 2 * half);
  settings.patternLeft = roundHalfEven(-settings.patternWidth / 2.0);
  settings.patternTop = roundHalfEven(-settings.patternHeight / 2.0);
  if (settings.patternWidth < 2) settings.patternWidth = 2;
  if (settings.patternHeight < 2) settings.patternHeight = 2;
}

void makeBrush(Brush& brush, ImageDocument& document, ApplicationState& state, int32_t selectionKind,
               std::string_view manualText, const std::function<void()>& letEventsRun) {
  brush.lines.clear();
  document.hideSelectionFrame();
  GenerationSettings& settings = state.settings;
  const std::string borderText(borderTextForRun(selectionKind, state.storedOutline));
  document.picture().state().rasterMode = settings.rasterMode;
  Generator& generator = state.generator;

  bool stopped = false;
  if (settings.drawLines == 1) {
    SettingsRestorer restorer(settings);
    fitBrushArea(settings, document.selection(), settings.lineWidth, false);
    if (settings.mode != operation_mode::kComplex) {
      const bool multiOutline = settings.mode == operation_mode::kMultiOutline;
      const bool manual = settings.mode == operation_mode::kManual;
      if (multiOutline) settings.columnCount = settings.patternWidth;
      startGeneration(generator, settings, manual ? manualText : std::string_view{}, borderText);
      const int32_t count = generator.lineCount();
      const bool innermostFirst = multiOutline && settings.innermostFirst == 1;
      for (int32_t b = 1; b <= count; ++b) {
        generator.buildLine(innermostFirst ? count - b + 1 : b);
        appendLine(brush, generator, manual ? generator.penWidth() : settings.lineWidth, settings.penStyle);
        if (letEventsRun) letEventsRun();
        if (settings.stopRequested == 1) {
          stopped = true;
          break;
        }
      }
    }
  }
  brush.made = true;
  if (stopped) {
    // Putting the settings back must not undo the break: the border is not made either.
    settings.stopRequested = 1;
    return;
  }

  if (settings.drawBorder == 1 && settings.simpleBorder != 0) {
    SettingsRestorer restorer(settings);
    settings.mode = operation_mode::kMultiOutline;
    fitBrushArea(settings, document.selection(), settings.borderWidth, false);
    settings.columnCount = settings.patternWidth;
    settings.outlinesUseColourSet = 0;
    startGeneration(generator, settings, manualText, borderText);
    generator.buildLine(1);
    appendLine(brush, generator, settings.borderWidth, settings.penStyle);
  }
}

void stampAlongOutline(Picture& picture, const Brush& brush, const std::vector<PointI>& outline, const GenerationSettings& settings,
                       const std::function<void()>& letEventsRun) {
  const auto stop = [&settings] { return settings.stopRequested == 1; };
  for (size_t i = 1; i < outline.size(); ++i) {
    const double vx = double(outline[i].x) - outline[i - 1].x;
    const double vy = double(outline[i].y) - outline[i - 1].y;
    const double e = std::hypot(vx, vy) / 2;
    if (e > 1) {
      const int32_t n = roundHalfEven(e - 1);
      for (int32_t k = 0; k <= n; ++k) {
        stampBrush(picture, brush, roundHalfEven(outline[i - 1].x + k * vx / e),
                   roundHalfEven(outline[i - 1].y + k * vy / e), stop);
        if (stop()) return;
      }
    }
    if (letEventsRun) letEventsRun();
  }
}

}  // namespace zefrin
