#include "generator/cell_generation.h"

#include "platform/numbers.h"

namespace zefrin {

namespace {

// Puts back what generating in cells changes, on every way out.
class CellRunGuard {
 public:
  CellRunGuard(GenSet& settings, ImageDocument& document)
      : settings_(settings),
        document_(document),
        clearup_(settings.clearup),
        turn_(settings.povorxy),
        segmentPause_(settings.segpause),
        linePause_(settings.linepause),
        startX_(document.selectionStartX),
        startY_(document.selectionStartY),
        endX_(document.selectionEndX),
        endY_(document.selectionEndY) {}
  ~CellRunGuard() {
    settings_.clearup = clearup_;
    settings_.povorxy = turn_;
    // The cells run without pauses; the user's pauses are theirs to keep.
    settings_.segpause = segmentPause_;
    settings_.linepause = linePause_;
    document_.setSelection(startX_, startY_, endX_, endY_);
  }
  CellRunGuard(const CellRunGuard&) = delete;
  CellRunGuard& operator=(const CellRunGuard&) = delete;

 private:
  GenSet& settings_;
  ImageDocument& document_;
  int32_t clearup_;
  int32_t turn_;
  float segmentPause_;
  float linePause_;
  int32_t startX_, startY_, endX_, endY_;
};

}  // namespace

CellGenerationResult generateInCells(RunLoop& runLoop, GenSet& settings, ImageDocument& document, MatrixSize matrix,
                                     TileMirroring mirroring) {
  if (runLoop.running()) return CellGenerationResult::Busy;
  settings.breakrun = 0;
  document.beginUndoStep();
  document.hideSelectionFrame();
  document.picture().emptyBase();
  document.picture().clearDrawings();

  CellRunGuard guard(settings, document);
  settings.clearup = 0;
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
      settings.povorxy = cellTurn(mirroring, row, column, matrix.columns, matrix.rows);
      settings.segpause = 0;
      settings.linepause = 0;
      const uint64_t breaksBefore = runLoop.breakCount();
      runLoop.run(document, "");
      if (runLoop.breakCount() != breaksBefore) return CellGenerationResult::Broken;
    }
  }
  return CellGenerationResult::Done;
}

}  // namespace zefrin
