/*
 * Keeps the persistent raster, the screen copy holding transient drawing and the copy refresh()
 * sets aside in step, and tracks the areas views must repaint and undo must compare. Replacing the
 * raster as a whole (resize, load, exchange, clearDrawings) drops both copies and marks everything
 * dirty. refresh() moves the screen aside with the list of boxes transient drawing touched, and
 * startScreen() reuses it by copying back only those boxes, provided persistentVersion_ has not
 * moved since. markDirty sends each write either to the changed area (persistent drawing) or to
 * the transient area and its pieces.
 */
#include "raster/picture.h"

#include <algorithm>

#include "raster/picture_targets.h"
#include "raster/rect_ops.h"

namespace zefrin {

namespace {

// Copies the overlap of src into dst at the top-left corner.
void copyTopLeft(const RasterImage& src, RasterImage& dst) {
  // Only the overlap is copied: a 100x50 source into an 80x60 destination copies 80 columns of 50
  // rows, and the rest of the destination keeps what it held.
  const int32_t width = std::min(src.width(), dst.width());
  const int32_t height = std::min(src.height(), dst.height());
  for (int32_t y = 0; y < height; ++y) std::copy_n(src.row(y), width, dst.row(y));
}

}  // namespace

Picture::Picture(int32_t width, int32_t height, Colour background)
    : background_(background), persistent_(width, height, pixelFromColour(background)) {}

void Picture::resize(int32_t width, int32_t height) {
  // The new raster is filled with the background first, so any area beyond the old size shows it
  // once the top-left part is copied in.
  RasterImage resized(width, height, pixelFromColour(background_));
  copyTopLeft(persistent_, resized);
  persistent_ = std::move(resized);
  wholeRasterReplaced();
}

void Picture::load(const RasterImage& raster) {
  persistent_ = raster;
  wholeRasterReplaced();
}

void Picture::exchange(RasterImage& other) {
  std::swap(persistent_, other);
  wholeRasterReplaced();
}

void Picture::wholeRasterReplaced() {
  notePersistentChange(persistent_.bounds());
  // Both screen copies have the old size or content, so neither may be reused.
  screen_.reset();
  spareScreen_.reset();
  transientArea_ = {};
  transientPieces_.clear();
  markDirty(persistent_.bounds());
}

void Picture::refresh() {
  if (!screen_) return;
  // Everything transient drawing touched must be repainted, since the screen falls back to the
  // persistent raster.
  dirty_ = uniteRects(dirty_, transientArea_);
  // The screen is kept rather than freed; spareVersion_ records the persistent version so
  // startScreen can tell whether the copy still matches apart from spareStale_.
  spareScreen_ = std::move(screen_);
  screen_.reset();
  spareStale_.swap(transientPieces_);
  transientPieces_.clear();
  spareVersion_ = persistentVersion_;
  transientArea_ = {};
}

void Picture::startScreen() {
  // Anything that bumped persistentVersion_ since refresh (persistent drawing through
  // forEachTarget, the writable accessor, changePersistentRaster) or a size change forces a full
  // copy.
  const bool reusable = spareScreen_ && spareVersion_ == persistentVersion_ &&
                        spareScreen_->width() == persistent_.width() && spareScreen_->height() == persistent_.height();
  if (reusable) {
    for (const RectI& piece : spareStale_) {
      // Each stale box is cut to the raster before its rows are copied back.
      const RectI stale = intersectRects(piece, persistent_.bounds());
      for (int32_t y = stale.top; y < stale.bottom; ++y) {
        std::copy(persistent_.row(y) + stale.left, persistent_.row(y) + stale.right, spareScreen_->row(y) + stale.left);
      }
    }
    screen_ = std::move(spareScreen_);
  } else {
    screen_ = persistent_;
  }
  spareScreen_.reset();
}

void Picture::persistentRasterChanged(const RectI& rect) {
  // Refreshing first puts the current transient drawing aside and into the dirty area; the copy
  // set aside is then dropped below.
  refresh();
  // Whoever wrote it may have held the memory from before: the set-aside
  // screen copy can no longer be trusted.
  ++persistentVersion_;
  spareScreen_.reset();
  const RectI changed = intersectRects(rect, persistent_.bounds());
  dirty_ = uniteRects(dirty_, changed);
  notePersistentChange(changed);
}

void Picture::clearDrawings() {
  // A base of another size shows at the top left over the background.
  persistent_.fill(pixelFromColour(background_));
  // A larger base is cut to the raster; a smaller one leaves background at the right and bottom.
  if (base_) copyTopLeft(*base_, persistent_);
  notePersistentChange(persistent_.bounds());
  screen_.reset();
  spareScreen_.reset();
  transientArea_ = {};
  transientPieces_.clear();
  markDirty(persistent_.bounds());
}

void Picture::commit() {
  // After keepNoBase() this does nothing.
  if (keepsBase_) base_ = persistent_;
}

void Picture::emptyBase() { base_.reset(); }

void Picture::saveState() { savedStates_.push_back(state_); }

void Picture::restoreState() {
  if (savedStates_.empty()) return;
  state_ = std::move(savedStates_.back());
  savedStates_.pop_back();
}

Colour Picture::getPixel(int32_t x, int32_t y) const {
  if (!persistent_.contains(x, y)) return kInvalidColour;
  return colourFromPixel(persistent_.at(x, y));
}

void Picture::setPixel(int32_t x, int32_t y, Colour colour) {
  if (!persistent_.contains(x, y)) return;
  // The clip applies but the raster mode does not: the colour is stored as it is.
  if (const Region* clip = clipRegion(); clip && !clip->contains(x, y)) return;
  const Pixel pixel = pixelFromColour(colour);
  forEachTarget([&](RasterImage& target) { target.set(x, y, pixel); });
  markDirty(RectI{x, y, x + 1, y + 1});
}

RectI Picture::takeDirtyRect() {
  const RectI dirty = dirty_;
  dirty_ = {};
  return dirty;
}

void Picture::markDirty(const RectI& rect) {
  const RectI changed = intersectRects(rect, persistent_.bounds());
  dirty_ = uniteRects(dirty_, changed);
  if (changed.empty()) return;
  // Persistent drawing only feeds the changed area; transient drawing feeds the box and pieces
  // that refresh() repaints and startScreen() mends.
  if (state_.persistent) {
    notePersistentChange(changed);
    return;
  }
  transientArea_ = uniteRects(transientArea_, changed);
  noteTransientPiece(changed);
}

void Picture::notePersistentChange(const RectI& rect) {
  ++changeCount_;
  changedArea_ = uniteRects(changedArea_, intersectRects(rect, persistent_.bounds()));
}

void Picture::noteTransientPiece(const RectI& rect) {
  constexpr size_t kMaxPieces = 4096;
  auto area = [](const RectI& r) { return int64_t{r.width()} * r.height(); };
  if (!transientPieces_.empty()) {
    RectI& last = transientPieces_.back();
    const RectI both = uniteRects(last, rect);
    // Merging is accepted when the union wastes at most 64 pixels: a 10x1 box at row 5 and one at
    // row 6 over the same columns give 20 <= 10 + 10 + 64 and merge, while single pixels at (0,0)
    // and (100,100) give 10201 and stay apart.
    if (area(both) <= area(last) + area(rect) + 64) {
      last = both;
      return;
    }
  }
  if (transientPieces_.size() >= kMaxPieces) {
    // Over the cap, the list collapses to the whole transient box, which markDirty has already
    // widened by rect.
    transientPieces_.assign(1, transientArea_);
    return;
  }
  transientPieces_.push_back(rect);
}

RectI Picture::drawableArea() const {
  const RectI bounds = persistent_.bounds();
  // Only the clip's box is used here; the region itself is checked per pixel by the callers.
  if (const Region* clip = clipRegion()) return intersectRects(bounds, clip->boundingBox());
  return bounds;
}

}  // namespace zefrin
