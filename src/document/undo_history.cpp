#include "document/undo_history.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "raster/rect_ops.h"

namespace zefrin {

namespace {

// The box around the pixels that differ between a and b inside `area`
// (both the same size); empty when none does.
RectI differingBox(const RasterImage& a, const RasterImage& b, const RectI& area) {
  int32_t top = -1;
  int32_t bottom = -1;
  int32_t left = area.right;
  int32_t right = area.left;
  const size_t width = static_cast<size_t>(area.width());
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const Pixel* rowA = a.row(y) + area.left;
    const Pixel* rowB = b.row(y) + area.left;
    if (std::memcmp(rowA, rowB, width * sizeof(Pixel)) == 0) continue;
    if (top < 0) top = y;
    bottom = y + 1;
    size_t first = 0;
    while (rowA[first] == rowB[first]) ++first;  // the row differs somewhere
    size_t last = width - 1;
    while (rowA[last] == rowB[last]) --last;
    left = std::min(left, area.left + static_cast<int32_t>(first));
    right = std::max(right, area.left + static_cast<int32_t>(last) + 1);
  }
  if (top < 0) return {};
  return RectI{left, top, right, bottom};
}

// Whether any pixel differs between a and b inside `area`.
bool anyDifference(const RasterImage& a, const RasterImage& b, const RectI& area) {
  const size_t bytes = static_cast<size_t>(area.width()) * sizeof(Pixel);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    if (std::memcmp(a.row(y) + area.left, b.row(y) + area.left, bytes) != 0) return true;
  }
  return false;
}

bool sameSize(const RasterImage& a, const RasterImage& b) { return a.width() == b.width() && a.height() == b.height(); }

int32_t tileStart(int32_t coordinate) {
  return coordinate / UndoHistory::kTileSize * UndoHistory::kTileSize;  // coordinates are never negative here
}

}  // namespace

size_t UndoHistory::Step::bytes() const {
  return pixels.size() * sizeof(Pixel) + (wholePicture ? wholePicture->byteCount() : 0);
}

UndoHistory::UndoHistory(Picture& picture, size_t budgetBytes) : budgetBytes_(budgetBytes) { restart(picture); }

void UndoHistory::restart(Picture& picture) {
  done_.clear();
  undone_.clear();
  storedBytes_ = 0;
  if (budgetBytes_ > 0) {
    baseline_ = std::as_const(picture).persistentRaster();
  } else {
    baseline_.reset();
  }
  picture.forgetChangedArea();
  compareWhole_ = false;
  pendingCheckedAt_.reset();
  state_ = ++lastState_;
}

void UndoHistory::setBudget(size_t bytes, Picture& picture) {
  budgetBytes_ = bytes;
  if (bytes == 0) {
    done_.clear();
    undone_.clear();
    storedBytes_ = 0;
    baseline_.reset();
    return;
  }
  if (!baseline_) {
    baseline_ = std::as_const(picture).persistentRaster();
    picture.forgetChangedArea();
  }
  keepWithinBudget();
}

bool UndoHistory::checkpoint(Picture& picture) {
  const RasterImage& now = std::as_const(picture).persistentRaster();
  const RectI area = compareWhole_ ? now.bounds() : picture.changedArea();
  pendingCheckedAt_.reset();
  if (!baseline_) {
    picture.forgetChangedArea();
    compareWhole_ = false;
    // No history: any write counts as a change of state.
    if (area.empty()) return false;
    state_ = ++lastState_;
    return true;
  }
  // Every allocation comes before the history changes: when memory runs out
  // the changes simply stay pending, and the history is as it was.
  std::optional<Step> step;
  std::optional<RasterImage> nextBaseline;
  if (!sameSize(now, *baseline_)) {
    nextBaseline = now;
    step.emplace();
  } else if (!area.empty()) {
    step = stepFrom(now, area);
  }
  if (step) done_.emplace_back();
  picture.forgetChangedArea();
  compareWhole_ = false;
  if (!step) return false;
  if (nextBaseline) {
    step->wholePicture = std::move(*baseline_);
    baseline_ = std::move(nextBaseline);
  } else {
    for (const Patch& patch : step->patches) {
      const size_t width = static_cast<size_t>(patch.area.width());
      for (int32_t y = patch.area.top; y < patch.area.bottom; ++y)
        std::copy_n(now.row(y) + patch.area.left, width, baseline_->row(y) + patch.area.left);
    }
  }
  step->before = state_;
  state_ = ++lastState_;
  step->after = state_;
  forgetUndone();
  storedBytes_ += step->bytes();
  done_.back() = std::move(*step);
  keepWithinBudget();
  return true;
}

void UndoHistory::discardPendingChanges(Picture& picture) {
  pendingCheckedAt_.reset();
  if (!baseline_) {
    picture.forgetChangedArea();
    compareWhole_ = false;
    return;
  }
  const RasterImage& now = std::as_const(picture).persistentRaster();
  if (!sameSize(now, *baseline_)) {
    // The picture takes the baseline's pixels; the baseline, whose memory
    // held the abandoned ones, becomes a copy of them.
    picture.exchange(*baseline_);
    *baseline_ = RasterImage();
    try {
      baseline_ = std::as_const(picture).persistentRaster();
    } catch (const std::bad_alloc&) {
      // Not even the old picture can be copied: the history starts again
      // from the picture as soon as there is memory for it.
      done_.clear();
      undone_.clear();
      storedBytes_ = 0;
      baseline_.reset();
      state_ = ++lastState_;
    }
  } else {
    const RectI area = intersectRects(compareWhole_ ? now.bounds() : picture.changedArea(), now.bounds());
    if (!area.empty()) {
      RasterImage& pixels = picture.persistentRaster();
      const size_t width = static_cast<size_t>(area.width());
      for (int32_t y = area.top; y < area.bottom; ++y)
        std::copy_n(baseline_->row(y) + area.left, width, pixels.row(y) + area.left);
      picture.persistentRasterChanged(area);
    }
  }
  picture.forgetChangedArea();
  compareWhole_ = false;
}

