#include "generator/cell_generation.h"

#include "platform/numbers.h"

namespace zefrin {

namespace {

// Puts back what generating in cells changes, on every way out.
class CellRunGuard {
 public:
  CellRunGuard(GenerationSettings& settings, ImageDocument& document)
      : settings_(settings),
        document_(document),
        clearup_(settings.clearBeforeRun),
        turn_(settings.turn),
        segmentPause_(settings.segmentPauseSeconds),
        linePause_(settings.linePauseSeconds),
        startX_(document.selectionStartX),
        startY_(document.selectionStartY),
        endX_(document.selectionEndX),
        endY_(document.selectionEndY) {}
  ~CellRunGuard() {
    settings_.clearBeforeRun = clearup_;
    settings_.turn = turn_;
    // The cells run without pauses; the user's pauses are theirs to keep.
    settings_.segmentPauseSeconds = segmentPause_;
    settings_.linePauseSeconds = linePause_;
    document_.setSelection(startX_, startY_, endX_, endY_);
  }
  CellRunGuard(const CellRunGuard&) = delete;
  CellRunGuard& operator=(const CellRunGuard&) = delete;

 private:
  GenerationSettings& settings_;
  ImageDocument& document_;
  int32_t clearup_;
  int32_t turn_;
  float segmentPause_;
  float linePause_;
  int32_t startX_, startY_, endX_, endY_;
};

}  // namespace

CellGenerationResult generateInCells(RunLoop& runLoop, GenerationSettings& settings, ImageDocument& document, MatrixSize matrix,
                                     TileMirroring mirroring) {
  if (runLoop.running()) return CellGenerationResult::Busy;
  settings.stopRequested = 0;
  document.beginUndoStep();
  document.hideSelectionFrame();
  document.picture().emptyBase();
  document.picture().clearDrawings();

  CellRunGuard guard(settings, document);
  settings.clearBeforeRun = 0;
  const int32_t left = document.selectionLeft();
  const int32_t top = document.selectionTop();
  const int32_t cellWidth = roundHalfEven(static_cast<double>(document.selectionWidth()) / matrix.columns);
  const int32_t cellHeight = roundHalfEven(static_cast<double>(document.selectionHeight()) / matrix.rows);
  if (cellWidth < 1 || cellHeight < 1) return CellGenerationResult::CellTooSmall;

  for (int32_t row = 0; row < matrix.rows; ++row) {
    for (int32_t column = 0; column < matrix.columns; ++column) {
      const int32_t x = left + cellWidth * column;
      const int32_t y = top + cellHeight * row;
      document.setSelection(x, y, x + cellWidth, y + cellHeight);
      settings.turn = cellTurn(mirroring, row, column, matrix.columns, matrix.rows);
      settings.segmentPauseSeconds = 0;
      settings.linePauseSeconds = 0;
      const uint64_t breaksBefore = runLoop.breakCount();
      runLoop.run(document, "");
      if (runLoop.breakCount() != breaksBefore) return CellGenerationResult::Broken;
    }
  }
  return CellGenerationResult::Done;
}

}  // namespace zefrin
