#include "imaging/texturise.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight lanes where the compiler can build them for x86-64 and the processor
// says it has AVX2 when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZEFRIN_TEXTURISE_AVX2 1
#include <immintrin.h>
#else
#define ZEFRIN_TEXTURISE_AVX2 0
#endif

#include "imaging/throttled_progress.h"
#include "imaging/typed_number.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

// Every byte / 255, as the colour conversion computes it.
const std::array<float, 256>& byteFractions() {
  static const std::array<float, 256> fractions = [] {
    std::array<float, 256> table{};
    for (int32_t i = 0; i < 256; ++i) table[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
    return table;
  }();
  return fractions;
}

// Nearest integer, halves to even, of a float well inside +-2^22: adding and
// taking away 1.5 * 2^23 leaves no fraction bits, and the addition rounds to
// even. Equal to roundHalfEven for the channel values here, without a call.
inline int32_t roundChannel(float value) {
  constexpr float kShift = 12582912.0f;
  return static_cast<int32_t>((value + kShift) - kShift);
}

inline uint8_t channelByte(float value) {
  return static_cast<uint8_t>(std::clamp(roundChannel(value * 255.0f), 0, 255));
}

// One pixel through hue, lightness and saturation and back: the steps of
// hlsFromRgb and rgbFromHls (imaging/hls) operation for operation, written
// out here so the compiler can keep the whole pixel in registers. The tests
// compare it with the two functions byte for byte.
inline void texturisePixel(const uint8_t* in, uint8_t* out, float lightFactor, float saturationFactor,
                           const std::array<float, 256>& fraction) {
  const float r = fraction[in[2]];
  const float g = fraction[in[1]];
  const float b = fraction[in[0]];
  const float largestIn = std::max({r, g, b});
  const float smallestIn = std::min({r, g, b});
  float h = 0.0f;
  float s = 0.0f;
  float l = (largestIn + smallestIn) / 2.0f;
  if (largestIn != smallestIn) {
    const float spreadIn = largestIn - smallestIn;
    s = l <= 0.5f ? spreadIn / (largestIn + smallestIn) : spreadIn / (2.0f - largestIn - smallestIn);
    if (r == largestIn) {
      h = (g - b) / spreadIn;
    } else if (g == largestIn) {
      h = 2.0f + (b - r) / spreadIn;
    } else {
      h = 4.0f + (r - g) / spreadIn;
    }
  }
  l = std::clamp(lightFactor * l, 0.0f, 1.0f);
  s = std::clamp(saturationFactor * s, 0.0f, 1.0f);

  float red = l, green = l, blue = l;
  if (s != 0.0f) {
    const float smallest = l <= 0.5f ? l * (1.0f - s) : l - s * (1.0f - l);
    const float largest = 2.0f * l - smallest;
    const float spread = largest - smallest;
    if (h < 1.0f) {
      red = largest;
      if (h < 0.0f) {
        green = smallest;
        blue = smallest - h * spread;
      } else {
        blue = smallest;
        green = smallest + h * spread;
      }
    } else if (h < 3.0f) {
      green = largest;
      if (h < 2.0f) {
        blue = smallest;
        red = smallest - (h - 2.0f) * spread;
      } else {
        red = smallest;
        blue = smallest + (h - 2.0f) * spread;
      }
    } else {
      blue = largest;
      if (h < 4.0f) {
        red = smallest;
        green = smallest - (h - 4.0f) * spread;
      } else {
        green = smallest;
        red = smallest + (h - 4.0f) * spread;
      }
    }
  }
  out[0] = channelByte(blue);
  out[1] = channelByte(green);
  out[2] = channelByte(red);
}

#if defined(__SSE2__)
// Four pixels at once with the same operations as texturisePixel, in the
// same order, so each lane gives exactly the bytes the scalar steps give.
// Instead of branching on which channel is largest and on the hue's range,
// every lane computes the candidates and picks its own; the middle channel
// smallest -/+ (h - c) * spread is smallest + |h - c| * spread, which is
// the same number in floating point.
inline __m128 pick(__m128 mask, __m128 whenTrue, __m128 whenFalse) {
  return _mm_or_ps(_mm_and_ps(mask, whenTrue), _mm_andnot_ps(mask, whenFalse));
}

inline void texturiseFour(__m128 r, __m128 g, __m128 b, __m128 lightFactors, float saturationFactor, int32_t* redOut,
                          int32_t* greenOut, int32_t* blueOut) {
  const __m128 zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128 two = _mm_set1_ps(2.0f);
  const __m128 half = _mm_set1_ps(0.5f);
  const __m128 largestIn = _mm_max_ps(_mm_max_ps(r, g), b);
  const __m128 smallestIn = _mm_min_ps(_mm_min_ps(r, g), b);
  // Halving by a multiplication is exact, as the division is.
  const __m128 lIn = _mm_mul_ps(_mm_add_ps(largestIn, smallestIn), half);
  const __m128 grey = _mm_cmpeq_ps(largestIn, smallestIn);
  const __m128 spreadIn = _mm_sub_ps(largestIn, smallestIn);
  const __m128 darkIn = _mm_cmple_ps(lIn, half);
  const __m128 denominator =
      pick(darkIn, _mm_add_ps(largestIn, smallestIn), _mm_sub_ps(_mm_sub_ps(two, largestIn), smallestIn));
  const __m128 sIn = _mm_andnot_ps(grey, _mm_div_ps(spreadIn, denominator));
  // The hue: red largest first, then green, then blue.
  const __m128 redLargest = _mm_cmpeq_ps(r, largestIn);
  const __m128 greenLargest = _mm_andnot_ps(redLargest, _mm_cmpeq_ps(g, largestIn));
  const __m128 numerator = pick(redLargest, _mm_sub_ps(g, b), pick(greenLargest, _mm_sub_ps(b, r), _mm_sub_ps(r, g)));
  const __m128 offset = pick(redLargest, zero, pick(greenLargest, two, _mm_set1_ps(4.0f)));
  const __m128 fraction = _mm_div_ps(numerator, spreadIn);
  const __m128 h = _mm_andnot_ps(grey, pick(redLargest, fraction, _mm_add_ps(offset, fraction)));

  const __m128 l = _mm_min_ps(_mm_max_ps(_mm_mul_ps(lightFactors, lIn), zero), one);
  const __m128 s = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_set1_ps(saturationFactor), sIn), zero), one);
  const __m128 dark = _mm_cmple_ps(l, half);
  const __m128 smallest =
      pick(dark, _mm_mul_ps(l, _mm_sub_ps(one, s)), _mm_sub_ps(l, _mm_mul_ps(s, _mm_sub_ps(one, l))));
  const __m128 largest = _mm_sub_ps(_mm_mul_ps(two, l), smallest);
  const __m128 spread = _mm_sub_ps(largest, smallest);
  const __m128 belowOne = _mm_cmplt_ps(h, one);
  const __m128 belowThree = _mm_cmplt_ps(h, _mm_set1_ps(3.0f));
  const __m128 hueOffset = pick(belowOne, h, pick(belowThree, _mm_sub_ps(h, two), _mm_sub_ps(h, _mm_set1_ps(4.0f))));
  const __m128 lower = _mm_cmplt_ps(hueOffset, zero);
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), hueOffset);
  const __m128 middle = _mm_add_ps(smallest, _mm_mul_ps(magnitude, spread));
  // Which channel is largest, smallest and in the middle, by hue range.
  const __m128 sector0 = belowOne;                             // red largest
  const __m128 sector1 = _mm_andnot_ps(belowOne, belowThree);  // green largest
  __m128 outRed = pick(sector0, largest, pick(sector1, pick(lower, middle, smallest), pick(lower, smallest, middle)));
  __m128 outGreen = pick(sector0, pick(lower, smallest, middle), pick(sector1, largest, pick(lower, middle, smallest)));
  __m128 outBlue = pick(sector0, pick(lower, middle, smallest), pick(sector1, pick(lower, smallest, middle), largest));
  const __m128 plain = _mm_cmpeq_ps(s, zero);
  outRed = pick(plain, l, outRed);
  outGreen = pick(plain, l, outGreen);
  outBlue = pick(plain, l, outBlue);

  const __m128 scale = _mm_set1_ps(255.0f);
  const __m128 shift = _mm_set1_ps(12582912.0f);
  const auto toInt = [&](__m128 v) {
    return _mm_cvttps_epi32(_mm_sub_ps(_mm_add_ps(_mm_mul_ps(v, scale), shift), shift));
  };
  _mm_storeu_si128(reinterpret_cast<__m128i*>(redOut), toInt(outRed));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(greenOut), toInt(outGreen));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(blueOut), toInt(outBlue));
}
#endif

