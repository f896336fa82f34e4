#include "imaging/texturise.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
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

inline uint8_t channelByte(float value) { return static_cast<uint8_t>(std::clamp(roundChannel(value * 255.0f), 0, 255)); }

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

inline void texturiseFour(__m128 r, __m128 g, __m128 b, __m128 lightFactors, float saturationFactor,
                          int32_t* redOut, int32_t* greenOut, int32_t* blueOut) {
  const __m128 zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128 two = _mm_set1_ps(2.0f);
  const __m128 half = _mm_set1_ps(0.5f);
  const __m128 largestIn = _mm_max_ps(_mm_max_ps(r, g), b);
  const __m128 smallestIn = _mm_min_ps(_mm_min_ps(r, g), b);
  const __m128 lIn = _mm_div_ps(_mm_add_ps(largestIn, smallestIn), two);
  const __m128 grey = _mm_cmpeq_ps(largestIn, smallestIn);
  const __m128 spreadIn = _mm_sub_ps(largestIn, smallestIn);
  const __m128 darkIn = _mm_cmple_ps(lIn, half);
  const __m128 denominator =
      pick(darkIn, _mm_add_ps(largestIn, smallestIn), _mm_sub_ps(_mm_sub_ps(two, largestIn), smallestIn));
  const __m128 sIn = _mm_andnot_ps(grey, _mm_div_ps(spreadIn, denominator));
  // The hue: red largest first, then green, then blue.
  const __m128 redLargest = _mm_cmpeq_ps(r, largestIn);
  const __m128 greenLargest = _mm_andnot_ps(redLargest, _mm_cmpeq_ps(g, largestIn));
  const __m128 numerator =
      pick(redLargest, _mm_sub_ps(g, b), pick(greenLargest, _mm_sub_ps(b, r), _mm_sub_ps(r, g)));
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
  const __m128 sector0 = belowOne;                          // red largest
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

}  // namespace

void applyTexture(const PixelBuffer& source, PixelBuffer& destination, const PixelBuffer& texture,
                  const TextureStrength& strength, const RectI& area, ProgressListener& progress, Clock& clock) {
  if (!source.hasRaster() || !destination.hasRaster() || !texture.hasRaster()) return;
  const int32_t left = std::max(area.left, 0);
  const int32_t top = std::max(area.top, 0);
  const int32_t right = std::min({area.right, source.width(), destination.width()});
  const int32_t bottom = std::min({area.bottom, source.height(), destination.height()});
  if (right <= left || bottom <= top) return;

  const float middle = static_cast<float>(strength.midValue) / 255.0f;
  const float intensity = static_cast<float>(strength.intensity) / 100.0f;
  const float saturationFactor = static_cast<float>(strength.saturation) / 100.0f;
  // The lightness factor depends only on the texture's blue byte.
  std::array<float, 256> lightFactor{};
  for (int32_t b = 0; b < 256; ++b) {
    lightFactor[static_cast<size_t>(b)] = intensity * (static_cast<float>(b) / 255.0f - middle) + 1.0f;
  }

  const std::array<float, 256>& fraction = byteFractions();
  const int32_t textureWidth = texture.width();
  const int32_t textureHeight = texture.height();
  ThrottledProgress report(progress, clock, bottom - 1 - top);
  // Buffer rows count upwards, so picture line B is row height - 1 - B and
  // texture row 0 (its bottom line) meets it.
  const int32_t firstRow = source.height() - bottom;
  const int32_t firstDestinationRow = destination.height() - bottom;
  for (int32_t line = 0; line < bottom - top; ++line) {
    const uint8_t* in = source.bits() + static_cast<size_t>(firstRow + line) * source.rowStride();
    uint8_t* out = destination.bits() + static_cast<size_t>(firstDestinationRow + line) * destination.rowStride();
    const uint8_t* textureRow = texture.bits() + static_cast<size_t>(line % textureHeight) * texture.rowStride();
    int32_t textureColumn = 0;
    int32_t x = left;
#if defined(__SSE2__)
    alignas(16) int32_t redOut[4], greenOut[4], blueOut[4];
    for (; x + 4 <= right; x += 4) {
      // Built in registers: four scalar stores read back as one vector
      // would stall the loads.
      const uint8_t* p = in + 3 * static_cast<size_t>(x);
      float factors[4];
      for (int32_t i = 0; i < 4; ++i) {
        factors[i] = lightFactor[textureRow[3 * static_cast<size_t>(textureColumn)]];
        if (++textureColumn == textureWidth) textureColumn = 0;
      }
      const __m128 blue = _mm_setr_ps(fraction[p[0]], fraction[p[3]], fraction[p[6]], fraction[p[9]]);
      const __m128 green = _mm_setr_ps(fraction[p[1]], fraction[p[4]], fraction[p[7]], fraction[p[10]]);
      const __m128 red = _mm_setr_ps(fraction[p[2]], fraction[p[5]], fraction[p[8]], fraction[p[11]]);
      const __m128 lights = _mm_setr_ps(factors[0], factors[1], factors[2], factors[3]);
      texturiseFour(red, green, blue, lights, saturationFactor, redOut, greenOut, blueOut);
      for (int32_t i = 0; i < 4; ++i) {
        uint8_t* o = out + 3 * static_cast<size_t>(x + i);
        o[0] = static_cast<uint8_t>(std::clamp(blueOut[i], 0, 255));
        o[1] = static_cast<uint8_t>(std::clamp(greenOut[i], 0, 255));
        o[2] = static_cast<uint8_t>(std::clamp(redOut[i], 0, 255));
      }
    }
#endif
    for (; x < right; ++x) {
      const uint8_t textureBlue = textureRow[3 * static_cast<size_t>(textureColumn)];
      texturisePixel(in + 3 * static_cast<size_t>(x), out + 3 * static_cast<size_t>(x), lightFactor[textureBlue],
                     saturationFactor, fraction);
      if (++textureColumn == textureWidth) textureColumn = 0;
    }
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
  } else if (!m || *m < 0 || *m > 255) {
    problem = "\"Mid Value\" must be a whole number from 0 to 255.";
  } else if (!s) {
    problem = "\"Saturation (%)\" must be a whole number.";
  } else {
    return TextureStrength{*i, *m, *s};
  }
  return std::nullopt;
}

}  // namespace zefrin
