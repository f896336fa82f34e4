/*
 * Moves one byte per pixel between the pixel buffers and a column-major plane, where each column
 * runs from the rectangle's bottom line upward. On x86-64 builds with GCC or Clang, a CPU with
 * AVX2 takes a block path: 16 x 16 blocks are loaded, transposed in registers and stored, and the
 * strips left over at the right and top edges go through the byte-by-byte routines. Otherwise the
 * byte-by-byte routines do the whole rectangle. Writing back puts each plane byte into all three
 * channels of both buffers.
 */
#include "imaging/column_plane.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "imaging/buffer_access.h"
#include "imaging/streaming_copy.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The block code and the CPU check are only compiled where this holds; elsewhere only the
// byte-by-byte path exists.
#define ZEFRIN_PLANE_AVX2 1
#include <immintrin.h>
#else
#define ZEFRIN_PLANE_AVX2 0
#endif

namespace zefrin {

namespace {

// Plane index of picture column x, line y.
inline size_t placeOf(const ProcessingRect& rect, int32_t columnStride, int32_t x, int32_t y) {
  // For example, with rect left 10, bottom 99 and stride 128, the pixel at x 12, y 97 lands at 2 *
  // 128 + 2 = 258.
  return static_cast<size_t>(x - rect.left) * static_cast<size_t>(columnStride) + static_cast<size_t>(rect.bottom - y);
}

// Blocks of 16 x 16 pixels go through registers; what is left over at the
// right and top edges goes byte by byte. j counts lines from the bottom.
constexpr int32_t kBlock = 16;

void bluesOneByOne(const PixelBuffer& from, const ProcessingRect& rect, int32_t columnStride, uint8_t* plane,
                   int32_t firstJ, int32_t firstColumn) {
  const int32_t height = rect.bottom - rect.top + 1;
  for (int32_t j = 0; j < height; ++j) {
    const uint8_t* line = lineOf(from, rect.bottom - j);
    // Lines below firstJ only fill columns from firstColumn on, the strip the blocks missed; lines
    // at and above it are done whole. Passing 0, 0 covers the whole rectangle.
    const int32_t start = j >= firstJ ? rect.left : rect.left + firstColumn;
    for (int32_t x = start; x <= rect.right; ++x) plane[placeOf(rect, columnStride, x, rect.bottom - j)] = line[3 * x];
  }
}

void greysOneByOne(const uint8_t* plane, int32_t columnStride, const ProcessingRect& rect, PixelBuffer& first,
                   PixelBuffer& second, int32_t firstJ, int32_t firstColumn) {
  const int32_t height = rect.bottom - rect.top + 1;
  for (int32_t j = 0; j < height; ++j) {
    uint8_t* a = lineOf(first, rect.bottom - j);
    uint8_t* b = lineOf(second, rect.bottom - j);
    // Called after the block path with firstColumn equal to the width, so lines below firstJ are
    // skipped entirely, since the band loop already filled their leftover columns.
    const int32_t start = j >= firstJ ? rect.left : rect.left + firstColumn;
    for (int32_t x = start; x <= rect.right; ++x) {
      const uint8_t value = plane[placeOf(rect, columnStride, x, rect.bottom - j)];
      a[3 * x] = a[3 * x + 1] = a[3 * x + 2] = value;
      b[3 * x] = b[3 * x + 1] = b[3 * x + 2] = value;
    }
  }
}

#if ZEFRIN_PLANE_AVX2
// Sixteen rows of 16 bytes become sixteen columns: four rounds of
// interleaving rows i and i + 8.
__attribute__((target("avx2"))) inline void transpose16(__m128i rows[kBlock]) {
  // Each round moves every byte's row-and-column index one bit to the left. After four rounds the
  // row and column bits have traded places, so row c then holds byte c of each original row, in
  // order.
  for (int round = 0; round < 4; ++round) {
    __m128i mixed[kBlock];
    for (int i = 0; i < 8; ++i) {
      mixed[2 * i] = _mm_unpacklo_epi8(rows[i], rows[i + 8]);
      mixed[2 * i + 1] = _mm_unpackhi_epi8(rows[i], rows[i + 8]);
    }
    for (int i = 0; i < kBlock; ++i) rows[i] = mixed[i];
  }
}

__attribute__((target("avx2"))) void bluesByBlocks(const PixelBuffer& from, const ProcessingRect& rect,
                                                   int32_t columnStride, uint8_t* plane) {
  const int32_t width = rect.right - rect.left + 1, height = rect.bottom - rect.top + 1;
  const int32_t blockWidth = width / kBlock * kBlock, blockHeight = height / kBlock * kBlock;
  // Every third byte of 48, from each of the three 16-byte parts.
  const __m128i fromFirst = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i fromSecond = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
  const __m128i fromThird = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
  for (int32_t j0 = 0; j0 < blockHeight; j0 += kBlock) {
    const uint8_t* lines[kBlock];
    for (int32_t k = 0; k < kBlock; ++k)
      lines[k] = lineOf(from, rect.bottom - j0 - k) + 3 * static_cast<size_t>(rect.left);
    for (int32_t c0 = 0; c0 < blockWidth; c0 += kBlock) {
      __m128i rows[kBlock];
      for (int32_t k = 0; k < kBlock; ++k) {
        const auto* p = reinterpret_cast<const __m128i*>(lines[k] + 3 * static_cast<size_t>(c0));
        // Sixteen pixels are 48 bytes, read as three 16-byte loads. Each mask moves that part's
        // blue bytes into their own slots and zeroes the rest, so OR-ing the three gives the 16
        // blues in pixel order.
        rows[k] = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(_mm_loadu_si128(p), fromFirst),
                                            _mm_shuffle_epi8(_mm_loadu_si128(p + 1), fromSecond)),
                               _mm_shuffle_epi8(_mm_loadu_si128(p + 2), fromThird));
      }
      // rows[k] held line j0 + k; afterwards rows[c] holds column c0 + c for those 16 lines,
      // bottom first, which is the plane's layout.
      transpose16(rows);
      for (int32_t c = 0; c < kBlock; ++c)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + static_cast<size_t>(c0 + c) * columnStride + j0), rows[c]);
    }
  }
  // The right-hand strip of the block lines, and the lines above the last full block, go byte by
  // byte.
  bluesOneByOne(from, rect, columnStride, plane, blockHeight, blockWidth);
}

