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
  explicit SettingsRestorer(GenSet& settings) : settings_(settings), saved_(settings) {}
  ~SettingsRestorer() { settings_ = saved_; }
  SettingsRestorer(const SettingsRestorer&) = delete;
  SettingsRestorer& operator=(const SettingsRestorer&) = delete;

 private:
  GenSet& settings_;
  GenSet saved_;
};

void appendLine(Brush& brush, const Generator& generator, int32_t penWidth, int32_t penStyle) {
  BrushLine line;
  line.penWidth = penWidth;
  line.penStyle = penStyle;
  for (const LinePoint& p : generator.line()) line.points.push_back({p.x, p.y, p.colour});
  brush.lines.push_back(std::move(line));
}

}  // namespace

void fitBrushArea(GenSet& settings, const SelectionArea& selection, int32_t penWidth, bool ignoreWidth) {
  const int64_t half = ignoreWidth ? 0 : penWidth / 2;
  const int64_t thin = settings.linewidth == 1 ? 1 : 0;
  const auto clampToInt = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  settings.logicalX = clampToInt(int64_t{selection.width} - thin - 2 * half);
  settings.logicalY = clampToInt(int64_t{selection.height} - thin - 2 * half);
  settings.offsetlogicalX = roundHalfEven(-settings.logicalX / 2.0);
  settings.offsetlogicalY = roundHalfEven(-settings.logicalY / 2.0);
  if (settings.logicalX < 2) settings.logicalX = 2;
  if (settings.logicalY < 2) settings.logicalY = 2;
}

void makeBrush(Brush& brush, ImageDocument& document, ApplicationState& state, int32_t selectionKind,
               std::string_view manualText, const std::function<void()>& letEventsRun) {
  brush.lines.clear();
  document.hideSelectionFrame();
  GenSet& settings = state.settings;
  const std::string borderText(borderTextForRun(selectionKind, state.storedOutline));
  document.picture().state().rasterMode = settings.drawmode;
  Generator& generator = state.generator;

  bool stopped = false;
  if (settings.drawlines == 1) {
    SettingsRestorer restorer(settings);
    fitBrushArea(settings, document.selection(), settings.linewidth, false);
    if (settings.Operationmode != operation_mode::kComplex) {
      const bool multiOutline = settings.Operationmode == operation_mode::kMultiOutline;
      const bool manual = settings.Operationmode == operation_mode::kManual;
      if (multiOutline) settings.contup = settings.logicalX;
      startGeneration(generator, settings, manual ? manualText : std::string_view{}, borderText);
      const int32_t count = generator.lineCount();
      const bool innermostFirst = multiOutline && settings.outldirection == 1;
      for (int32_t b = 1; b <= count; ++b) {
        generator.buildLine(innermostFirst ? count - b + 1 : b);
        appendLine(brush, generator, manual ? generator.penWidth() : settings.linewidth, settings.penstyle);
        if (letEventsRun) letEventsRun();
        if (settings.breakrun == 1) {
          stopped = true;
          break;
        }
      }
    }
  }
  brush.made = true;
  if (stopped) {
    // Putting the settings back must not undo the break: the border is not made either.
    settings.breakrun = 1;
    return;
  }

  if (settings.drawborder == 1 && settings.simpleborder != 0) {
    SettingsRestorer restorer(settings);
    settings.Operationmode = operation_mode::kMultiOutline;
    fitBrushArea(settings, document.selection(), settings.borderwidth, false);
    settings.contup = settings.logicalX;
    settings.obvgradien = 0;
    startGeneration(generator, settings, manualText, borderText);
    generator.buildLine(1);
    appendLine(brush, generator, settings.borderwidth, settings.penstyle);
  }
}

void stampAlongOutline(Picture& picture, const Brush& brush, const std::vector<PointI>& outline, const GenSet& settings,
                       const std::function<void()>& letEventsRun) {
  const auto stop = [&settings] { return settings.breakrun == 1; };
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
