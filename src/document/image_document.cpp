/*
 * Keeps an image window's state without a display: the picture, its file name and title, a
 * selection held as two corners, and an undo history with a saved-state marker. Selection geometry
 * is worked out from the corners on every call. beginUndoStep closes pending changes into a
 * history step, and undo, redo and discardPendingChanges pass the picture's size on to
 * GenerationSettings. While history is suspended, undo and redo refuse, beginUndoStep makes no
 * step, and isDirty compares change counts instead of history states. prepareProcessing starts
 * each image operation: it fills the buffers from the picture and returns the selection clipped to
 * them.
 */
#include "document/image_document.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zefrin {

namespace {

int32_t distanceBetween(int32_t a, int32_t b) {
  // Subtracting in 64 bits keeps corners at the int32 extremes from overflowing. The result is
  // capped at INT32_MAX, so corners -2147483648 and 2147483647 give 2147483647.
  const int64_t d = std::llabs(int64_t{a} - b);
  return static_cast<int32_t>(std::min<int64_t>(d, INT32_MAX));
}

}  // namespace

// With UndoKeeping::None the history gets a budget of 0 bytes. savedState_ starts at the history's
// first state, so undoing back to it counts as saved.
ImageDocument::ImageDocument(int32_t width, int32_t height, Colour background, UndoKeeping undo)
    : picture_(width, height, background),
      history_(picture_, undo == UndoKeeping::Keep ? UndoHistory::kDefaultBudgetBytes : 0),
      savedState_(history_.state()) {
  // The selection starts as the whole picture; the start corner keeps its default of 0,0.
  selectionEndX = picture_.width();
  selectionEndY = picture_.height();
}

void ImageDocument::setFileName(const std::string& path) {
  filename_ = path;
  // Windows-style and Unix-style separators both end a folder name.
  const size_t separator = path.find_last_of("\\/");
  // "C:\a\b.png" and "/a/b.png" both give the title "b.png"; a path with no separator is its own
  // title.
  fileTitle_ = separator == std::string::npos ? path : path.substr(separator + 1);
}

int32_t ImageDocument::selectionWidth() const { return distanceBetween(selectionStartX, selectionEndX); }
int32_t ImageDocument::selectionHeight() const { return distanceBetween(selectionStartY, selectionEndY); }
// Left and top are the smaller coordinate of each pair because the corners come in either order: x
// corners 10 and 4 give left 4 and width 6.
int32_t ImageDocument::selectionLeft() const { return std::min(selectionStartX, selectionEndX); }
int32_t ImageDocument::selectionTop() const { return std::min(selectionStartY, selectionEndY); }

SelectionArea ImageDocument::selection() const {
  return SelectionArea{selectionWidth(), selectionHeight(), selectionLeft(), selectionTop()};
}

void ImageDocument::setSelection(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
  // The frame is hidden while the old corners are still in place, before they change.
  hideSelectionFrame();
  selectionStartX = startX;
  selectionStartY = startY;
  selectionEndX = endX;
  selectionEndY = endY;
}

void ImageDocument::hideSelectionFrame() {
  // Does nothing when no tool work is shown. Otherwise the picture is refreshed, its state marked
  // persistent and the ticket cleared, so the owning tool finds its work ended.
  if (!toolWorkShown()) return;
  picture_.refresh();
  picture_.state().persistent = true;
  endToolWork();
  pressFollowed = false;
}

void ImageDocument::beginUndoStep() {
  hideSelectionFrame();
  // While suspended, no step is made here; resumeHistory turns the suspended period into one step
  // instead.
  if (!suspension_) history_.checkpoint(picture_);
}

void ImageDocument::suspendHistory(const std::function<void()>& showInstead) {
  // A second suspension while one is active is ignored.
  if (suspension_) return;
  // The checkpoint and the dirty flag are taken before showInstead swaps the picture, so earlier
  // changes to the real picture stay a step of their own.
  history_.checkpoint(picture_);
  const bool dirty = isDirty();
  showInstead();
  // The change count is read after showInstead, so putting in the other picture does not itself
  // count as a change.
  suspension_ = Suspension{dirty, picture_.changeCount(), false};
}

void ImageDocument::resumeHistory() {
  if (!suspension_) return;
  const bool saved = suspension_->savedMeanwhile;
  suspension_.reset();
  // The history is told to compare the whole picture at its next step, so whatever changed while
  // suspended is covered.
  history_.compareWholePictureNext();
  // A save made during the suspension now goes through markSaved's normal path, so the resumed
  // state becomes the saved one.
  if (saved) markSaved();
}

bool ImageDocument::undo(GenerationSettings& settings) {
  hideSelectionFrame();
  const int32_t oldWidth = width();
  const int32_t oldHeight = height();
  // Refused while suspended before the history is touched; also false when there is nothing to
  // undo.
  if (suspension_ || !history_.undo(picture_)) return false;
  afterHistoryStep(oldWidth, oldHeight, settings);
  return true;
}

