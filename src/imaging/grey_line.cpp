#include "imaging/grey_line.h"

#include <cmath>

#include "imaging/vector_clones.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZEFRIN_GREY_AVX2 1
#include <immintrin.h>
#else
#define ZEFRIN_GREY_AVX2 0
#endif

namespace zefrin {

namespace {

#if ZEFRIN_GREY_AVX2
// Eight pixels (24 bytes) at a time: the weighted sums in whole numbers,
// divided by 1000 in single precision and rounded to the nearest even, which
// is exact as greyLinePlain explains.
__attribute__((target("avx2"))) void greyLineAvx2(uint8_t* bytes, int32_t pixels) {
  // Lane 0 holds bytes 0..15 (pixels 0..3), lane 1 bytes 8..23 (pixels 4..7
  // start at its byte 4). Each pixel becomes words (blue, green) and (red, 0).
  const __m256i blueGreen = _mm256_setr_epi8(0, -1, 1, -1, 3, -1, 4, -1, 6, -1, 7, -1, 9, -1, 10, -1,  //
                                             4, -1, 5, -1, 7, -1, 8, -1, 10, -1, 11, -1, 13, -1, 14, -1);
  const __m256i red = _mm256_setr_epi8(2, -1, -1, -1, 5, -1, -1, -1, 8, -1, -1, -1, 11, -1, -1, -1,  //
                                       6, -1, -1, -1, 9, -1, -1, -1, 12, -1, -1, -1, 15, -1, -1, -1);
  const __m256i blueGreenWeights = _mm256_set1_epi32(71 | (707 << 16));
  const __m256i redWeight = _mm256_set1_epi32(222);
  const __m256 thousand = _mm256_set1_ps(1000.0f);
  // Eight greys (bytes 0..7) spread over 24 bytes.
  const __m128i firstSixteen = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
  const __m128i lastEight = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, -1, -1, -1, -1, -1, -1, -1, -1);
  int32_t i = 0;
  for (; i + 8 <= pixels; i += 8) {
    uint8_t* p = bytes + 3 * static_cast<size_t>(i);
    const __m256i in =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1);
    const __m256i weighted = _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(in, blueGreen), blueGreenWeights),
                                              _mm256_madd_epi16(_mm256_shuffle_epi8(in, red), redWeight));
    const __m256i grey = _mm256_cvtps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(weighted), thousand));
    // Eight 32-bit greys to eight bytes in order.
    const __m256i words = _mm256_packus_epi32(grey, grey);
    const __m256i narrow = _mm256_packus_epi16(words, words);
    const __m128i eight = _mm_unpacklo_epi32(_mm256_castsi256_si128(narrow), _mm256_extracti128_si256(narrow, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_shuffle_epi8(eight, firstSixteen));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), _mm_shuffle_epi8(eight, lastEight));
  }
  greyLinePlain(bytes + 3 * static_cast<size_t>(i), pixels - i);
}
#endif

}  // namespace

// round(weighted / 1000) in single precision, so the loop vectorises. It is
// exact: the weighted sum (at most 255000) is a whole number float holds
// exactly; a quotient that is a half comes out exactly and rounds to even,
// and any other lies at least 0.001 from a half, far more than the
// division's rounding error (below 2^-16).
ZEFRIN_VECTOR_CLONES void greyLinePlain(uint8_t* bytes, int32_t pixels) {
  for (int32_t i = 0; i < pixels; ++i) {
    uint8_t* p = bytes + 3 * i;
    const float weighted = 222.0f * p[2] + 707.0f * p[1] + 71.0f * p[0];
    const auto grey = static_cast<uint8_t>(static_cast<int32_t>(std::nearbyint(weighted / 1000.0f)));
    p[0] = grey;
    p[1] = grey;
    p[2] = grey;
  }
}

void greyLine(uint8_t* bytes, int32_t pixels) {
#if ZEFRIN_GREY_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    greyLineAvx2(bytes, pixels);
    return;
  }
#endif
  greyLinePlain(bytes, pixels);
}

}  // namespace zefrin
