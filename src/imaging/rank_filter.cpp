#include "imaging/rank_filter.h"

#include <algorithm>
#include <vector>

#include "imaging/buffer_access.h"
#include "imaging/line_prefetch.h"
#include "imaging/parallel_rows.h"
#include "imaging/streaming_copy.h"
#include "imaging/vector_clones.h"

namespace zefrin {

namespace {

// Each line is done in two passes over its bytes: the three lines combined
// column by column, then three neighbouring columns (3 bytes apart).
ZEFRIN_VECTOR_CLONES void columnMinimum(uint8_t* __restrict out, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                                        int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = std::min(std::min(a[i], b[i]), c[i]);
}
ZEFRIN_VECTOR_CLONES void columnMaximum(uint8_t* __restrict out, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                                        int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = std::max(std::max(a[i], b[i]), c[i]);
}
ZEFRIN_VECTOR_CLONES void columnSum(uint16_t* __restrict out, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                                    int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = static_cast<uint16_t>(a[i] + b[i] + c[i]);
}
// out[i] from column values at i - 3, i and i + 3.
ZEFRIN_VECTOR_CLONES void rowMinimum(uint8_t* __restrict out, const uint8_t* __restrict v, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = std::min(std::min(v[i], v[i + 3]), v[i + 6]);
}
ZEFRIN_VECTOR_CLONES void rowMaximum(uint8_t* __restrict out, const uint8_t* __restrict v, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = std::max(std::max(v[i], v[i + 3]), v[i + 6]);
}
// sum / 9 for sums up to 9 * 255: (sum * 7282) >> 16 is exact there, since
// 7282 / 2^16 exceeds 1/9 by less than 3.4e-6, which adds under 0.008 to a
// quotient whose fraction is at most 8/9. The sum fits 16 bits, so the
// product is the high half of a 16-bit multiplication.
ZEFRIN_VECTOR_CLONES void rowMean(uint8_t* __restrict out, const uint16_t* __restrict v, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const auto sum = static_cast<uint16_t>(v[i] + v[i + 3] + v[i + 6]);
    out[i] = static_cast<uint8_t>((uint32_t{sum} * 7282u) >> 16);
  }
}

// Output bytes worked out together: a whole number of pixels.
constexpr int32_t kPieceBytes = 3 * 512;

}  // namespace

void rankFilter(const PixelBuffer& source, PixelBuffer& destination, RankKind kind, const SelectionMask& mask,
                const ProcessingContext& context) {
  const ProcessingRect rect = clippedTo(source, mask.rect());
  const int64_t maximum = 3 * (int64_t{rect.right} - 1) - 3 * (int64_t{rect.left} + 1);
  ProgressMeter meter(context, static_cast<int32_t>(std::clamp<int64_t>(maximum, INT32_MIN, INT32_MAX)));
  const int32_t left = rect.left + 1, right = rect.right - 1;
  const int32_t top = rect.top + 1, bottom = rect.bottom - 1;
  if (left > right || top > bottom || source.width() != destination.width() ||
      source.height() != destination.height() || !destination.hasRaster()) {
    meter.finish();
    return;
  }
  // Column values span one pixel more on each side than the output.
  const int32_t outBytes = 3 * (right - left + 1);
  const int32_t spanBytes = outBytes + 6;
  const size_t spanStart = 3 * static_cast<size_t>(left - 1);

  forEachBlock(top, bottom + 1, 4 * int64_t{spanBytes}, context, meter, [&](int32_t first, int32_t last) {
    std::vector<uint8_t> columns(static_cast<size_t>(kPieceBytes + 6));
    std::vector<uint16_t> sums(kind == RankKind::Mean ? static_cast<size_t>(kPieceBytes + 6) : 0);
    std::vector<uint8_t> results(static_cast<size_t>(outBytes));
    for (int32_t y = first; y < last; ++y) {
      const auto runs = mask.runs(y);
      if (runs.empty()) continue;
      const uint8_t* above = lineOf(source, y - 1) + spanStart;
      const uint8_t* here = lineOf(source, y) + spanStart;
      const uint8_t* below = lineOf(source, y + 1) + spanStart;
      const uint8_t* after = y + 2 <= bottom + 1 ? lineOf(source, y + 2) + spanStart : nullptr;
      // In pieces: the column values stay in the first-level cache, and the
      // same piece of the line read next is asked for a little at a time.
      for (int32_t piece = 0; piece < outBytes; piece += kPieceBytes) {
        const int32_t count = std::min(kPieceBytes, outBytes - piece);
        if (after != nullptr) askForLine(after + piece, count + 6);
        switch (kind) {
          case RankKind::Minimum:
            columnMinimum(columns.data(), above + piece, here + piece, below + piece, count + 6);
            rowMinimum(results.data() + piece, columns.data(), count);
            break;
          case RankKind::Maximum:
            columnMaximum(columns.data(), above + piece, here + piece, below + piece, count + 6);
            rowMaximum(results.data() + piece, columns.data(), count);
            break;
          case RankKind::Mean:
            columnSum(sums.data(), above + piece, here + piece, below + piece, count + 6);
            rowMean(results.data() + piece, sums.data(), count);
            break;
        }
      }
      uint8_t* out = lineOf(destination, y);
      for (const Region::Run& run : runs) {
        const int32_t start = std::max(run.start, left);
        const int32_t end = std::min(run.end, right + 1);
        if (start < end)
          copyStreaming(out + 3 * static_cast<size_t>(start), results.data() + 3 * (start - left),
                        3 * static_cast<size_t>(end - start));
      }
    }
  });
  meter.finish();
}

}  // namespace zefrin
