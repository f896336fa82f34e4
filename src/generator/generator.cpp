/*
 * prepareRun clamps the settings and resets every piece of per-run state, then builds the border,
 * either from free-form text or from the built-in profiles. In the Automatic and Manual modes it
 * also runs the pattern into the line store, lays the store out, and fixes the line count and
 * drawing order. buildLine then fills the line builder with one line. In MultiOutline this is a
 * scaled outline; in the other modes it is the routed connection lineOrder_[i]. The rotation comes
 * last, and it relies on the settings that prepareRun stored.
 */
#include "generator/generator.h"

#include <algorithm>
#include <numeric>

#include "generator/patterns.h"
#include "platform/numbers.h"

namespace zefrin {

Generator::Generator(const EngineServices& services)
    : services_(services), store_(services.messenger, services.progress, services.clock) {
  // Reserved once so that routes of ordinary length do not reallocate on every line.
  route_.reserve(1024);
}

void Generator::prepareRun(const RunParameters& params, std::string_view manualText, std::string_view borderText) {
  params_ = clampRunParameters(params);
  builder_.clear();
  lineWidth_ = 0;
  runCut_ = false;
  lineOrder_.clear();
  route_.clear();

  // A. Preparing a run.
  manualBorder_ = !borderText.empty();
  if (manualBorder_) {
    freeform_.parse(borderText);
  } else {
    border_.buildProfiles(params_);
  }

  // In the modes without connections the line count is the outline count, capped at kMaxLines.
  lineCount_ = std::min(params_.outlineCount, kMaxLines);
  runCut_ = params_.outlineCount > kMaxLines;
  const bool usesConnections = params_.mode == GenerationMode::Automatic || params_.mode == GenerationMode::Manual;
  if (!usesConnections) {
    store_.setColumnCount(params_.columnCount);
    store_.setSlotCount(params_.rowCount);
    store_.clear();  // the previous run's connections are gone in every mode
    return;
  }

  if (manualBorder_) {
    freeform_.place(params_.patternWidth, params_.patternHeight, params_.patternLeft, params_.patternTop, params_.columnCount,
                    rails_);
  } else {
    border_.placeRails(params_.patternWidth, params_.patternHeight, params_.patternLeft, params_.patternTop, rails_);
  }

  store_.setColumnCount(params_.columnCount);
  store_.setSlotCount(params_.rowCount);
  store_.clear();

  const bool manual = params_.mode == GenerationMode::Manual;
  PatternInputs inputs{params_.columnCount, params_.rowCount, params_.patternParameter1, params_.patternParameter2,
                       manual ? -1 : params_.pattern};
  runPattern(store_, inputs, colours_, services_.random, manual ? manualText : std::string_view{});

  store_.layOut();

  const int32_t connections = store_.connectionCount();
  // The count now comes from the connections that were actually stored, not from the outline count
  // set above.
  lineCount_ = std::min(connections, kMaxLines);
  runCut_ = connections > kMaxLines;

  // One extra entry because lines are 1-based; entry 0 stays 0 and is never drawn.
  lineOrder_.resize(static_cast<size_t>(lineCount_) + 1);
  std::iota(lineOrder_.begin(), lineOrder_.end(), 0);
  if (params_.pattern == 0) {
    // "Random" draws its connections in a shuffled order.
    const int32_t count = lineCount_;
    // A shuffle that swaps entry i with a random entry in i..count. For count 5 and i 1, pick lies
    // in [1, 6), so j is 1 to 5.
    for (int32_t i = 1; i <= count - 1; ++i) {
      const float u = services_.random.uniform();
      const float pick = u * static_cast<float>(count - i + 1) + static_cast<float>(i);
      // In single precision u * n + i can round up to count + 1 for long
      // runs; the last entry is the furthest a swap may reach.
      const int32_t j = std::min(floorInt(pick), count);
      std::swap(lineOrder_[static_cast<size_t>(i)], lineOrder_[static_cast<size_t>(j)]);
    }
  }
}

void Generator::buildLine(int32_t i) {
  if (params_.mode == GenerationMode::MultiOutline) {
    if (i < 1) return;
    // Widened to 64 bits so that shrink times a large pattern size cannot overflow.
    const int64_t shrink = 100 - int64_t{params_.innermostOutlinePercent};
    float sx = static_cast<float>(static_cast<double>(shrink * params_.patternWidth) / 100.0 / params_.outlineCount);
    const float sy = static_cast<float>(static_cast<double>(shrink * params_.patternHeight) / 100.0 / params_.outlineCount);
    // With equal steps the horizontal step is never larger than the vertical one.
    if (params_.equalOutlineSteps == 1) sx = std::min(sx, sy);
    // Outline 1 is the full pattern area. For example width 400, innermost 25 percent and 3
    // outlines give sx 100, so the widths are 400, 300 and 200, with left moving right by 50 each
    // step.
    const double d = i - 1;
    const int32_t width = roundHalfEven(params_.patternWidth - d * sx);
    const int32_t height = roundHalfEven(params_.patternHeight - d * sy);
    const int32_t left = roundHalfEven(d * sx / 2 + params_.patternLeft);
    const int32_t top = roundHalfEven(d * sy / 2 + params_.patternTop);
    lineWidth_ = 0;
    if (manualBorder_) {
      freeform_.scaleOutline(width, height, left, top, route_);
      builder_.fromFreeformOutline(route_, params_, colours_, i);
    } else {
      border_.outline(width, height, left, top, route_);
      const int32_t nc = colours_.size();
      // The outline colour cycles through the set by outline number, and is 0 when the set is
      // empty.
      builder_.fromOutline(route_, params_, colours_, nc > 0 ? colours_.colour((i - 1) % nc) : 0);
    }
  } else {
    if (i < 1 || i > lineCount_) return;
    store_.route(lineOrder_[static_cast<size_t>(i)], rails_, route_);
    // The pen width is carried on the route's first point; an empty route draws with width 0.
    lineWidth_ = route_.empty() ? 0 : route_.front().width;
    builder_.fromRoute(route_, params_, colours_);
    services_.pump.processPendingEvents();
  }
  // The rotation turns by rotationDegrees - 180, so 180 leaves the line as built.
  if (params_.rotationDegrees != 180) builder_.rotate(params_);
}

}  // namespace zefrin
