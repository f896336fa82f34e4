#include "document/image_document.h"

#include <algorithm>
#include <cstdlib>

namespace zefrin {

namespace {

int32_t distanceBetween(int32_t a, int32_t b) {
  const int64_t d = std::llabs(int64_t{a} - b);
  return static_cast<int32_t>(std::min<int64_t>(d, INT32_MAX));
}

}  // namespace

ImageDocument::ImageDocument(int32_t width, int32_t height, Colour background) : picture_(width, height, background) {
  selectionEndX = picture_.width();
  selectionEndY = picture_.height();
}

void ImageDocument::setFileName(const std::string& path) {
  filename_ = path;
  // Windows-style and Unix-style separators both end a folder name.
  const size_t separator = path.find_last_of("\\/");
  fileTitle_ = separator == std::string::npos ? path : path.substr(separator + 1);
}

int32_t ImageDocument::selectionWidth() const { return distanceBetween(selectionStartX, selectionEndX); }
int32_t ImageDocument::selectionHeight() const { return distanceBetween(selectionStartY, selectionEndY); }
int32_t ImageDocument::selectionLeft() const { return std::min(selectionStartX, selectionEndX); }
int32_t ImageDocument::selectionTop() const { return std::min(selectionStartY, selectionEndY); }

SelectionArea ImageDocument::selection() const {
  return SelectionArea{selectionWidth(), selectionHeight(), selectionLeft(), selectionTop()};
}

void ImageDocument::setSelection(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
  hideSelectionFrame();
  selectionStartX = startX;
  selectionStartY = startY;
  selectionEndX = endX;
  selectionEndY = endY;
}

void ImageDocument::hideSelectionFrame() {
  if (toolPhase <= 0) return;
  picture_.refresh();
  picture_.state().persistent = true;
  toolPhase = 0;
  tracking = 0;
}

void ImageDocument::takeUndoSnapshot() {
  hideSelectionFrame();
  if (undoTop_ > kUndoSlots - 2) dropOldestSnapshot();  // full
  ++undoTop_;
  undoSlots_[static_cast<size_t>(undoTop_)] = picture_.persistentRaster();
  // There is no redo: snapshots above the top can never come back.
  for (size_t i = static_cast<size_t>(undoTop_) + 1; i < undoSlots_.size(); ++i) undoSlots_[i].reset();
  auto storedBytes = [&] {
    size_t total = 0;
    for (int32_t i = 0; i <= undoTop_; ++i) total += undoSlots_[static_cast<size_t>(i)]->byteCount();
    return total;
  };
  while (undoTop_ > 0 && storedBytes() > undoBudgetBytes_) dropOldestSnapshot();
  dirty_ = true;
}

void ImageDocument::dropOldestSnapshot() {
  if (undoTop_ < 0) return;
  std::rotate(undoSlots_.begin(), undoSlots_.begin() + 1, undoSlots_.end());
  undoSlots_.back().reset();
  --undoTop_;
}

void ImageDocument::undo(GenSet& settings) {
  if (undoTop_ < 0) return;
  hideSelectionFrame();
  const RasterImage& snapshot = *undoSlots_[static_cast<size_t>(undoTop_)];
  settings.imagewidth = snapshot.width();
  settings.imageheight = snapshot.height();
  resizePicture(snapshot.width(), snapshot.height(), settings);
  picture_.load(snapshot);
  --undoTop_;
}

void ImageDocument::resizePicture(int32_t width, int32_t height, GenSet& settings) {
  if (width == picture_.width() && height == picture_.height()) return;
  picture_.resize(width, height);
  selectWholePicture(settings);
}

void ImageDocument::selectAll(GenSet& settings) {
  hideSelectionFrame();
  selectWholePicture(settings);
  // The whole picture is selected now: the outline of an earlier freehand or
  // shaped selection must not keep limiting the filters ("Last selection"
  // builds an outline from the new rectangle when asked).
  selectionOutline.clear();
  toolPhase = 0;
}

void ImageDocument::selectWholePicture(GenSet& settings) {
  selectionStartX = 0;
  selectionStartY = 0;
  selectionEndX = picture_.width();
  selectionEndY = picture_.height();
  settings.logicalX = picture_.width();
  settings.logicalY = picture_.height();
  settings.offsetlogicalX = 0;
  settings.offsetlogicalY = 0;
}

ImageDocument::ProcessingArea ImageDocument::prepareProcessing() {
  takeUndoSnapshot();
  picture_.commit();
  imageBuffer_.createFromPicture(picture_.persistentRaster());
  workBuffer_.createFromPicture(picture_.persistentRaster());
  ProcessingArea area;
  area.left = std::max(selectionLeft(), 0);
  area.top = std::max(selectionTop(), 0);
  const int64_t right = int64_t{area.left} + selectionWidth();
  const int64_t bottom = int64_t{area.top} + selectionHeight();
  area.right = right < imageBuffer_.width() ? static_cast<int32_t>(right) : imageBuffer_.width();
  area.bottom = bottom < imageBuffer_.height() ? static_cast<int32_t>(bottom) : imageBuffer_.height();
  return area;
}

}  // namespace zefrin
