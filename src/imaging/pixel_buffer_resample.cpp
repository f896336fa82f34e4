#include "imaging/pixel_buffer_resample.h"

#include "imaging/parallel_rows.h"
#include "imaging/progress_meter.h"
#include "imaging/vector_clones.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZEFRIN_RESAMPLE_AVX2 1
#include <immintrin.h>
#else
#define ZEFRIN_RESAMPLE_AVX2 0
#endif

namespace zefrin {

namespace {

// Nearest integer with halves to even, for the weighted means of bytes the
// resampling rounds (never negative, far below 2^31). Inline and without a
// branch on the rounding mode, so the inner loop stays tight; it agrees with
// roundHalfEven on that range.
inline int32_t roundHalfEvenNonNegative(double value) {
  const auto whole = static_cast<int32_t>(value);  // truncation is floor here
  const double fraction = value - whole;
  // Bitwise, not logical, operators: no branch to mispredict on noisy data.
  return whole + (static_cast<int32_t>(fraction > 0.5) | (static_cast<int32_t>(fraction == 0.5) & whole & 1));
}

inline uint8_t clampToByte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Where one destination position samples the source along one axis.
struct Sample {
  int32_t lowerIndex;  // the lower neighbour
  int32_t upperIndex;  // the upper neighbour, held to the last index
  double weight;       // fraction towards the upper neighbour
};

std::vector<Sample> samplesFor(int32_t sourceSize, int32_t destSize) {
  const float scale = static_cast<float>(sourceSize - 1) / static_cast<float>(destSize);
  std::vector<Sample> samples(static_cast<size_t>(destSize));
  for (int32_t i = 0; i < destSize; ++i) {
    // A float times an index below 2^24 is exact in double.
    const double position = static_cast<double>(scale) * i;
    const double floorPosition = std::floor(position);
    const auto lowerIndex = static_cast<int32_t>(floorPosition);
    samples[static_cast<size_t>(i)] = {lowerIndex, std::min(lowerIndex + 1, sourceSize - 1), position - floorPosition};
  }
  return samples;
}

// The blends in whole numbers. A weight w is the fraction of a position
// that is a float times an index; when it is a whole number F of units
// 2^-24 (always so when the scale is at least 0.5), both products and their
// sum in the double version are exact, so its result is the exact
// (a (2^24 - F) + b F) / 2^24 rounded half to even. That value is below
// 2^32 and is worked out here as a << 24 plus (b - a) F, in unsigned 32-bit
// arithmetic whose wrapping gives the exact sum.
constexpr double kUnitsPerOne = 16777216.0;  // 2^24

bool inWholeUnits(double weight, uint32_t& units) {
  const double scaled = weight * kUnitsPerOne;  // exact: a power of two
  if (!(scaled >= 0.0 && scaled < kUnitsPerOne) || scaled != std::floor(scaled)) return false;
  units = static_cast<uint32_t>(scaled);
  return true;
}

// q = the sum's whole part, r the rest: q + 1 when r is above a half, or a
// half and q odd.
inline uint8_t wholeBlend(uint32_t a, uint32_t b, uint32_t units) {
  const uint32_t sum = (a << 24) + (b - a) * units;
  const uint32_t q = sum >> 24;
  return static_cast<uint8_t>(q + static_cast<uint32_t>(((sum & 0xFFFFFFu) + (q & 1u)) > 0x800000u));
}

}  // namespace

void copyPixels(const PixelBuffer& source, PixelBuffer& destination) {
  if (!source.hasRaster() || !destination.hasRaster()) return;
  if (source.width() != destination.width() || source.height() != destination.height()) return;
  const size_t stride = static_cast<size_t>(source.rowStride());
  const size_t pixelBytes = 3 * static_cast<size_t>(source.width());
  for (int32_t r = 0; r < source.height(); ++r) {
    std::memcpy(destination.bits() + static_cast<size_t>(r) * stride, source.bits() + static_cast<size_t>(r) * stride,
                pixelBytes);
  }
}

namespace {

// What every destination row shares: the sampling positions of its rows
// and, per destination column, where its two source columns' blended values
// lie among the source columns the picture reads.
struct ResamplePlan {
  std::vector<Sample> rows;
  std::vector<size_t> usedColumnBytes;  // byte offset of each used source column
  struct ColumnTap {
    size_t leftSlot;  // offsets into the blended values of one row
    size_t rightSlot;
    double weight;
  };
  std::vector<ColumnTap> columns;
  // Every source column is used, in order: the vertical blend is one plain
  // loop over the row's bytes.
  bool contiguous = false;
  // The horizontal blend per destination byte: where its two blended values
  // lie and their weights, so the loop needs no per-pixel lookups.
  std::vector<int32_t> byteLeft, byteRight;
  std::vector<double> byteWeight, byteComplement;
  // The same blends in whole numbers (see WholeBlend below), when every
  // weight is a whole number of 2^-24 and the processor has AVX2.
  bool whole = false;
  std::vector<uint32_t> rowUnits;   // per destination row
  std::vector<uint32_t> byteUnits;  // per destination byte
  // The horizontal blend four destination bytes at a time: where the 16
  // blended values they read start, and each byte's place among them.
  std::vector<int32_t> groupStart;
  std::vector<uint8_t> groupPlaces;  // 16 per group: place, then 3 unused
};

ZEFRIN_VECTOR_CLONES void blendAcross(uint8_t* __restrict out, const double* __restrict values,
                                      const int32_t* __restrict left, const int32_t* __restrict right,
                                      const double* __restrict complement, const double* __restrict weight,
                                      int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double value = std::nearbyint(complement[i] * values[left[i]] + weight[i] * values[right[i]]);
    out[i] = static_cast<uint8_t>(static_cast<int32_t>(value < 0.0 ? 0.0 : (value > 255.0 ? 255.0 : value)));
  }
}

// The vertical blend of two whole rows. nearbyint rounds halves to even
// (the default rounding mode), as roundHalfEvenNonNegative does, and lets
// the loop vectorise.
ZEFRIN_VECTOR_CLONES void blendLines(double* __restrict out, const uint8_t* __restrict lower,
                                     const uint8_t* __restrict upper, double gy, double fy, size_t count) {
  for (size_t i = 0; i < count; ++i) out[i] = std::nearbyint(gy * lower[i] + fy * upper[i]);
}

// Fills in the whole-number blends; false where they cannot give the same
// bytes (a weight off the 2^-24 grid) or the processor lacks AVX2.
bool wholePlanFor(ResamplePlan& plan) {
#if ZEFRIN_RESAMPLE_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (!avx2) return false;
  plan.rowUnits.resize(plan.rows.size());
  for (size_t r = 0; r < plan.rows.size(); ++r)
    if (!inWholeUnits(plan.rows[r].weight, plan.rowUnits[r])) return false;
  const size_t bytes = plan.byteLeft.size();
  plan.byteUnits.resize(bytes);
  const int32_t lastSlot = static_cast<int32_t>(3 * plan.usedColumnBytes.size()) - 3;
  for (size_t j = 0; j < bytes; ++j) {
    if (!inWholeUnits(plan.byteWeight[j], plan.byteUnits[j])) return false;
    // The right value is read 3 bytes after the left one; where they are the
    // same column, it is the last and a copy of it follows the row.
    const int32_t left = plan.byteLeft[j], right = plan.byteRight[j];
    if (right != left + 3 && !(right == left && left >= lastSlot)) return false;
  }
  const size_t groups = bytes / 4;
  plan.groupStart.resize(groups);
  plan.groupPlaces.assign(16 * groups, 0x80);
  for (size_t g = 0; g < groups; ++g) {
    const int32_t start = *std::min_element(plan.byteLeft.begin() + static_cast<ptrdiff_t>(4 * g),
                                            plan.byteLeft.begin() + static_cast<ptrdiff_t>(4 * g + 4));
    plan.groupStart[g] = start;
    for (size_t k = 0; k < 4; ++k) {
      const int32_t place = plan.byteLeft[4 * g + k] - start;
      if (place < 0 || place + 3 > 15) return false;
      plan.groupPlaces[16 * g + 4 * k] = static_cast<uint8_t>(place);
    }
  }
  return true;
#else
  (void)plan;
  return false;
#endif
}

ResamplePlan planFor(const PixelBuffer& source, const PixelBuffer& destination) {
  ResamplePlan plan;
  plan.rows = samplesFor(source.height(), destination.height());
  const std::vector<Sample> xs = samplesFor(source.width(), destination.width());
  // Each row is done in two passes: first the vertical blend ("left" and
  // "right" values) of every source column the row reads, once per column,
  // then the horizontal blend per destination pixel. Neighbouring
  // destination columns share source columns, so enlargements round far
  // fewer vertical blends; the results are the same as blending per pixel.
  std::vector<int32_t> slotOfColumn(static_cast<size_t>(source.width()), -1);
  plan.columns.reserve(xs.size());
  auto slotFor = [&](int32_t column) {
    int32_t& slot = slotOfColumn[static_cast<size_t>(column)];
    if (slot < 0) {
      slot = static_cast<int32_t>(plan.usedColumnBytes.size());
      plan.usedColumnBytes.push_back(3 * static_cast<size_t>(column));
    }
    return 3 * static_cast<size_t>(slot);
  };
  for (const Sample& x : xs) {
    const size_t left = slotFor(x.lowerIndex);
    plan.columns.push_back({left, slotFor(x.upperIndex), x.weight});
  }
  for (const ResamplePlan::ColumnTap& column : plan.columns) {
    for (size_t k = 0; k < 3; ++k) {
      plan.byteLeft.push_back(static_cast<int32_t>(column.leftSlot + k));
      plan.byteRight.push_back(static_cast<int32_t>(column.rightSlot + k));
      plan.byteWeight.push_back(column.weight);
      plan.byteComplement.push_back(1.0 - column.weight);
    }
  }
  plan.contiguous = true;
  for (size_t k = 0; k < plan.usedColumnBytes.size(); ++k)
    plan.contiguous = plan.contiguous && plan.usedColumnBytes[k] == 3 * k;
  plan.whole = wholePlanFor(plan);
  return plan;
}

#if ZEFRIN_RESAMPLE_AVX2
// wholeBlend on eight 32-bit lanes.
__attribute__((target("avx2"))) inline __m256i wholeBlend8(__m256i a, __m256i b, __m256i units) {
  const __m256i sum = _mm256_add_epi32(_mm256_slli_epi32(a, 24), _mm256_mullo_epi32(_mm256_sub_epi32(b, a), units));
  const __m256i q = _mm256_srli_epi32(sum, 24);
  const __m256i rest =
      _mm256_add_epi32(_mm256_and_si256(sum, _mm256_set1_epi32(0xFFFFFF)), _mm256_and_si256(q, _mm256_set1_epi32(1)));
  return _mm256_sub_epi32(q, _mm256_cmpgt_epi32(rest, _mm256_set1_epi32(0x800000)));
}

// Eight lanes of values 0..255 stored as eight bytes.
__attribute__((target("avx2"))) inline void storeEightBytes(uint8_t* out, __m256i values) {
  const __m256i words = _mm256_packus_epi32(values, values);
  const __m256i bytes = _mm256_packus_epi16(words, words);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                   _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1)));
}

