#include "imaging/dithering_lanes.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZEFRIN_DITHER_LANES 1
#include <immintrin.h>
#else
#define ZEFRIN_DITHER_LANES 0
#endif

namespace zefrin {

#if ZEFRIN_DITHER_LANES

namespace {

constexpr int32_t kLanes = 16;

// Sixteen rows of 16 bytes become sixteen columns: four rounds of
// interleaving rows i and i + 8.
__attribute__((target("avx2"))) inline void transpose16(__m128i rows[kLanes]) {
  for (int round = 0; round < 4; ++round) {
    __m128i mixed[kLanes];
    for (int i = 0; i < 8; ++i) {
      mixed[2 * i] = _mm_unpacklo_epi8(rows[i], rows[i + 8]);
      mixed[2 * i + 1] = _mm_unpackhi_epi8(rows[i], rows[i + 8]);
    }
    for (int i = 0; i < kLanes; ++i) rows[i] = mixed[i];
  }
}

// Bytes n..n+15 of low followed by high, for every n from 0 to 16 (the
// instruction wants its shift as a constant).
template <size_t... N>
__attribute__((target("avx2"))) inline __m128i bytesFrom(__m128i high, __m128i low, int32_t n,
                                                         std::index_sequence<N...>) {
  __m128i result = high;
  ((n == static_cast<int32_t>(N) ? (result = _mm_alignr_epi8(high, low, N), 0) : 0), ...);
  return result;
}
__attribute__((target("avx2"))) inline __m128i bytesFrom(__m128i high, __m128i low, int32_t n) {
  return bytesFrom(high, low, n, std::make_index_sequence<kLanes>{});
}

// Step s holds, in lane k, the pixel of column k that is s - k lines above
// the bottom. Steps are made 16 at a time from 16 lines of every column.
__attribute__((target("avx2"))) void skewIn(const uint8_t* firstColumn, int32_t columnStride, int32_t blocks,
                                            uint8_t* steps) {
  __m128i previous[kLanes];
  for (int32_t k = 0; k < kLanes; ++k) previous[k] = _mm_setzero_si128();
  for (int32_t b = 0; b < blocks; ++b) {
    __m128i rows[kLanes];
    for (int32_t k = 0; k < kLanes; ++k) {
      const __m128i current = _mm_loadu_si128(
          reinterpret_cast<const __m128i*>(firstColumn + static_cast<size_t>(k) * columnStride + kLanes * b));
      rows[k] = bytesFrom(current, previous[k], kLanes - k);  // lane u: line 16 b + u - k
      previous[k] = current;
    }
    transpose16(rows);
    for (int32_t u = 0; u < kLanes; ++u)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(steps + kLanes * (kLanes * b + u)), rows[u]);
  }
}

// The way back: each column's lines from the steps that decided them.
__attribute__((target("avx2"))) void skewOut(const uint8_t* steps, int32_t blocks, uint8_t* firstColumn,
                                             int32_t columnStride) {
  __m128i earlier[kLanes];
  for (int32_t b = 0; b <= blocks; ++b) {
    __m128i later[kLanes];
    for (int32_t u = 0; u < kLanes; ++u)
      later[u] = b < blocks ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(steps + kLanes * (kLanes * b + u)))
                            : _mm_setzero_si128();
    transpose16(later);  // later[k], lane u: column k at line 16 b + u - k
    if (b > 0) {
      for (int32_t k = 0; k < kLanes; ++k)
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(firstColumn + static_cast<size_t>(k) * columnStride + kLanes * (b - 1)),
            bytesFrom(later[k], earlier[k], k));
    }
    for (int32_t k = 0; k < kLanes; ++k) earlier[k] = later[k];
  }
}

// Lane k takes lane k - 1's value; lane 0 gets 0.
__attribute__((target("avx2"))) inline __m256i towardsHigherLanes(__m256i v) {
  return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(v, v, 0x08), 14);
}

__attribute__((target("avx2"))) inline __m256i limitToByte16(__m256i v) {
  return _mm256_max_epi16(_mm256_min_epi16(v, _mm256_set1_epi16(255)), _mm256_setzero_si256());
}

// v / 16, truncated toward zero.
__attribute__((target("avx2"))) inline __m256i sixteenths(__m256i v) {
  return _mm256_srai_epi16(_mm256_add_epi16(v, _mm256_and_si256(_mm256_srai_epi16(v, 15), _mm256_set1_epi16(15))), 4);
}

inline uint8_t limitedSum(uint8_t value, int32_t share) {
  return static_cast<uint8_t>(std::clamp(value + share, 0, 255));
}