// One line of the rectangle: the picture's line, where it goes, the
// texture line that meets it and the per-texture-byte lightness factors.
struct TextureLine {
  const uint8_t* in;
  uint8_t* out;
  const uint8_t* textureRow;
  int32_t textureWidth;
  int32_t left;
  int32_t right;
  const float* lightFactor;
  const float* fraction;
  float saturationFactor;
  float intensity;  // lightFactor[b] = intensity * (b / 255 - middle) + 1
  float middle;
};

// From column x on, one pixel at a time; returns nothing, x ends at right.
void texturiseOneByOne(const TextureLine& line, int32_t x, int32_t textureColumn) {
  const std::array<float, 256>& fraction = byteFractions();
  for (; x < line.right; ++x) {
    const uint8_t textureBlue = line.textureRow[3 * static_cast<size_t>(textureColumn)];
    texturisePixel(line.in + 3 * static_cast<size_t>(x), line.out + 3 * static_cast<size_t>(x),
                   line.lightFactor[textureBlue], line.saturationFactor, fraction);
    if (++textureColumn == line.textureWidth) textureColumn = 0;
  }
}

#if defined(__SSE2__)
void texturiseByFours(const TextureLine& line) {
  int32_t x = line.left;
  int32_t textureColumn = 0;
  alignas(16) int32_t redOut[4], greenOut[4], blueOut[4];
  const float* fraction = line.fraction;
  for (; x + 4 <= line.right; x += 4) {
    // Built in registers: four scalar stores read back as one vector
    // would stall the loads.
    const uint8_t* p = line.in + 3 * static_cast<size_t>(x);
    float factors[4];
    for (int32_t i = 0; i < 4; ++i) {
      factors[i] = line.lightFactor[line.textureRow[3 * static_cast<size_t>(textureColumn)]];
      if (++textureColumn == line.textureWidth) textureColumn = 0;
    }
    const __m128 blue = _mm_setr_ps(fraction[p[0]], fraction[p[3]], fraction[p[6]], fraction[p[9]]);
    const __m128 green = _mm_setr_ps(fraction[p[1]], fraction[p[4]], fraction[p[7]], fraction[p[10]]);
    const __m128 red = _mm_setr_ps(fraction[p[2]], fraction[p[5]], fraction[p[8]], fraction[p[11]]);
    const __m128 lights = _mm_setr_ps(factors[0], factors[1], factors[2], factors[3]);
    texturiseFour(red, green, blue, lights, line.saturationFactor, redOut, greenOut, blueOut);
    for (int32_t i = 0; i < 4; ++i) {
      uint8_t* o = line.out + 3 * static_cast<size_t>(x + i);
      o[0] = static_cast<uint8_t>(std::clamp(blueOut[i], 0, 255));
      o[1] = static_cast<uint8_t>(std::clamp(greenOut[i], 0, 255));
      o[2] = static_cast<uint8_t>(std::clamp(redOut[i], 0, 255));
    }
  }
  texturiseOneByOne(line, x, textureColumn);
}
#endif