__attribute__((target("avx2"))) void greysByBlocks(const uint8_t* plane, int32_t columnStride,
                                                   const ProcessingRect& rect, PixelBuffer& first,
                                                   PixelBuffer& second) {
  const int32_t width = rect.right - rect.left + 1, height = rect.bottom - rect.top + 1;
  const int32_t blockWidth = width / kBlock * kBlock, blockHeight = height / kBlock * kBlock;
  const __m128i toFirst = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
  const __m128i toSecond = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10);
  const __m128i toThird = _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15);
  // A band of 16 lines is put together here and then streamed into both
  // buffers, so neither buffer's lines are fetched only to be overwritten.
  const size_t lineBytes = 3 * static_cast<size_t>(width);
  // Only the plane and the band are read here, so the outputs never need to be loaded.
  std::vector<uint8_t> band(kBlock * lineBytes);
  for (int32_t j0 = 0; j0 < blockHeight; j0 += kBlock) {
    for (int32_t c0 = 0; c0 < blockWidth; c0 += kBlock) {
      __m128i rows[kBlock];
      for (int32_t c = 0; c < kBlock; ++c)
        rows[c] =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + static_cast<size_t>(c0 + c) * columnStride + j0));
      // After the transpose, rows[k] holds line j0 + k's 16 values; the three shuffles repeat each
      // value three times across 48 bytes.
      transpose16(rows);
      for (int32_t k = 0; k < kBlock; ++k) {
        auto* out = reinterpret_cast<__m128i*>(band.data() + k * lineBytes + 3 * static_cast<size_t>(c0));
        _mm_storeu_si128(out, _mm_shuffle_epi8(rows[k], toFirst));
        _mm_storeu_si128(out + 1, _mm_shuffle_epi8(rows[k], toSecond));
        _mm_storeu_si128(out + 2, _mm_shuffle_epi8(rows[k], toThird));
      }
    }
    for (int32_t k = 0; k < kBlock; ++k) {
      uint8_t* staged = band.data() + k * lineBytes;
      // Columns past the last full block are filled into the band from the plane, so each band
      // line is complete before it is streamed.
      for (int32_t c = blockWidth; c < width; ++c)
        staged[3 * c] = staged[3 * c + 1] = staged[3 * c + 2] = plane[static_cast<size_t>(c) * columnStride + j0 + k];
      // Band line k is plane line j0 + k, which is the picture line counted up from the
      // rectangle's bottom.
      const int32_t y = rect.bottom - j0 - k;
      copyStreaming(lineOf(first, y) + 3 * static_cast<size_t>(rect.left), staged, lineBytes);
      copyStreaming(lineOf(second, y) + 3 * static_cast<size_t>(rect.left), staged, lineBytes);
    }
  }
  greysOneByOne(plane, columnStride, rect, first, second, blockHeight, width);
}

bool hasAvx2() {
  // The check runs once, on the first call; the static local's initialisation is thread-safe in
  // C++.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
#endif

}  // namespace

void bluesIntoColumns(const PixelBuffer& from, const ProcessingRect& rect, int32_t columnStride, uint8_t* plane) {
  // An empty rectangle writes nothing.
  if (rect.empty()) return;
#if ZEFRIN_PLANE_AVX2
  // The choice is made at run time, so one binary runs on CPUs with and without AVX2.
  if (hasAvx2()) {
    bluesByBlocks(from, rect, columnStride, plane);
    return;
  }
#endif
  bluesOneByOne(from, rect, columnStride, plane, 0, 0);
}

void columnsIntoBoth(const uint8_t* plane, int32_t columnStride, const ProcessingRect& rect, PixelBuffer& first,
                     PixelBuffer& second) {
  // An empty rectangle leaves both buffers untouched.
  if (rect.empty()) return;
#if ZEFRIN_PLANE_AVX2
  if (hasAvx2()) {
    greysByBlocks(plane, columnStride, rect, first, second);
    return;
  }
#endif
  greysOneByOne(plane, columnStride, rect, first, second, 0, 0);
}

}  // namespace zefrin
