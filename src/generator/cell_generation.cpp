/*
 * Fills each cell of a rows-by-columns matrix over the selection with its own run of the run loop.
 * The caller's settings are copied once, the copy's clear flag is switched off, and only the
 * copy's turn changes from cell to cell. CellRunGuard saves the pause setting and the selection
 * before the cells move them, and its destructor puts both back on every return.
 */
#include "generator/cell_generation.h"

#include "platform/numbers.h"

namespace zefrin {

namespace {

// Puts back what generating in cells changes, on every way out: the
// document's selection and whether the run loop waits for pauses.
class CellRunGuard {
 public:
  // Takes the snapshot when it is built, so it must be built before the selection or the pause
  // setting changes.
  CellRunGuard(RunLoop& runLoop, ImageDocument& document)
      : runLoop_(runLoop),
        document_(document),
        pausesWaitedFor_(runLoop.pausesWaitedFor()),
        startX_(document.selectionStartX),
        startY_(document.selectionStartY),
        endX_(document.selectionEndX),
        endY_(document.selectionEndY) {}
  ~CellRunGuard() {
    runLoop_.setPausesWaitedFor(pausesWaitedFor_);
    document_.setSelection(startX_, startY_, endX_, endY_);
  }
  CellRunGuard(const CellRunGuard&) = delete;
  CellRunGuard& operator=(const CellRunGuard&) = delete;

 private:
  RunLoop& runLoop_;
  ImageDocument& document_;
  bool pausesWaitedFor_;
  int32_t startX_, startY_, endX_, endY_;
};

}  // namespace

CellGenerationResult generateInCells(RunLoop& runLoop, const GenerationSettings& settings, ImageDocument& document,
                                     MatrixSize matrix, TileMirroring mirroring) {
  // Returns before anything is touched: no undo step is taken and the picture is not cleared.
  if (runLoop.running()) return CellGenerationResult::Busy;
  runLoop.clearStopRequest();
  document.beginUndoStep();
  document.hideSelectionFrame();
  document.picture().emptyBase();
  document.picture().clearDrawings();

  // Built after the undo step and the clearing, so a CellTooSmall return still leaves the picture
  // cleared while the selection and pause setting are restored.
  CellRunGuard guard(runLoop, document);
  // The cells run without pauses, each into a picture that is not cleared.
  runLoop.setPausesWaitedFor(false);
  GenerationSettings cell = settings;
  cell.clearBeforeRun = 0;
  const int32_t left = document.selectionLeft();
  const int32_t top = document.selectionTop();
  // For example, a selection 100 wide over 3 columns gives 33.33, rounded to 33: cells start at
  // left, left+33 and left+66, and the last one ends at left+99. A width of 1 over 3 columns
  // rounds to 0 and stops at the check below.
  const int32_t cellWidth = roundHalfEven(static_cast<double>(document.selectionWidth()) / matrix.columns);
  const int32_t cellHeight = roundHalfEven(static_cast<double>(document.selectionHeight()) / matrix.rows);
  if (cellWidth < 1 || cellHeight < 1) return CellGenerationResult::CellTooSmall;

  for (int32_t row = 0; row < matrix.rows; ++row) {
    for (int32_t column = 0; column < matrix.columns; ++column) {
      const int32_t x = left + cellWidth * column;
      const int32_t y = top + cellHeight * row;
      document.setSelection(x, y, x + cellWidth, y + cellHeight);
      cell.turn = cellTurn(mirroring, row, column, matrix.columns, matrix.rows);
      // A change in the break count across one run is how a Break in that cell is seen; the
      // remaining cells are never started.
      const uint64_t breaksBefore = runLoop.breakCount();
      runLoop.run(document, "", &cell);
      if (runLoop.breakCount() != breaksBefore) return CellGenerationResult::Broken;
    }
  }
  return CellGenerationResult::Done;
}

}  // namespace zefrin
