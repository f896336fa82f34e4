// The generator: turns the clamped settings into the lines of a run, one
// line at a time, as coloured points. It owns the shape's border model, the
// line store and the colour set.
//
// A run is prepared by prepareRun; the caller then asks lineCount and
// builds lines 1..count with buildLine, reading each line's points before
// building the next (the line buffer holds one line only).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "generator/colour_set.h"
#include "generator/line_builder.h"
#include "generator/line_store.h"
#include "shapes/route.h"
#include "settings/generation_settings.h"
#include "platform/seams/engine_services.h"
#include "shapes/border_contour.h"
#include "shapes/contour_rails.h"
#include "shapes/freeform_border.h"

namespace zefrin {

class Generator {
 public:
  static constexpr int32_t kMaxLines = 32767;  // lines of one run

  explicit Generator(const EngineServices& services);

  // Stores the clamped settings and prepares the run. manualText is the
  // Manual mode's connection text (empty otherwise); borderText the free-form
  // border text of the run (empty: the built-in shapes).
  void prepareRun(const RunParameters& params, std::string_view manualText, std::string_view borderText);

  int16_t lineCount() const { return static_cast<int16_t>(lineCount_); }
  // Builds line i (1-based) into the line buffer.
  void buildLine(int32_t i);
  // Index of the current line's last point (-1 before any line was built).
  int16_t lastPointIndex() const { return static_cast<int16_t>(builder_.lastPoint()); }
  int32_t pointX(int32_t i) const { return builder_.pointAt(i).x; }
  int32_t pointY(int32_t i) const { return builder_.pointAt(i).y; }
  int32_t pointColour(int32_t i) const { return builder_.pointAt(i).colour; }
  int32_t penWidth() const { return lineWidth_; }
  // Points 0..colourPieceLength of the current line.
  std::span<const LinePoint> line() const { return builder_.line(); }
  // True when the current line needed more points than the buffer holds and
  // was cut at the limit.
  bool lineWasCut() const { return builder_.wasCut(); }
  // True when the run had more connections than kMaxLines; only the first
  // kMaxLines are drawn.
  bool runWasCut() const { return runCut_; }

  ColourSet& colours() { return colours_; }
  const ColourSet& colours() const { return colours_; }
  const RunParameters& params() const { return params_; }
  const LineStore& lineStore() const { return store_; }
  const ContourRails& contourRails() const { return rails_; }
  const ShapeContour& border() const { return border_; }

 private:
  EngineServices services_;
  RunParameters params_{};
  ShapeContour border_;
  FreeformBorder freeform_;
  LineStore store_;
  ColourSet colours_;
  ContourRails rails_;
  Route route_;

  bool manualBorder_ = false;
  int32_t lineCount_ = 0;
  bool runCut_ = false;
  std::vector<int32_t> lineOrder_;  // 1-based; entry 0 unused
  LineBuilder builder_;
  int32_t lineWidth_ = 0;
};

}  // namespace zefrin
