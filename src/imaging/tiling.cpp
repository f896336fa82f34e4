/*
 * Repeats a source picture across a destination as a matrix of cells, optionally mirroring every
 * second cell of a row and/or every second row of cells, and works out the sizes "Duplicate" uses.
 * tileMirrored walks the rows of cells top down. Each source line is composed once through
 * composeLine, and every later destination line showing the same source line copies that first
 * line, so composing costs grow with the source height only. Both buffers store lines bottom up.
 * tileLayout, cellsToCover and matrixSize are pure size calculations that give nullopt when a
 * count or cell would be under one.
 */
#include "imaging/tiling.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/throttled_progress.h"
#include "platform/numbers.h"

namespace zefrin {

std::optional<TileMirroring> tileMirroringFrom(int32_t configuration) {
  // The accepted range matches the enum's values 1..4, so the cast maps each number straight to
  // its arrangement.
  if (configuration < 1 || configuration > 4) return std::nullopt;
  return static_cast<TileMirroring>(configuration);
}

namespace {

bool mirrorsColumns(TileMirroring m) { return m == TileMirroring::Columns || m == TileMirroring::Both; }
bool mirrorsRows(TileMirroring m) { return m == TileMirroring::Rows || m == TileMirroring::Both; }

// One destination line made of the cells of one source line: whole cells are
// copied, every second one reversed when columns mirror.
void composeLine(const uint8_t* sourceLine, int32_t sourceWidth, uint8_t* destinationLine, int32_t destinationWidth,
                 bool mirrorColumns) {
  // Example: sourceWidth 100 and destinationWidth 250 give cells at 0, 100 and 200 with spans 100,
  // 100 and 50, the last one cut at the edge.
  for (int32_t cellLeft = 0, cell = 0; cellLeft < destinationWidth; cellLeft += sourceWidth, ++cell) {
    const int32_t span = std::min(sourceWidth, destinationWidth - cellLeft);
    uint8_t* out = destinationLine + 3 * static_cast<size_t>(cellLeft);
    if (!mirrorColumns || cell % 2 == 0) {
      // Three bytes a pixel; a cut cell takes the first span columns of the source line.
      std::memcpy(out, sourceLine, 3 * static_cast<size_t>(span));
      continue;
    }
    // Mirrored: the cell's column c shows source column sourceWidth - 1 - c.
    for (int32_t c = 0; c < span; ++c) {
      // A cut mirrored cell shows the source's right end: span 50 of width 100 reads source
      // columns 99 down to 50.
      const uint8_t* in = sourceLine + 3 * static_cast<size_t>(sourceWidth - 1 - c);
      out[3 * c] = in[0];
      out[3 * c + 1] = in[1];
      out[3 * c + 2] = in[2];
    }
  }
}

}  // namespace

void tileMirrored(const PixelBuffer& source, PixelBuffer& destination, TileMirroring mirroring,
                  ProgressListener& progress, Clock& clock) {
  if (!source.hasRaster() || !destination.hasRaster()) return;
  const int32_t sourceWidth = source.width();
  const int32_t sourceHeight = source.height();
  const int32_t width = destination.width();
  const int32_t height = destination.height();
  const size_t lineBytes = 3 * static_cast<size_t>(width);
  // The maximum is the index of the last destination line.
  ThrottledProgress report(progress, clock, height - 1);

  // Each source line (picture order, top down) is composed into a
  // destination line once; every later line showing it copies that line.
  std::vector<int32_t> composedAt(static_cast<size_t>(sourceHeight), -1);
  // Lines are stored bottom up, so picture line y sits at buffer row height - 1 - y.
  auto bufferLine = [&](int32_t y) {
    return destination.bits() + static_cast<size_t>(height - 1 - y) * destination.rowStride();
  };
  for (int32_t cellTop = 0, cellRow = 0; cellTop < height; cellTop += sourceHeight, ++cellRow) {
    const bool flipped = mirrorsRows(mirroring) && cellRow % 2 == 1;
    const int32_t span = std::min(sourceHeight, height - cellTop);
    for (int32_t line = 0; line < span; ++line) {
      const int32_t sourceY = flipped ? sourceHeight - 1 - line : line;
      const int32_t y = cellTop + line;
      int32_t& earlier = composedAt[static_cast<size_t>(sourceY)];
      if (earlier >= 0) {
        // A composed line depends only on its source line and the column mirroring, and `earlier`
        // is always below y, so that line is already complete.
        std::memcpy(bufferLine(y), bufferLine(earlier), lineBytes);
      } else {
        const uint8_t* sourceLine =
            source.bits() + static_cast<size_t>(sourceHeight - 1 - sourceY) * source.rowStride();
        composeLine(sourceLine, sourceWidth, bufferLine(y), width, mirrorsColumns(mirroring));
        earlier = y;
      }
    }
    // Reports the last line done, e.g. 99, 199, 249 for height 250 and sourceHeight 100.
    report.advance(cellTop + span - 1);
  }
  report.finish();
}

int32_t cellTurn(TileMirroring mirroring, int32_t row, int32_t column, int32_t columns, int32_t rows) {
  // A single cell has no neighbours to mirror, so it takes the configuration number itself.
  if (columns == 1 && rows == 1) return static_cast<int32_t>(mirroring);
  const bool oddColumn = mirrorsColumns(mirroring) && column % 2 == 1;
  const bool oddRow = mirrorsRows(mirroring) && row % 2 == 1;
  // Turn 1 is plain, 2 an odd column, 3 an odd row, 4 both; Both at row 1, column 1 gives 4,
  // Columns there gives 2.
  return 1 + (oddColumn ? 1 : 0) + (oddRow ? 2 : 0);
}

std::optional<TileLayout> tileLayout(DuplicateTarget target, int32_t columns, int32_t rows, int32_t textureWidth,
                                     int32_t textureHeight, int32_t fixedWidth, int32_t fixedHeight) {
  if (columns < 1 || rows < 1) return std::nullopt;
  TileLayout layout;
  switch (target) {
    case DuplicateTarget::NewImageFixedSize:
      layout.width = std::min(fixedWidth, kDuplicateMaxWidth);
      layout.height = std::min(fixedHeight, kDuplicateMaxHeight);
      // Example: 600 wide in 7 columns gives 85.71, rounded to 86, so the cells need not fill the
      // width exactly.
      layout.cellWidth = roundHalfEven(static_cast<double>(layout.width) / columns);
      layout.cellHeight = roundHalfEven(static_cast<double>(layout.height) / rows);
      break;
    case DuplicateTarget::NewImageFreeSize:
      layout.cellWidth = textureWidth;
      layout.cellHeight = textureHeight;
      // Compared in 64 bits: a large matrix of a large texture must not wrap.
      if (int64_t{columns} * textureWidth > kDuplicateMaxWidth) {
        layout.cellWidth = roundHalfEven(static_cast<double>(kDuplicateMaxWidth) / columns);
      }
      if (int64_t{rows} * textureHeight > kDuplicateMaxHeight) {
        layout.cellHeight = roundHalfEven(static_cast<double>(kDuplicateMaxHeight) / rows);
      }
      // Checked before the multiplication: 2000 columns give 600 / 2000 = 0.3, rounded to 0.
      if (layout.cellWidth < 1 || layout.cellHeight < 1) return std::nullopt;
      layout.width = columns * layout.cellWidth;
      layout.height = rows * layout.cellHeight;
      break;
    case DuplicateTarget::FillSelection:
      layout.width = textureWidth;
      layout.height = textureHeight;
      // The texture's own size is divided into the matrix, since the result is stretched into the
      // selection.
      layout.cellWidth = roundHalfEven(static_cast<double>(textureWidth) / columns);
      layout.cellHeight = roundHalfEven(static_cast<double>(textureHeight) / rows);
      break;
  }
  // Also catches a zero fixed size or an empty texture in the other two targets.
  if (layout.cellWidth < 1 || layout.cellHeight < 1 || layout.width < 1 || layout.height < 1) return std::nullopt;
  return layout;
}

std::optional<int32_t> cellsToCover(int32_t selectionSize, int32_t textureSize) {
  if (selectionSize < 1 || textureSize < 1) return std::nullopt;
  // Rounds up: 250 over 100 gives 3, 200 over 100 gives 2.
  return selectionSize / textureSize + (selectionSize % textureSize != 0 ? 1 : 0);
}

std::optional<MatrixSize> matrixSize(double columns, double rows) {
  // Example: 0.4 rounds to 0 and is refused.
  const MatrixSize size{roundHalfEven(columns), roundHalfEven(rows)};
  if (size.columns < 1 || size.rows < 1) return std::nullopt;
  return size;
}

}  // namespace zefrin
