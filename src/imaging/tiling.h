// Repeating a picture as a matrix of cells ("Duplicate"): cells are laid
// from the top-left corner, the last column and row of cells cut at the
// destination's edges, and every second cell of a row and/or every second
// row of cells optionally mirrored.
#pragma once

#include <cstdint>
#include <optional>

#include "imaging/pixel_buffer.h"
#include "platform/seams/clock.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

// The four arrangements, by the number the user picks them with.
enum class TileMirroring : int32_t {
  None = 1,     // every cell as is
  Columns = 2,  // every second cell of a row mirrored left to right
  Rows = 3,     // every second row of cells mirrored top to bottom
  Both = 4,
};

// A configuration number 1..4 as an arrangement; nullopt for anything else.
std::optional<TileMirroring> tileMirroringFrom(int32_t configuration);

// Fills the whole of destination with copies of source, each destination
// pixel written once. Progress: start(destination height - 1), after each
// row of cells the index of the last line done (at most about every 30 ms,
// and always the last), then complete with the milliseconds taken. Does
// nothing when either buffer is empty.
void tileMirrored(const PixelBuffer& source, PixelBuffer& destination, TileMirroring mirroring,
                  ProgressListener& progress, Clock& clock);

// The turn (1..4) a generated pattern gets in cell (row, column) of the
// matrix, counted from 0 at the top-left cell, so the cells mirror each other
// as the arrangement says. A 1 x 1 matrix takes the configuration number itself.
int32_t cellTurn(TileMirroring mirroring, int32_t row, int32_t column, int32_t columns, int32_t rows);

// Where "Duplicate" puts its cells.
enum class DuplicateTarget {
  NewImageFixedSize,  // a new picture of the size boxes' size (at most 600 x 400)
  NewImageFreeSize,   // cells of the texture's size, the picture at most 600 x 400
  FillSelection,      // the texture's size, stretched into the selection afterwards
};

// The picture to tile into and the size of one cell.
struct TileLayout {
  int32_t width = 0;
  int32_t height = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  bool operator==(const TileLayout&) const = default;
};

// Largest new picture "Duplicate" makes.
inline constexpr int32_t kDuplicateMaxWidth = 600;
inline constexpr int32_t kDuplicateMaxHeight = 400;

// The layout for a matrix of columns x rows (both at least 1); nullopt when a
// cell would be smaller than a pixel. The fixed size is only read for
// NewImageFixedSize.
std::optional<TileLayout> tileLayout(DuplicateTarget target, int32_t columns, int32_t rows, int32_t textureWidth,
                                     int32_t textureHeight, int32_t fixedWidth = 0, int32_t fixedHeight = 0);

// "Default": how many cells of the texture's size cover the selection, a cut
// cell counted whole. nullopt for empty sizes.
std::optional<int32_t> cellsToCover(int32_t selectionSize, int32_t textureSize);

// The numbers typed into the "Columns" and "Rows" boxes as a matrix: each
// rounded (halves to even) and at least 1, otherwise nullopt (a text that is
// no number reads as 0; 0 columns would divide the picture by zero).
struct MatrixSize {
  int32_t columns = 0;
  int32_t rows = 0;
};
std::optional<MatrixSize> matrixSize(double columns, double rows);

inline constexpr const char* kMatrixSizeMessage = "\"Columns\" and \"Rows\" must be whole numbers of 1 or more.";
inline constexpr const char* kCellTooSmallMessage =
    "The cells of this matrix would be smaller than one pixel. Please choose fewer columns or rows.";

}  // namespace zefrin