#if ZEFRIN_TEXTURISE_AVX2
// texturiseFour eight lanes wide, for processors that have AVX2 (the
// operations are the same, so are the bytes). FMA is not enabled here:
// fused multiply-adds would round differently.
__attribute__((target("avx2"))) inline __m256 pick8(__m256 mask, __m256 whenTrue, __m256 whenFalse) {
  return _mm256_blendv_ps(whenFalse, whenTrue, mask);
}

__attribute__((target("avx2"))) inline void texturiseEight(__m256 r, __m256 g, __m256 b, __m256 lightFactors,
                                                           float saturationFactor, __m256i& redOut, __m256i& greenOut,
                                                           __m256i& blueOut) {
  const __m256 zero = _mm256_setzero_ps();
  const __m256 one = _mm256_set1_ps(1.0f);
  const __m256 two = _mm256_set1_ps(2.0f);
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m256 largestIn = _mm256_max_ps(_mm256_max_ps(r, g), b);
  const __m256 smallestIn = _mm256_min_ps(_mm256_min_ps(r, g), b);
  const __m256 lIn = _mm256_mul_ps(_mm256_add_ps(largestIn, smallestIn), half);
  const __m256 grey = _mm256_cmp_ps(largestIn, smallestIn, _CMP_EQ_OQ);
  const __m256 spreadIn = _mm256_sub_ps(largestIn, smallestIn);
  const __m256 darkIn = _mm256_cmp_ps(lIn, half, _CMP_LE_OQ);
  const __m256 denominator =
      pick8(darkIn, _mm256_add_ps(largestIn, smallestIn), _mm256_sub_ps(_mm256_sub_ps(two, largestIn), smallestIn));
  const __m256 sIn = _mm256_andnot_ps(grey, _mm256_div_ps(spreadIn, denominator));
  const __m256 redLargest = _mm256_cmp_ps(r, largestIn, _CMP_EQ_OQ);
  const __m256 greenLargest = _mm256_andnot_ps(redLargest, _mm256_cmp_ps(g, largestIn, _CMP_EQ_OQ));
  const __m256 numerator =
      pick8(redLargest, _mm256_sub_ps(g, b), pick8(greenLargest, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g)));
  const __m256 offset = pick8(redLargest, zero, pick8(greenLargest, two, _mm256_set1_ps(4.0f)));
  const __m256 fraction = _mm256_div_ps(numerator, spreadIn);
  const __m256 h = _mm256_andnot_ps(grey, pick8(redLargest, fraction, _mm256_add_ps(offset, fraction)));

  const __m256 l = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(lightFactors, lIn), zero), one);
  const __m256 s = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(_mm256_set1_ps(saturationFactor), sIn), zero), one);
  const __m256 dark = _mm256_cmp_ps(l, half, _CMP_LE_OQ);
  const __m256 smallest =
      pick8(dark, _mm256_mul_ps(l, _mm256_sub_ps(one, s)), _mm256_sub_ps(l, _mm256_mul_ps(s, _mm256_sub_ps(one, l))));
  const __m256 largest = _mm256_sub_ps(_mm256_mul_ps(two, l), smallest);
  const __m256 spread = _mm256_sub_ps(largest, smallest);
  const __m256 belowOne = _mm256_cmp_ps(h, one, _CMP_LT_OQ);
  const __m256 belowThree = _mm256_cmp_ps(h, _mm256_set1_ps(3.0f), _CMP_LT_OQ);
  const __m256 hueOffset =
      pick8(belowOne, h, pick8(belowThree, _mm256_sub_ps(h, two), _mm256_sub_ps(h, _mm256_set1_ps(4.0f))));
  const __m256 lower = _mm256_cmp_ps(hueOffset, zero, _CMP_LT_OQ);
  const __m256 magnitude = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), hueOffset);
  const __m256 middle = _mm256_add_ps(smallest, _mm256_mul_ps(magnitude, spread));
  const __m256 sector0 = belowOne;
  const __m256 sector1 = _mm256_andnot_ps(belowOne, belowThree);
  __m256 outRed =
      pick8(sector0, largest, pick8(sector1, pick8(lower, middle, smallest), pick8(lower, smallest, middle)));
  __m256 outGreen =
      pick8(sector0, pick8(lower, smallest, middle), pick8(sector1, largest, pick8(lower, middle, smallest)));
  __m256 outBlue =
      pick8(sector0, pick8(lower, middle, smallest), pick8(sector1, pick8(lower, smallest, middle), largest));
  const __m256 plain = _mm256_cmp_ps(s, zero, _CMP_EQ_OQ);
  outRed = pick8(plain, l, outRed);
  outGreen = pick8(plain, l, outGreen);
  outBlue = pick8(plain, l, outBlue);

  const __m256 scale = _mm256_set1_ps(255.0f);
  const __m256 shift = _mm256_set1_ps(12582912.0f);
  redOut = _mm256_cvttps_epi32(_mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(outRed, scale), shift), shift));
  greenOut = _mm256_cvttps_epi32(_mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(outGreen, scale), shift), shift));
  blueOut = _mm256_cvttps_epi32(_mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(outBlue, scale), shift), shift));
}

