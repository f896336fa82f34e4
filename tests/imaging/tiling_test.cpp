#include "imaging/tiling.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "support/fake_clock.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

// Pixel (x, y) of a buffer, top-down, as 0xRRGGBB.
uint32_t pixelAt(const PixelBuffer& b, int32_t x, int32_t y) {
  const uint8_t* p = b.bits() + static_cast<size_t>(b.height() - 1 - y) * b.rowStride() + 3 * x;
  return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// A source whose every pixel is distinct: red = x, green = y.
PixelBuffer numbered(int32_t width, int32_t height) {
  PixelBuffer b;
  EXPECT_TRUE(b.create(width, height));
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = b.bits() + static_cast<size_t>(height - 1 - y) * b.rowStride() + 3 * x;
      p[2] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[0] = 7;
    }
  return b;
}

// Which source pixel a destination pixel shows, worked out cell by cell.
uint32_t expectedPixel(const PixelBuffer& source, int32_t config, int32_t x, int32_t y) {
  const int32_t w = source.width(), h = source.height();
  int32_t sx = x % w, sy = y % h;
  if ((config == 2 || config == 4) && (x / w) % 2 == 1) sx = w - 1 - sx;
  if ((config == 3 || config == 4) && (y / h) % 2 == 1) sy = h - 1 - sy;
  return pixelAt(source, sx, sy);
}

// All four arrangements over whole matrices, cut cells, one-pixel sources and
// destinations smaller than the source.
TEST(Tiling, EveryPixelShowsItsCellsMirroredSourcePixel) {
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  for (int32_t config = 1; config <= 4; ++config)
    for (int32_t sw : {1, 3, 5})
      for (int32_t sh : {1, 2, 4})
        for (int32_t dw : {2, 6, 11})
          for (int32_t dh : {3, 8, 9}) {
            const PixelBuffer source = numbered(sw, sh);
            PixelBuffer destination;
            ASSERT_TRUE(destination.create(dw, dh));
            tileMirrored(source, destination, *tileMirroringFrom(config), progress, clock);
            for (int32_t y = 0; y < dh; ++y)
              for (int32_t x = 0; x < dw; ++x)
                ASSERT_EQ(pixelAt(destination, x, y), expectedPixel(source, config, x, y))
                    << "config " << config << ", " << sw << "x" << sh << " into " << dw << "x" << dh << " at " << x
                    << "," << y;
          }
}

TEST(Tiling, BothMirroringsMeetAroundTheCentreOfATwoByTwoMatrix) {
  const PixelBuffer source = numbered(4, 3);
  PixelBuffer destination;
  ASSERT_TRUE(destination.create(8, 6));
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  tileMirrored(source, destination, TileMirroring::Both, progress, clock);
  // The corners of the picture are all the source's top-left pixel.
  for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {0, 5}, {7, 5}}) EXPECT_EQ(pixelAt(destination, x, y), 0x000007u);
  // Across the centre lines each pixel faces its mirror image.
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(destination, x, y), pixelAt(destination, 7 - x, y));
}

TEST(Tiling, AThirdRowCutShortShowsTheSourcesTopLinesUnmirrored) {
  const PixelBuffer source = numbered(5, 20);
  PixelBuffer destination;
  ASSERT_TRUE(destination.create(10, 50));
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  tileMirrored(source, destination, TileMirroring::Both, progress, clock);
  for (int32_t line = 0; line < 10; ++line) EXPECT_EQ(pixelAt(destination, 0, 40 + line), pixelAt(source, 0, line));
  // Progress: the last line index, one report per row of cells at most, then the time.
  ASSERT_GE(progress.events.size(), 3u);
  EXPECT_EQ(progress.events.front().kind, testing::RecordingProgress::Event::Kind::Init);
  EXPECT_EQ(progress.events.front().value, 49);
  EXPECT_EQ(progress.events[progress.events.size() - 2].value, 49);
  EXPECT_EQ(progress.events.back().kind, testing::RecordingProgress::Event::Kind::Complete);
}