__attribute__((target("avx2"))) void decideSteps(uint8_t* steps, int32_t stepCount, int32_t height, int32_t x,
                                                 int32_t right, uint8_t* next) {
  // Pixels above take error unless in column 0 or in column R or beyond;
  // the right neighbour takes it while x < R - 1.
  auto takesFromBelow = [right](int32_t column) { return column > 0 && column < right; };
  alignas(32) int16_t toRight[kLanes], upHere[kLanes], upRight[kLanes];
  for (int32_t k = 0; k < kLanes; ++k) {
    toRight[k] = x + k < right - 1 ? -1 : 0;
    upHere[k] = takesFromBelow(x + k) ? -1 : 0;
    upRight[k] = takesFromBelow(x + k + 1) ? -1 : 0;
  }
  const __m256i toRightMask = _mm256_load_si256(reinterpret_cast<const __m256i*>(toRight));
  const __m256i upHereMask = _mm256_load_si256(reinterpret_cast<const __m256i*>(upHere));
  const __m256i upRightMask = _mm256_load_si256(reinterpret_cast<const __m256i*>(upRight));
  const __m256i half = _mm256_set1_epi16(128), darkest = _mm256_set1_epi16(16), mid = _mm256_set1_epi16(127);
  const __m256i seven = _mm256_set1_epi16(7), five = _mm256_set1_epi16(5);
  // Shares waiting for each lane: from the left pixel, from the pixel below
  // left (due now, and due a step later) and from the pixel below. In the
  // first steps the lanes on the right are still below the bottom line:
  // their values there are 0, which has no error to hand on.
  __m256i fromLeft = _mm256_setzero_si256(), fromBelowLeft = _mm256_setzero_si256();
  __m256i fromBelowLeftLater = _mm256_setzero_si256(), fromBelow = _mm256_setzero_si256();
  for (int32_t s = 0; s < stepCount; ++s) {
    uint8_t* step = steps + static_cast<size_t>(kLanes) * s;
    __m256i value = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(step)));
    value = limitToByte16(_mm256_add_epi16(value, fromBelowLeft));
    value = limitToByte16(_mm256_add_epi16(value, fromLeft));
    value = limitToByte16(_mm256_add_epi16(value, fromBelow));
    const __m256i white = _mm256_cmpgt_epi16(value, half);
    const __m256i blackError = _mm256_and_si256(_mm256_cmpgt_epi16(value, darkest), value);
    const __m256i error = _mm256_blendv_epi8(blackError, _mm256_sub_epi16(mid, value), white);
    const __m256i rightShare = _mm256_and_si256(sixteenths(_mm256_mullo_epi16(error, seven)), toRightMask);
    const __m256i aboveRightShare = _mm256_and_si256(sixteenths(error), upRightMask);
    fromBelow = _mm256_and_si256(sixteenths(_mm256_mullo_epi16(error, five)), upHereMask);
    fromLeft = towardsHigherLanes(rightShare);
    fromBelowLeft = fromBelowLeftLater;
    fromBelowLeftLater = towardsHigherLanes(aboveRightShare);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(step),
                     _mm_packs_epi16(_mm256_castsi256_si128(white), _mm256_extracti128_si256(white, 1)));
    // The last lane's shares go to the column on the right, in the order
    // the plain scan gives them.
    const int32_t j = s - (kLanes - 1);
    if (next != nullptr && j >= 0 && j < height) {
      next[j] = limitedSum(next[j], static_cast<int16_t>(_mm256_extract_epi16(rightShare, 15)));
      if (j + 1 < height)
        next[j + 1] = limitedSum(next[j + 1], static_cast<int16_t>(_mm256_extract_epi16(aboveRightShare, 15)));
    }
  }
}

}  // namespace

bool sixteenColumnLanesAvailable() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

void decideSixteenColumns(uint8_t* firstColumn, int32_t columnStride, int32_t height, int32_t x, int32_t right) {
  const int32_t stepCount = height + kLanes - 1;
  const int32_t blocks = (stepCount + kLanes - 1) / kLanes;
  std::vector<uint8_t> steps(static_cast<size_t>(blocks) * kLanes * kLanes);
  skewIn(firstColumn, columnStride, blocks, steps.data());
  uint8_t* next = x + kLanes - 1 < right ? firstColumn + static_cast<size_t>(kLanes) * columnStride : nullptr;
  decideSteps(steps.data(), stepCount, height, x, right, next);
  skewOut(steps.data(), blocks, firstColumn, columnStride);
}

#else

bool sixteenColumnLanesAvailable() { return false; }
void decideSixteenColumns(uint8_t*, int32_t, int32_t, int32_t, int32_t) {}

#endif

}  // namespace zefrin