// Byte shuffles that take the blue, green and red bytes of eight pixels
// (24 bytes: 16 in `low`, 8 in `high`) apart, and put them back together.
struct PixelShuffles {
  __m128i blueLow, blueHigh, greenLow, greenHigh, redLow, redHigh;
  __m128i outLowFromBlueGreen, outLowFromRed, outHighFromBlueGreen, outHighFromRed;
};

__attribute__((target("avx2"))) PixelShuffles makePixelShuffles() {
  PixelShuffles m;
  alignas(16) int8_t table[10][16];
  for (auto& row : table)
    for (int8_t& v : row) v = -128;  // a set high bit writes a zero
  for (int pixel = 0; pixel < 8; ++pixel)
    for (int channel = 0; channel < 3; ++channel) {
      const int byte = 3 * pixel + channel;
      // Taking apart: channel `channel` of pixel `pixel` to position `pixel`.
      if (byte < 16) {
        table[2 * channel][pixel] = static_cast<int8_t>(byte);
      } else {
        table[2 * channel + 1][pixel] = static_cast<int8_t>(byte - 16);
      }
      // Putting together: blue at 0..7 and green at 8..15 of one register, red at 0..7 of another.
      const int source = channel == 0 ? pixel : channel == 1 ? 8 + pixel : pixel;
      const int fromRed = channel == 2 ? 1 : 0;
      if (byte < 16) {
        table[6 + fromRed][byte] = static_cast<int8_t>(source);
      } else {
        table[8 + fromRed][byte - 16] = static_cast<int8_t>(source);
      }
    }
  const auto load = [&](int i) { return _mm_load_si128(reinterpret_cast<const __m128i*>(table[i])); };
  m.blueLow = load(0);
  m.blueHigh = load(1);
  m.greenLow = load(2);
  m.greenHigh = load(3);
  m.redLow = load(4);
  m.redHigh = load(5);
  m.outLowFromBlueGreen = load(6);
  m.outLowFromRed = load(7);
  m.outHighFromBlueGreen = load(8);
  m.outHighFromRed = load(9);
  return m;
}

