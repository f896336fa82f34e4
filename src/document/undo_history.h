// The undo history of one picture. Every user action is one step, and a
// step keeps only what the action changed: the pixels of the 64 x 64 tiles
// it touched, each cut to the box of its changed pixels (a whole picture
// only when the action changed the picture's size). Undo and redo swap those
// pixels with the picture's, so the same memory serves both directions.
//
// The history keeps a copy of the picture as it was at the last step's end
// (the baseline). An action starts with checkpoint(): whatever changed since
// the previous checkpoint, by any means, becomes a step, found by comparing
// the picture with the baseline inside the area the picture says it wrote.
// Steps are kept within a memory budget, the oldest dropped first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "raster/picture.h"

namespace zefrin {

class UndoHistory {
 public:
  static constexpr size_t kDefaultBudgetBytes = size_t{512} << 20;
  static constexpr int32_t kTileSize = 64;

  // An identity of the picture's content as far as the history knows it:
  // two moments with the same state (and no pending changes) show the same
  // picture. Saving remembers it; undoing back to it makes the picture
  // unchanged again.
  using State = uint64_t;

  // Starts with the picture as it is: no steps, nothing pending.
  UndoHistory(Picture& picture, size_t budgetBytes);

  // The picture as it is now becomes the start (a file was opened into it):
  // every step is forgotten.
  void restart(Picture& picture);

  // Closes what changed since the last checkpoint into one step; true when
  // something had changed. A new step forgets the steps that were undone.
  bool checkpoint(Picture& picture);
  // Takes back the newest step (closing pending changes first) or replays
  // the newest undone one. False when there is none.
  bool undo(Picture& picture);
  bool redo(Picture& picture);
  // The picture goes back to what it was at the last checkpoint (an action
  // that could not finish); the steps stay as they are.
  void discardPendingChanges(Picture& picture);

  // The picture was replaced behind the history's back (and back again):
  // the next look for changes compares the whole picture.
  void compareWholePictureNext() { compareWhole_ = true; }

  // Whether the picture holds changes that no step records yet.
  bool hasPendingChanges(const Picture& picture) const;
  bool canUndo(const Picture& picture) const { return !done_.empty() || hasPendingChanges(picture); }
  bool canRedo() const { return !undone_.empty(); }
  size_t undoCount() const { return done_.size(); }
  size_t redoCount() const { return undone_.size(); }
  State state() const { return state_; }

  // The bytes the steps hold (not counting the baseline, one picture).
  size_t storedBytes() const { return storedBytes_; }
  size_t budget() const { return budgetBytes_; }
  // The oldest steps go once the steps hold more than this; the newest step
  // is kept whatever its size. A budget of 0 keeps no history at all (and no
  // baseline): for programs that never undo.
  void setBudget(size_t bytes, Picture& picture);

 private:
  // One changed piece: its place in the picture and where its pixels lie.
  struct Patch {
    RectI area;
    size_t offset = 0;
  };
  struct Step {
    std::vector<Patch> patches;
    std::vector<Pixel> pixels;                // the other side's pixels of every patch
    std::optional<RasterImage> wholePicture;  // the other side's picture, when the size changed
    State before = 0;
    State after = 0;
    size_t bytes() const;
  };

  // Swaps the step's pixels with the picture's; the baseline follows. When
  // memory runs out nothing has changed.
  void exchange(Step& step, Picture& picture);
  // exchange() keeping storedBytes_ true; the step then holds the other side.
  void exchangeKeepingCount(Step& step, Picture& picture);
  // The step that takes the picture back to the baseline (the baseline's
  // pixels where they differ from now's inside `changed`); nothing when
  // nothing differs. The baseline is left as it is.
  std::optional<Step> stepFrom(const RasterImage& now, const RectI& changed) const;
  void forgetUndone();
  void keepWithinBudget();

  std::optional<RasterImage> baseline_;
  std::deque<Step> done_;
  std::vector<Step> undone_;
  State state_ = 0;
  State lastState_ = 0;
  size_t storedBytes_ = 0;
  size_t budgetBytes_ = kDefaultBudgetBytes;
  bool compareWhole_ = false;
  // The picture's change count when pending changes were last looked for, and the answer.
  mutable std::optional<std::pair<uint64_t, bool>> pendingCheckedAt_;
};

}  // namespace zefrin
