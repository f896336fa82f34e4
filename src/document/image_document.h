// The document behind an image window: its picture, name, selection, undo
// history and whether it has unsaved changes. Everything here runs without a display; the Qt window
// is a view of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/generation_settings.h"
#include "document/undo_history.h"
#include "imaging/pixel_buffer.h"
#include "raster/picture.h"

namespace zefrin {

// Whether a document keeps an undo history: programs that never undo (the
// command-line tools) save the memory of its copy of the picture.
enum class UndoKeeping { Keep, None };

class ImageDocument {
 public:
  ImageDocument(int32_t width, int32_t height, Colour background, UndoKeeping undo = UndoKeeping::Keep);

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

  // Unfinished work of a tool shown on the picture: a selection frame, a
  // line's preview, an open polyline or Bezier curve. Each tool keeps its
  // own phase (ToolPhase); the document holds the ticket of the work shown,
  // so whatever drops it ends it for the tool as well.
  bool toolWorkShown() const { return toolWork_ != 0; }
  bool showsToolWork(uint64_t ticket) const { return ticket != 0 && ticket == toolWork_; }
  // Ends any other work shown (without repainting) and returns the new ticket.
  uint64_t startToolWork() { return toolWork_ = ++lastToolWork_; }
  void endToolWork() { toolWork_ = 0; }
  // A mouse action that started on the picture is in progress.
  bool pressFollowed = false;
  // Removes the selection frame, or any tool work shown, with its drawing on
  // the screen copy (the selection itself stays).
  void hideSelectionFrame();

  // Undo and redo: every user action starts with beginUndoStep(), which
  // closes what changed since the previous one into one step of the
  // history (only the changed pixels are kept; see UndoHistory).
  void beginUndoStep();
  // Takes back the newest step, or replays the newest one undone. The
  // picture takes the step's size, which goes into the settings'
  // imageWidth/imageHeight and the pattern area. False when there is none.
  bool undo(GenerationSettings& settings);
  bool redo(GenerationSettings& settings);
  // An action that could not finish (memory ran out in it): the picture goes
  // back to what it was at its beginUndoStep(), size and all, and the
  // operation buffers are let go; the history keeps its steps. The settings
  // learn the size as after an undo. Nothing is restored while the history
  // is suspended.
  void discardPendingChanges(GenerationSettings& settings);
  bool canUndo() const { return history_.canUndo(picture_); }
  bool canRedo() const { return history_.canRedo(); }
  // How many times Undo would take something back now (changes not yet
  // closed into a step count as one).
  size_t undoStepCount() const { return history_.undoCount() + (history_.hasPendingChanges(picture_) ? 1 : 0); }
  const UndoHistory& history() const { return history_; }
  // Memory the steps may hold; 0 keeps no history (a program that never undoes).
  void setUndoBudget(size_t bytes) { history_.setBudget(bytes, picture_); }

  // The picture was filled from a file: that is where its history starts,
  // and it counts as saved.
  void startHistoryHere();
  // Unsaved changes: any change to the picture's pixels or size since it
  // was opened or last saved (undoing back to that point counts as none),
  // or a new result that no file holds yet (markUnsaved).
  bool isDirty() const;
  void markUnsaved() { unsavedResult_ = true; }
  // After a successful save: the picture as it is now is what the file holds.
  void markSaved();
  // The picture shows something else for a while (the pixel zoom's
  // enlarged copy, which `showInstead` puts in): no steps are made or
  // undone, and a change to it counts as unsaved. Resuming, with the real
  // picture back, makes what changed meanwhile one step.
  void suspendHistory(const std::function<void()>& showInstead);
  void resumeHistory();
  bool historySuspended() const { return suspension_.has_value(); }
  // Counts every change of the picture (undo and redo too): autosave asks
  // whether anything happened since it last wrote the picture.
  uint64_t changeCount() const { return picture_.changeCount(); }

  // New picture size; the selection becomes the whole picture and the settings'
  // pattern area follows. Nothing happens when the size is unchanged.
  void resizePicture(int32_t width, int32_t height, GenerationSettings& settings);
  // The whole picture becomes the selection; the settings' pattern area follows.
  void selectAll(GenerationSettings& settings);

  // The area an image operation works on, clipped to the image buffer.
  struct ProcessingArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ProcessingArea&) const = default;
  };
  // Before every image operation: an undo snapshot, the picture committed,
  // the image buffer filled from it, and the work buffer too unless the
  // operation works in the image buffer alone (WorkBuffer::None: at A0 that
  // saves 400 MB and the time to fill it); returns the selection's area.
  enum class WorkBuffer { Filled, None };
  ProcessingArea prepareProcessing(WorkBuffer work = WorkBuffer::Filled);
  // After the operation: both buffers go (the next one fills them afresh),
  // so a picture between operations holds only its own pixels.
  void releaseProcessingBuffers() {
    imageBuffer_.release();
    workBuffer_.release();
  }
  PixelBuffer& imageBuffer() { return imageBuffer_; }
  PixelBuffer& workBuffer() { return workBuffer_; }

 private:
  // After undo or redo: the settings learn the picture's size, and a new
  // size selects the whole picture.
  void afterHistoryStep(int32_t oldWidth, int32_t oldHeight, GenerationSettings& settings);
  // The selection and the settings' pattern area become the whole picture.
  void selectWholePicture(GenerationSettings& settings);

  Picture picture_;
  uint64_t toolWork_ = 0;
  uint64_t lastToolWork_ = 0;
  PixelBuffer imageBuffer_;
  PixelBuffer workBuffer_;
  std::string filename_;
  std::string fileTitle_;
  UndoHistory history_;
  UndoHistory::State savedState_ = 0;
  bool unsavedResult_ = false;
  struct Suspension {
    bool dirty = false;           // isDirty() when it began
    uint64_t changeCount = 0;     // the picture's change count then
    bool savedMeanwhile = false;  // a save wrote the real picture meanwhile
  };
  std::optional<Suspension> suspension_;
};

}  // namespace zefrin