// Eight bytes (the low half of `bytes`) as floats byte / 255, computed as
// the table of byteFractions is.
__attribute__((target("avx2"))) inline __m256 fractionsOf(__m128i bytes) {
  return _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes)), _mm256_set1_ps(255.0f));
}

// Eight results 0..255 as bytes in the low half (the packs saturate, which
// is the clamp to 0..255).
__attribute__((target("avx2"))) inline __m128i bytesOf(__m256i values) {
  const __m128i words = _mm_packus_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
  return _mm_packus_epi16(words, words);
}

__attribute__((target("avx2"))) void texturiseByEights(const TextureLine& line) {
  static const PixelShuffles shuffles = makePixelShuffles();
  const PixelShuffles& m = shuffles;
  int32_t x = line.left;
  int32_t textureColumn = 0;
  const __m256 intensity = _mm256_set1_ps(line.intensity);
  const __m256 middle = _mm256_set1_ps(line.middle);
  const __m256 one = _mm256_set1_ps(1.0f);
  for (; x + 8 <= line.right; x += 8) {
    // 24 bytes, read as 16 and 8 so nothing past the eighth pixel is touched.
    const uint8_t* p = line.in + 3 * static_cast<size_t>(x);
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 16));
    const __m256 blue = fractionsOf(_mm_or_si128(_mm_shuffle_epi8(low, m.blueLow), _mm_shuffle_epi8(high, m.blueHigh)));
    const __m256 green =
        fractionsOf(_mm_or_si128(_mm_shuffle_epi8(low, m.greenLow), _mm_shuffle_epi8(high, m.greenHigh)));
    const __m256 red = fractionsOf(_mm_or_si128(_mm_shuffle_epi8(low, m.redLow), _mm_shuffle_epi8(high, m.redHigh)));
    __m256 lights;
    if (textureColumn + 8 <= line.textureWidth) {
      // Eight texture pixels side by side: their factors computed as the table's are.
      const uint8_t* t = line.textureRow + 3 * static_cast<size_t>(textureColumn);
      const __m128i textureLow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
      const __m128i textureHigh = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + 16));
      const __m256 textureBlue =
          fractionsOf(_mm_or_si128(_mm_shuffle_epi8(textureLow, m.blueLow), _mm_shuffle_epi8(textureHigh, m.blueHigh)));
      lights = _mm256_add_ps(_mm256_mul_ps(intensity, _mm256_sub_ps(textureBlue, middle)), one);
      textureColumn += 8;
      if (textureColumn == line.textureWidth) textureColumn = 0;
    } else {
      alignas(32) float factors[8];
      for (float& factor : factors) {
        factor = line.lightFactor[line.textureRow[3 * static_cast<size_t>(textureColumn)]];
        if (++textureColumn == line.textureWidth) textureColumn = 0;
      }
      lights = _mm256_load_ps(factors);
    }
    __m256i redOut, greenOut, blueOut;
    texturiseEight(red, green, blue, lights, line.saturationFactor, redOut, greenOut, blueOut);
    const __m128i blueGreen = _mm_unpacklo_epi64(bytesOf(blueOut), bytesOf(greenOut));
    const __m128i redBytes = bytesOf(redOut);
    uint8_t* o = line.out + 3 * static_cast<size_t>(x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_or_si128(_mm_shuffle_epi8(blueGreen, m.outLowFromBlueGreen),
                                                                 _mm_shuffle_epi8(redBytes, m.outLowFromRed)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 16),
                     _mm_or_si128(_mm_shuffle_epi8(blueGreen, m.outHighFromBlueGreen),
                                  _mm_shuffle_epi8(redBytes, m.outHighFromRed)));
  }
  texturiseOneByOne(line, x, textureColumn);
}
#endif

