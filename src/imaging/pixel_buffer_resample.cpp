#include "imaging/pixel_buffer_resample.h"

#include "imaging/parallel_rows.h"
#include "imaging/progress_meter.h"
#include "imaging/vector_clones.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
  return whole + (static_cast<int32_t>(fraction > 0.5) |
                  (static_cast<int32_t>(fraction == 0.5) & whole & 1));
}

inline uint8_t clampToByte(int32_t value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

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
    samples[static_cast<size_t>(i)] = {lowerIndex, std::min(lowerIndex + 1, sourceSize - 1),
                                       position - floorPosition};
  }
  return samples;
}

}  // namespace

void copyPixels(const PixelBuffer& source, PixelBuffer& destination) {
  if (!source.hasRaster() || !destination.hasRaster()) return;
  if (source.width() != destination.width() || source.height() != destination.height()) return;
  const size_t stride = static_cast<size_t>(source.rowStride());
  const size_t pixelBytes = 3 * static_cast<size_t>(source.width());
  for (int32_t r = 0; r < source.height(); ++r) {
    std::memcpy(destination.bits() + static_cast<size_t>(r) * stride,
                source.bits() + static_cast<size_t>(r) * stride, pixelBytes);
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
};

ZEFRIN_VECTOR_CLONES void blendAcross(uint8_t* out, const double* values, const int32_t* left, const int32_t* right,
                                      const double* complement, const double* weight, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const double value = std::nearbyint(complement[i] * values[left[i]] + weight[i] * values[right[i]]);
    out[i] = static_cast<uint8_t>(static_cast<int32_t>(value < 0.0 ? 0.0 : (value > 255.0 ? 255.0 : value)));
  }
}

// The vertical blend of two whole rows. nearbyint rounds halves to even
// (the default rounding mode), as roundHalfEvenNonNegative does, and lets
// the loop vectorise.
ZEFRIN_VECTOR_CLONES void blendLines(double* out, const uint8_t* lower, const uint8_t* upper, double gy, double fy,
                                     size_t count) {
  for (size_t i = 0; i < count; ++i) out[i] = std::nearbyint(gy * lower[i] + fy * upper[i]);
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
  return plan;
}

// Destination rows [firstRow, lastRow) in the bottom-up numbering.
void resampleRows(const ResamplePlan& plan, const PixelBuffer& source, PixelBuffer& destination, int32_t firstRow,
                  int32_t lastRow) {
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
                plan.byteRight.data(), plan.byteComplement.data(), plan.byteWeight.data(), plan.byteLeft.size());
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