__attribute__((target("avx2"))) void blendLinesWhole(uint8_t* out, const uint8_t* lower, const uint8_t* upper,
                                                     uint32_t units, size_t count) {
  const __m256i weight = _mm256_set1_epi32(static_cast<int32_t>(units));
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i a = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + i)));
    const __m256i b = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + i)));
    storeEightBytes(out + i, wholeBlend8(a, b, weight));
  }
  for (; i < count; ++i) out[i] = wholeBlend(lower[i], upper[i], units);
}

// The horizontal blend of one row from its blended values (with a copy of
// the last column and 16 spare bytes after them), eight destination bytes
// (two groups) at a time: each group's 16 values are loaded at once and
// shuffled into place.
__attribute__((target("avx2"))) void blendAcrossWhole(const ResamplePlan& plan, const uint8_t* values, uint8_t* out) {
  const size_t bytes = plan.byteUnits.size();
  const __m256i three = _mm256_set1_epi32(3);
  size_t j = 0;
  for (size_t g = 0; j + 8 <= bytes; j += 8, g += 2) {
    const __m256i window = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + plan.groupStart[g]))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + plan.groupStart[g + 1])), 1);
    const __m256i places = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plan.groupPlaces.data() + 16 * g));
    const __m256i a = _mm256_shuffle_epi8(window, places);
    const __m256i b = _mm256_shuffle_epi8(window, _mm256_add_epi8(places, three));
    const __m256i units = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plan.byteUnits.data() + j));
    storeEightBytes(out + j, wholeBlend8(a, b, units));
  }
  for (; j < bytes; ++j) out[j] = wholeBlend(values[plan.byteLeft[j]], values[plan.byteLeft[j] + 3], plan.byteUnits[j]);
}