TextureLanes widestLanes() {
#if ZEFRIN_TEXTURISE_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return TextureLanes::Eight;
#endif
#if defined(__SSE2__)
  return TextureLanes::Four;
#else
  return TextureLanes::One;
#endif
}

void texturiseLine(const TextureLine& line, TextureLanes lanes) {
  switch (lanes) {
#if ZEFRIN_TEXTURISE_AVX2
    case TextureLanes::Eight: texturiseByEights(line); return;
#endif
#if defined(__SSE2__)
    case TextureLanes::Four: texturiseByFours(line); return;
#endif
    default: texturiseOneByOne(line, line.left, 0);
  }
}

}  // namespace

bool textureLanesAvailable(TextureLanes lanes) {
  switch (lanes) {
    case TextureLanes::Widest:
    case TextureLanes::One: return true;
    case TextureLanes::Four: return widestLanes() != TextureLanes::One;
    case TextureLanes::Eight: return widestLanes() == TextureLanes::Eight;
  }
  return false;
}

void applyTexture(const PixelBuffer& source, PixelBuffer& destination, const PixelBuffer& texture,
                  const TextureStrength& strength, const RectI& area, ProgressListener& progress, Clock& clock,
                  TextureLanes lanes) {
  if (!source.hasRaster() || !destination.hasRaster() || !texture.hasRaster()) return;
  const int32_t left = std::max(area.left, 0);
  const int32_t top = std::max(area.top, 0);
  const int32_t right = std::min({area.right, source.width(), destination.width()});
  const int32_t bottom = std::min({area.bottom, source.height(), destination.height()});
  if (right <= left || bottom <= top) return;
  if (lanes == TextureLanes::Widest || !textureLanesAvailable(lanes)) lanes = widestLanes();

  const float middle = static_cast<float>(strength.midValue) / 255.0f;
  const float intensity = static_cast<float>(strength.intensity) / 100.0f;
  const float saturationFactor = static_cast<float>(strength.saturation) / 100.0f;
  // The lightness factor depends only on the texture's blue byte.
  std::array<float, 256> lightFactor{};
  for (int32_t b = 0; b < 256; ++b) {
    lightFactor[static_cast<size_t>(b)] = intensity * (static_cast<float>(b) / 255.0f - middle) + 1.0f;
  }

  const int32_t textureHeight = texture.height();
  ThrottledProgress report(progress, clock, bottom - 1 - top);
  // Buffer rows count upwards, so picture line B is row height - 1 - B and
  // texture row 0 (its bottom line) meets it.
  const int32_t firstRow = source.height() - bottom;
  const int32_t firstDestinationRow = destination.height() - bottom;
  for (int32_t line = 0; line < bottom - top; ++line) {
    const TextureLine job{
        source.bits() + static_cast<size_t>(firstRow + line) * source.rowStride(),
        destination.bits() + static_cast<size_t>(firstDestinationRow + line) * destination.rowStride(),
        texture.bits() + static_cast<size_t>(line % textureHeight) * texture.rowStride(),
        texture.width(),
        left,
        right,
        lightFactor.data(),
        byteFractions().data(),
        saturationFactor,
        intensity,
        middle};
    texturiseLine(job, lanes);
    report.advance(line);
  }
  report.finish();
}

namespace {

std::optional<int32_t> typedWholeNumber(const std::string& text) {
  const std::optional<double> number = typedNumber(text);
  if (!number) return std::nullopt;
  return roundHalfEven(*number);
}

}  // namespace

std::optional<TextureStrength> readTextureStrength(const std::string& intensity, const std::string& midValue,
                                                   const std::string& saturation, std::string& problem) {
  const auto i = typedWholeNumber(intensity);
  const auto m = typedWholeNumber(midValue);
  const auto s = typedWholeNumber(saturation);
  if (!i) {
    problem = "\"Intensity (%)\" must be a whole number.";
  } else if (!m || !kTextureMidValue.contains(*m)) {
    problem = "\"Mid Value\" must be a whole number from " + numberText(kTextureMidValue.minimum) + " to " +
              numberText(kTextureMidValue.maximum) + ".";
  } else if (!s) {
    problem = "\"Saturation (%)\" must be a whole number.";
  } else {
    return TextureStrength{*i, *m, *s};
  }
  return std::nullopt;
}

}  // namespace zefrin