TEST(Tiling, ConfigurationNumbersOutsideOneToFourAreRefused) {
  EXPECT_FALSE(tileMirroringFrom(0));
  EXPECT_FALSE(tileMirroringFrom(5));
  EXPECT_EQ(tileMirroringFrom(3), TileMirroring::Rows);
}

TEST(Tiling, CellTurnsFollowTheArrangement) {
  // {configuration, row, column, expected turn} in a 2 x 2 matrix.
  const int32_t cases[][4] = {{1, 1, 1, 1}, {2, 0, 1, 2}, {2, 1, 0, 1}, {3, 1, 0, 3}, {3, 0, 1, 1},
                              {4, 0, 0, 1}, {4, 0, 1, 2}, {4, 1, 0, 3}, {4, 1, 1, 4}, {4, 2, 3, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(cellTurn(static_cast<TileMirroring>(c[0]), c[1], c[2], 4, 4), c[3])
        << "config " << c[0] << " cell " << c[1] << "," << c[2];
  }
  // A single cell takes the configuration number itself.
  EXPECT_EQ(cellTurn(TileMirroring::Rows, 0, 0, 1, 1), 3);
}

TEST(Tiling, LayoutsOfTheThreeTargets) {
  using T = DuplicateTarget;
  struct Case {
    T target;
    int32_t columns, rows, textureWidth, textureHeight, fixedWidth, fixedHeight;
    std::optional<TileLayout> expected;
  };
  const Case cases[] = {
      {T::NewImageFixedSize, 2, 2, 50, 50, 468, 60, TileLayout{468, 60, 234, 30}},
      {T::NewImageFixedSize, 3, 3, 50, 50, 5000, 5000, TileLayout{600, 400, 200, 133}},
      {T::NewImageFixedSize, 2, 2, 50, 50, 0, 60, std::nullopt},
      {T::NewImageFreeSize, 2, 2, 400, 300, 0, 0, TileLayout{600, 400, 300, 200}},
      {T::NewImageFreeSize, 3, 2, 100, 50, 0, 0, TileLayout{300, 100, 100, 50}},
      {T::NewImageFreeSize, 1300, 1, 10, 10, 0, 0, std::nullopt},  // 600 / 1300 rounds to 0
      {T::NewImageFreeSize, 100000, 100000, 100000, 100000, 0, 0, std::nullopt},
      {T::FillSelection, 3, 2, 90, 41, 0, 0, TileLayout{90, 41, 30, 20}},
      {T::FillSelection, 30, 1, 10, 10, 0, 0, std::nullopt},
      {T::FillSelection, 0, 1, 10, 10, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tileLayout(c.target, c.columns, c.rows, c.textureWidth, c.textureHeight, c.fixedWidth, c.fixedHeight),
              c.expected)
        << c.columns << " x " << c.rows;
  }
}

TEST(Tiling, DefaultMatrixCountsACutCellWhole) {
  EXPECT_EQ(cellsToCover(250, 100), 3);
  EXPECT_EQ(cellsToCover(200, 100), 2);
  EXPECT_EQ(cellsToCover(0, 100), std::nullopt);
  EXPECT_EQ(cellsToCover(100, 0), std::nullopt);
}

TEST(Tiling, MatrixBoxesNeedWholeNumbersOfOneOrMore) {
  EXPECT_FALSE(matrixSize(0, 2));  // also what a text without a number reads as
  EXPECT_FALSE(matrixSize(2, -3));
  EXPECT_FALSE(matrixSize(0.4, 2));
  const auto size = matrixSize(2.5, 3.5);  // halves to even
  ASSERT_TRUE(size);
  EXPECT_EQ(size->columns, 2);
  EXPECT_EQ(size->rows, 4);
}

}  // namespace
}  // namespace zefrin
