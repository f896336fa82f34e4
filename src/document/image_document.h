// The document behind an image window: its picture, name, selection, undo
// store and dirty flag. Everything here runs without a display; the Qt window
// is a view of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/generation_settings.h"
#include "imaging/pixel_buffer.h"
#include "raster/picture.h"

namespace zefrin {

class ImageDocument {
 public:
  static constexpr int32_t kUndoSlots = 10;
  // Snapshots of very large pictures are dropped, oldest first, once the
  // store would hold more than this; the newest snapshot is always kept.
  static constexpr size_t kDefaultUndoBudgetBytes = size_t{1} << 30;

  ImageDocument(int32_t width, int32_t height, Colour background);

  Picture& picture() { return picture_; }
  const Picture& picture() const { return picture_; }
  int32_t width() const { return picture_.width(); }
  int32_t height() const { return picture_.height(); }

  // Full path, or "Image N" for an unsaved window; the title is the part
  // after the last path separator ('\' or '/').
  const std::string& fileName() const { return filename_; }
  void setFileName(const std::string& path);
  const std::string& title() const { return fileTitle_; }

  // The selection: two corners in picture pixels, in either order.
  int32_t selectionStartX = 0, selectionStartY = 0, selectionEndX = 0, selectionEndY = 0;
  int32_t selectionWidth() const;
  int32_t selectionHeight() const;
  int32_t selectionLeft() const;
  int32_t selectionTop() const;
  SelectionArea selection() const;
  // The polygon the selection frame shows and shaped operations clip to.
  std::vector<PointI> selectionOutline;
  // Removes the selection frame and sets the two corners.
  void setSelection(int32_t startX, int32_t startY, int32_t endX, int32_t endY);

  // The recipe text of the last run drawn into the picture (empty when none
  // was); a PNG save keeps it in the file.
  std::string recipe;

  // State of the current tool or selection; above 0 while a frame is shown.
  int16_t toolPhase = 0;
  // 1 while a mouse action that started on the picture is in progress.
  int16_t tracking = 0;
  // Removes the selection frame (the selection itself stays).
  void hideSelectionFrame();

  // Undo: ten snapshots of the persistent raster; the oldest is dropped when
  // full or when the snapshots together pass the memory budget.
  void takeUndoSnapshot();
  void setUndoBudget(size_t bytes) { undoBudgetBytes_ = bytes; }
  // Restores the newest snapshot into the picture (at its size) and writes
  // that size into the settings' imagewidth/imageheight and the pattern area.
  void undo(GenSet& settings);
  int32_t undoTop() const { return undoTop_; }
  // Set by every snapshot (taken before each change); a successful save
  // clears it, so only changes made after the save count as unsaved.
  bool isDirty() const { return dirty_; }
  void markDirty() { dirty_ = true; }
  void markSaved() { dirty_ = false; }

  // New picture size; the selection becomes the whole picture and the settings'
  // pattern area follows. Nothing happens when the size is unchanged.
  void resizePicture(int32_t width, int32_t height, GenSet& settings);
  // The whole picture becomes the selection; the settings' pattern area follows.
  void selectAll(GenSet& settings);

  // The area an image operation works on, clipped to the image buffer.
  struct ProcessingArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ProcessingArea&) const = default;
  };
  // Before every image operation: an undo snapshot, the picture committed,
  // both pixel buffers filled from it; returns the selection's area.
  ProcessingArea prepareProcessing();
  PixelBuffer& imageBuffer() { return imageBuffer_; }
  PixelBuffer& workBuffer() { return workBuffer_; }

 private:
  void dropOldestSnapshot();
  // The selection and the settings' pattern area become the whole picture.
  void selectWholePicture(GenSet& settings);

  Picture picture_;
  PixelBuffer imageBuffer_;
  PixelBuffer workBuffer_;
  std::string filename_;
  std::string fileTitle_;
  std::array<std::optional<RasterImage>, kUndoSlots> undoSlots_;
  int32_t undoTop_ = -1;
  size_t undoBudgetBytes_ = kDefaultUndoBudgetBytes;
  bool dirty_ = false;
};

}  // namespace zefrin