std::optional<UndoHistory::Step> UndoHistory::stepFrom(const RasterImage& now, const RectI& changed) const {
  const RectI area = intersectRects(changed, now.bounds());
  if (area.empty()) return std::nullopt;
  // First where the pixels differ, then one allocation of exactly their
  // size: a growing vector would briefly hold them up to three times over,
  // a poster's worth of memory after a whole-picture change.
  Step step;
  size_t total = 0;
  for (int32_t tileTop = tileStart(area.top); tileTop < area.bottom; tileTop += kTileSize) {
    for (int32_t tileLeft = tileStart(area.left); tileLeft < area.right; tileLeft += kTileSize) {
      const RectI tile = intersectRects(RectI{tileLeft, tileTop, tileLeft + kTileSize, tileTop + kTileSize}, area);
      const RectI box = differingBox(*baseline_, now, tile);
      if (box.empty()) continue;
      step.patches.push_back(Patch{box, total});
      total += static_cast<size_t>(box.width()) * static_cast<size_t>(box.height());
    }
  }
  if (step.patches.empty()) return std::nullopt;
  step.pixels.resize(total);
  for (const Patch& patch : step.patches) {
    const size_t width = static_cast<size_t>(patch.area.width());
    Pixel* kept = step.pixels.data() + patch.offset;
    for (int32_t y = patch.area.top; y < patch.area.bottom; ++y, kept += width)
      std::copy_n(baseline_->row(y) + patch.area.left, width, kept);
  }
  return step;
}

void UndoHistory::exchange(Step& step, Picture& picture) {
  if (step.wholePicture) {
    RasterImage nextBaseline = *step.wholePicture;  // the one allocation, before anything changes
    picture.exchange(*step.wholePicture);
    baseline_ = std::move(nextBaseline);
  } else {
    RasterImage& now = picture.persistentRaster();
    RectI touched{};
    for (const Patch& patch : step.patches) {
      const size_t width = static_cast<size_t>(patch.area.width());
      Pixel* stored = step.pixels.data() + patch.offset;
      for (int32_t y = patch.area.top; y < patch.area.bottom; ++y, stored += width) {
        Pixel* shown = now.row(y) + patch.area.left;
        std::swap_ranges(shown, shown + width, stored);
        std::copy_n(shown, width, baseline_->row(y) + patch.area.left);
      }
      touched = uniteRects(touched, patch.area);
    }
    picture.persistentRasterChanged(touched);
  }
  picture.forgetChangedArea();
  pendingCheckedAt_.reset();
}

bool UndoHistory::undo(Picture& picture) {
  checkpoint(picture);
  if (done_.empty() || !baseline_) return false;
  undone_.reserve(undone_.size() + 1);  // no allocation is left once the picture changes
  exchangeKeepingCount(done_.back(), picture);
  state_ = done_.back().before;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  keepWithinBudget();
  return true;
}

bool UndoHistory::redo(Picture& picture) {
  checkpoint(picture);  // a new change forgets what was undone
  if (undone_.empty() || !baseline_) return false;
  done_.emplace_back();  // no allocation is left once the picture changes
  try {
    exchangeKeepingCount(undone_.back(), picture);
  } catch (...) {
    done_.pop_back();
    throw;
  }
  state_ = undone_.back().after;
  done_.back() = std::move(undone_.back());
  undone_.pop_back();
  keepWithinBudget();
  return true;
}

void UndoHistory::exchangeKeepingCount(Step& step, Picture& picture) {
  const size_t before = step.bytes();  // a size change swaps pictures of two sizes
  exchange(step, picture);
  storedBytes_ = storedBytes_ - before + step.bytes();
}

bool UndoHistory::hasPendingChanges(const Picture& picture) const {
  const RectI area = compareWhole_ ? picture.persistentRaster().bounds() : picture.changedArea();
  if (!baseline_) return !area.empty();
  const RasterImage& now = picture.persistentRaster();
  if (!sameSize(now, *baseline_)) return true;
  if (area.empty()) return false;
  // Comparing can cost a whole picture: remember the answer until the
  // picture changes again.
  if (pendingCheckedAt_ && pendingCheckedAt_->first == picture.changeCount()) return pendingCheckedAt_->second;
  const bool pending = anyDifference(*baseline_, now, intersectRects(area, now.bounds()));
  pendingCheckedAt_ = std::make_pair(picture.changeCount(), pending);
  return pending;
}

void UndoHistory::forgetUndone() {
  for (const Step& step : undone_) storedBytes_ -= step.bytes();
  undone_.clear();
}

void UndoHistory::keepWithinBudget() {
  while (storedBytes_ > budgetBytes_ && done_.size() + undone_.size() > 1) {
    if (!done_.empty()) {
      storedBytes_ -= done_.front().bytes();
      done_.pop_front();
    } else {
      storedBytes_ -= undone_.front().bytes();  // the one farthest from the picture
      undone_.erase(undone_.begin());
    }
  }
}

}  // namespace zefrin