void resampleRowsWhole(const ResamplePlan& plan, const PixelBuffer& source, PixelBuffer& destination, int32_t firstRow,
                       int32_t lastRow) {
  const size_t valueCount = 3 * plan.usedColumnBytes.size();
  std::vector<uint8_t> blended(valueCount + 32, 0);
  std::vector<uint8_t> lowerValues, upperValues;
  if (!plan.contiguous) {
    lowerValues.resize(valueCount);
    upperValues.resize(valueCount);
  }
  const size_t sourceStride = static_cast<size_t>(source.rowStride());
  const size_t destStride = static_cast<size_t>(destination.rowStride());
  for (int32_t r = firstRow; r < lastRow; ++r) {
    const Sample& row = plan.rows[static_cast<size_t>(r)];
    const uint8_t* lower = source.bits() + static_cast<size_t>(row.lowerIndex) * sourceStride;
    const uint8_t* upper = source.bits() + static_cast<size_t>(row.upperIndex) * sourceStride;
    if (!plan.contiguous) {
      for (size_t k = 0; k < plan.usedColumnBytes.size(); ++k) {
        std::memcpy(lowerValues.data() + 3 * k, lower + plan.usedColumnBytes[k], 3);
        std::memcpy(upperValues.data() + 3 * k, upper + plan.usedColumnBytes[k], 3);
      }
      lower = lowerValues.data();
      upper = upperValues.data();
    }
    blendLinesWhole(blended.data(), lower, upper, plan.rowUnits[static_cast<size_t>(r)], valueCount);
    std::memcpy(blended.data() + valueCount, blended.data() + valueCount - 3, 3);
    blendAcrossWhole(plan, blended.data(), destination.bits() + static_cast<size_t>(r) * destStride);
  }
}
#endif

