// "Duplicate" with "Generate": a fresh line pattern in every cell of a
// matrix laid over the selection, each cell turned so the cells mirror each
// other as the chosen arrangement says. Every cell is one run of the run
// loop; Break ends the current cell's run and leaves the cells still to come
// empty.
#pragma once

#include <cstdint>

#include "document/image_document.h"
#include "generator/run_loop.h"
#include "imaging/tiling.h"

namespace zefrin {

enum class CellGenerationResult {
  Done,          // every cell was generated
  Broken,        // Break stopped it between cells
  CellTooSmall,  // a cell would be smaller than a pixel: nothing generated
  Busy,          // another run is in progress: nothing changed
};

// Takes an undo snapshot and clears the picture first (also when the cells
// turn out too small). Each cell runs a copy of the settings with its own
// turn, without pauses; the settings are never changed, and the document's
// selection is put back afterwards, whatever happened.
CellGenerationResult generateInCells(RunLoop& runLoop, const GenerationSettings& settings, ImageDocument& document,
                                     MatrixSize matrix, TileMirroring mirroring);

}  // namespace zefrin
