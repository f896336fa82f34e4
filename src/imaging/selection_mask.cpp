/*
 * Turns a region into half-open runs per line, clipped to the rectangle's columns and stored one
 * line after another with a table of each line's first index. Without a region, or when every line
 * ends up as one run covering the whole width, the tables stay or become empty and runs() hands
 * back the single whole_ run for each line.
 */
#include "imaging/selection_mask.h"

#include <algorithm>

namespace zefrin {

SelectionMask::SelectionMask(const Region* region, const ProcessingRect& rect) : rect_(rect) {
  if (rect.empty()) return;
  // Half-open, so the rectangle's right column is included: left 2 and right 5 give {2, 6}.
  whole_ = {rect.left, rect.right + 1};
  if (!region) return;
  const size_t lines = static_cast<size_t>(int64_t{rect.bottom} - rect.top + 1);
  lineStart_.reserve(lines + 1);
  for (int32_t y = rect.top; y <= rect.bottom; ++y) {
    lineStart_.push_back(runs_.size());
    for (const Region::Run& run : region->runsOnRow(y)) {
      const int32_t start = std::max(run.start, whole_.start);
      const int32_t end = std::min(run.end, whole_.end);
      if (start < end) runs_.push_back({start, end});
    }
    const size_t count = runs_.size() - lineStart_.back();
    // Any line that is not exactly one full-width run, an empty line included, clears everywhere_.
    if (count != 1 || runs_.back().start != whole_.start || runs_.back().end != whole_.end) everywhere_ = false;
  }
  lineStart_.push_back(runs_.size());
  if (everywhere_) {
    runs_.clear();
    lineStart_.clear();
  }
}

std::span<const Region::Run> SelectionMask::runs(int32_t y) const {
  if (rect_.empty() || y < rect_.top || y > rect_.bottom) return {};
  if (everywhere_) return {&whole_, 1};
  const size_t line = static_cast<size_t>(y - rect_.top);
  return std::span<const Region::Run>(runs_).subspan(lineStart_[line], lineStart_[line + 1] - lineStart_[line]);
}

bool SelectionMask::contains(int32_t x, int32_t y) const {
  for (const Region::Run& run : runs(y)) {
    if (x < run.start) return false;
    if (x < run.end) return true;
  }
  return false;
}

}  // namespace zefrin