// Destination rows [firstRow, lastRow) in the bottom-up numbering.
void resampleRows(const ResamplePlan& plan, const PixelBuffer& source, PixelBuffer& destination, int32_t firstRow,
                  int32_t lastRow) {
#if ZEFRIN_RESAMPLE_AVX2
  if (plan.whole) {
    resampleRowsWhole(plan, source, destination, firstRow, lastRow);
    return;
  }
#endif
  std::vector<double> blended(3 * plan.usedColumnBytes.size());
  const size_t sourceStride = static_cast<size_t>(source.rowStride());
  const size_t destStride = static_cast<size_t>(destination.rowStride());
  const uint8_t* sourceBits = source.bits();
  uint8_t* destBits = destination.bits();

  for (int32_t r = firstRow; r < lastRow; ++r) {
    const Sample& row = plan.rows[static_cast<size_t>(r)];
    const uint8_t* lower = sourceBits + static_cast<size_t>(row.lowerIndex) * sourceStride;
    const uint8_t* upper = sourceBits + static_cast<size_t>(row.upperIndex) * sourceStride;
    const double fy = row.weight;
    const double gy = 1.0 - fy;
    if (plan.contiguous) {
      blendLines(blended.data(), lower, upper, gy, fy, blended.size());
    } else {
      double* blend = blended.data();
      for (const size_t offset : plan.usedColumnBytes) {
        for (size_t k = 0; k < 3; ++k) {
          blend[k] = roundHalfEvenNonNegative(gy * lower[offset + k] + fy * upper[offset + k]);
        }
        blend += 3;
      }
    }
    blendAcross(destBits + static_cast<size_t>(r) * destStride, blended.data(), plan.byteLeft.data(),
                plan.byteRight.data(), plan.byteComplement.data(), plan.byteWeight.data(),
                static_cast<int32_t>(plan.byteLeft.size()));
  }
}

}  // namespace

void resampleBilinear(const PixelBuffer& source, PixelBuffer& destination) {
  if (!source.hasRaster() || !destination.hasRaster()) return;
  resampleRows(planFor(source, destination), source, destination, 0, destination.height());
}

void resampleBilinear(const PixelBuffer& source, PixelBuffer& destination, const ProcessingContext& context) {
  ProgressMeter meter(context, destination.height());
  if (source.hasRaster() && destination.hasRaster()) {
    const ResamplePlan plan = planFor(source, destination);
    forEachBlock(0, destination.height(), 3 * int64_t{destination.width()} * 4, context, meter,
                 [&](int32_t first, int32_t last) { resampleRows(plan, source, destination, first, last); });
  }
  meter.finish();
}

}  // namespace zefrin