bool ImageDocument::redo(GenerationSettings& settings) {
  hideSelectionFrame();
  const int32_t oldWidth = width();
  const int32_t oldHeight = height();
  if (suspension_ || !history_.redo(picture_)) return false;
  afterHistoryStep(oldWidth, oldHeight, settings);
  return true;
}

void ImageDocument::discardPendingChanges(GenerationSettings& settings) {
  // The operation buffers are dropped even while suspended; only restoring the picture waits.
  imageBuffer_ = PixelBuffer();
  workBuffer_ = PixelBuffer();
  if (suspension_) return;
  hideSelectionFrame();
  const int32_t oldWidth = width();
  const int32_t oldHeight = height();
  history_.discardPendingChanges(picture_);
  afterHistoryStep(oldWidth, oldHeight, settings);
}

void ImageDocument::afterHistoryStep(int32_t oldWidth, int32_t oldHeight, GenerationSettings& settings) {
  settings.imageWidth = width();
  settings.imageHeight = height();
  // The selection resets only when the size changes. Undoing a resize from 200x100 back to 100x100
  // selects all of the 100x100 picture, while a same-size step keeps the selection.
  if (width() != oldWidth || height() != oldHeight) selectWholePicture(settings);
}

void ImageDocument::startHistoryHere() {
  history_.restart(picture_);
  savedState_ = history_.state();
  unsavedResult_ = false;
}

bool ImageDocument::isDirty() const {
  // While suspended, the document is dirty if it was dirty at the start or if the picture has
  // changed since.
  if (suspension_) return suspension_->dirty || picture_.changeCount() != suspension_->changeCount;
  // Otherwise it is dirty when there is an unsaved result, when the history state differs from the
  // saved one, or when changes have not yet been closed into a step.
  return unsavedResult_ || history_.state() != savedState_ || history_.hasPendingChanges(picture_);
}

void ImageDocument::markSaved() {
  if (suspension_) {
    *suspension_ = Suspension{false, picture_.changeCount(), true};
    unsavedResult_ = false;
    return;
  }
  // The file holds what the picture shows now, pending changes included:
  // they become a step of their own so the saved state has a name.
  history_.checkpoint(picture_);
  savedState_ = history_.state();
  unsavedResult_ = false;
}

void ImageDocument::resizePicture(int32_t width, int32_t height, GenerationSettings& settings) {
  // The same size is a no-op and leaves the selection as it was.
  if (width == picture_.width() && height == picture_.height()) return;
  picture_.resize(width, height);
  selectWholePicture(settings);
}

void ImageDocument::selectAll(GenerationSettings& settings) {
  hideSelectionFrame();
  selectWholePicture(settings);
  // The whole picture is selected now: the outline of an earlier freehand or
  // shaped selection must not keep limiting the filters ("Last selection"
  // builds an outline from the new rectangle when asked).
  selectionOutline.clear();
  endToolWork();
}

void ImageDocument::selectWholePicture(GenerationSettings& settings) {
  selectionStartX = 0;
  selectionStartY = 0;
  selectionEndX = picture_.width();
  selectionEndY = picture_.height();
  // The settings' pattern area follows the selection set just above.
  settings.patternWidth = picture_.width();
  settings.patternHeight = picture_.height();
  settings.patternLeft = 0;
  settings.patternTop = 0;
}

ImageDocument::ProcessingArea ImageDocument::prepareProcessing(WorkBuffer work) {
  beginUndoStep();
  // Committed first, so the buffers are filled from the persistent raster as committed.
  picture_.commit();
  const RasterImage& pixels = std::as_const(picture_).persistentRaster();
  imageBuffer_.createFromPicture(pixels);
  if (work == WorkBuffer::Filled) {
    workBuffer_.createFromPicture(pixels);
  } else {
    // With WorkBuffer::None the work buffer is released, so no copy from an earlier operation
    // stays.
    workBuffer_.release();
  }
  ProcessingArea area;
  // Left and top are clamped at 0. Right and bottom are the clamped corner plus the selection
  // size, computed in 64 bits and capped at the buffer size: left 90 and width 50 in a 100-wide
  // buffer give right 100.
  area.left = std::max(selectionLeft(), 0);
  area.top = std::max(selectionTop(), 0);
  const int64_t right = int64_t{area.left} + selectionWidth();
  const int64_t bottom = int64_t{area.top} + selectionHeight();
  area.right = right < imageBuffer_.width() ? static_cast<int32_t>(right) : imageBuffer_.width();
  area.bottom = bottom < imageBuffer_.height() ? static_cast<int32_t>(bottom) : imageBuffer_.height();
  return area;
}

}  // namespace zefrin
