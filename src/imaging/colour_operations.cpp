/*
 * Per-pixel colour changes, applied in place. Most run through forEachRun, which clips the mask's
 * rectangle to the buffer and splits its lines into blocks across the context's threads. It hands
 * each selected run, cut to the rectangle, to a change function: grey conversion, byte inversion,
 * a 256-entry table per channel, or an HLS round trip. addNoise instead walks columns on the
 * calling thread, so its random draws come in one fixed order.
 */
#include "imaging/colour_operations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "imaging/buffer_access.h"
#include "imaging/grey_line.h"
#include "imaging/hls.h"
#include "imaging/line_prefetch.h"
#include "imaging/parallel_rows.h"
#include "imaging/vector_clones.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

int32_t progressMaximum(const ProcessingRect& rect) {
  // The difference is taken in 64 bits and clamped, so extreme edges cannot overflow. For example,
  // left 10 and right 109 give 297. The unclipped mask rectangle is used, as the header's maximum
  // states.
  return static_cast<int32_t>(
      std::clamp<int64_t>(3 * int64_t{rect.right} - 3 * int64_t{rect.left}, INT32_MIN, INT32_MAX));
}

// Calls change(first byte, pixel count) for every run of selected pixels,
// lines spread over the context's threads.
void forEachRun(PixelBuffer& target, const SelectionMask& mask, const ProcessingContext& context, int64_t costPerPixel,
                const std::function<void(uint8_t*, int32_t)>& change) {
  const ProcessingRect rect = clippedTo(target, mask.rect());
  ProgressMeter meter(context, progressMaximum(mask.rect()));
  if (!rect.empty()) {
    // The pixel count times 3 gives bytes; the per-pixel cost scales this into the per-line cost
    // handed to forEachBlock.
    const int32_t lineBytes = 3 * (rect.right - rect.left + 1);
    const int64_t bytesPerLine = int64_t{lineBytes} * costPerPixel;
    forEachBlock(rect.top, rect.bottom + 1, bytesPerLine, context, meter, [&](int32_t first, int32_t last) {
      for (int32_t y = first; y < last; ++y) {
        uint8_t* line = lineOf(target, y);
        // The next line of the same block is requested in advance; the last line of a block
        // requests nothing beyond it.
        if (y + 1 < last) askForLine(lineOf(target, y + 1) + 3 * static_cast<size_t>(rect.left), lineBytes);
        for (const Region::Run& run : mask.runs(y)) {
          // Run ends are exclusive. For example, a run of 5..20 in a rectangle from 8 to 15
          // becomes 8..16, which is 8 pixels.
          const int32_t start = std::max(run.start, rect.left);
          const int32_t end = std::min(run.end, rect.right + 1);
          if (start < end) change(line + 3 * static_cast<size_t>(start), end - start);
        }
      }
    });
  }
  // Finishing runs even when the rectangle is empty, so the meter always ends complete.
  meter.finish();
}

ZEFRIN_VECTOR_CLONES void invertBytes(uint8_t* bytes, int32_t count) {
  for (int32_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(255 - bytes[i]);
}

// Channel 0 is the first byte of each pixel, which is blue in storage order, so tables come in
// blue, green, red order.
void mapBytes(uint8_t* bytes, int32_t pixels, const std::array<std::array<uint8_t, 256>, 3>& tables) {
  for (int32_t i = 0; i < pixels; ++i) {
    uint8_t* p = bytes + 3 * i;
    p[0] = tables[0][p[0]];
    p[1] = tables[1][p[1]];
    p[2] = tables[2][p[2]];
  }
}

void mapWithTables(PixelBuffer& target, const std::array<std::array<uint8_t, 256>, 3>& tables,
                   const SelectionMask& mask, const ProcessingContext& context) {
  forEachRun(target, mask, context, 1, [&](uint8_t* bytes, int32_t count) { mapBytes(bytes, count, tables); });
}

// Tables for blue, green and red from one rule per channel.
template <typename Rule>
std::array<std::array<uint8_t, 256>, 3> tablesFrom(Rule rule) {
  // Each of the 768 entries is computed once, so every pixel afterwards costs three lookups.
  std::array<std::array<uint8_t, 256>, 3> tables{};
  for (int channel = 0; channel < 3; ++channel)
    for (int32_t v = 0; v < 256; ++v) tables[static_cast<size_t>(channel)][static_cast<size_t>(v)] = rule(channel, v);
  return tables;
}

}  // namespace

void greyScale(PixelBuffer& target, const SelectionMask& mask, const ProcessingContext& context) {
  // greyLine already has the (first byte, pixel count) shape, so it is passed as the change
  // itself.
  forEachRun(target, mask, context, 1, greyLine);
}

void negative(PixelBuffer& target, const SelectionMask& mask, const ProcessingContext& context) {
  // Every byte of the run is inverted alike, so the pixel count is turned into a byte count.
  forEachRun(target, mask, context, 1, [](uint8_t* bytes, int32_t count) { invertBytes(bytes, 3 * count); });
}

void fade(PixelBuffer& target, int32_t amount, const SelectionMask& mask, const ProcessingContext& context) {
  mapWithTables(target, tablesFrom([amount](int, int32_t v) {
                  // The product is taken in 64 bits. For example, amount 220 and value 200 give
                  // 44000 / 255 = 172; a result outside 0..255 is limited.
                  return limitToByte(static_cast<int32_t>(int64_t{amount} * v / 255));
                }),
                mask, context);
}

void stripChannels(PixelBuffer& target, int32_t redPercent, int32_t greenPercent, int32_t bluePercent,
                   const SelectionMask& mask, const ProcessingContext& context) {
  const std::array<int32_t, 3> percents{bluePercent, greenPercent, redPercent};  // storage order
  mapWithTables(target, tablesFrom([&](int channel, int32_t v) {
                  return limitToByte(static_cast<int32_t>(std::clamp<int64_t>(
                      int64_t{v} * percents[static_cast<size_t>(channel)] / 100, INT32_MIN, INT32_MAX)));
                }),
                mask, context);
}

void lighten(PixelBuffer& target, int32_t amount, const SelectionMask& mask, const ProcessingContext& context) {
  // For example, amount 20 gives 1.2, so lightness 0.5 becomes 0.6 and 0.9 is capped at 1.
  const float factor = 1.0f + static_cast<float>(amount) / 100.0f;
  // The HLS round trip is costlier per pixel than a table lookup, so each line is weighted 16
  // instead of 1.
  forEachRun(target, mask, context, 16, [factor](uint8_t* bytes, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      uint8_t* p = bytes + 3 * i;
      // The conversions take red, green, blue, which are bytes 2, 1, 0.
      const Hls hls = hlsFromRgb(p[2], p[1], p[0]);
      int32_t red = 0, green = 0, blue = 0;
      rgbFromHls(hls.h, hls.s, std::min(hls.l * factor, 1.0f), red, green, blue);
      p[0] = limitToByte(blue);
      p[1] = limitToByte(green);
      p[2] = limitToByte(red);
    }
  });
}

void colouriseHue(PixelBuffer& target, float hue, const SelectionMask& mask, const ProcessingContext& context) {
  forEachRun(target, mask, context, 16, [hue](uint8_t* bytes, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      uint8_t* p = bytes + 3 * i;
      Hls hls = hlsFromRgb(p[2], p[1], p[0]);
      // Pixels with hue 0 are given saturation 0.5, so they take the new hue visibly.
      if (hls.h == 0.0f) hls.s = 0.5f;
      int32_t red = 0, green = 0, blue = 0;
      rgbFromHls(hue, hls.s, hls.l, red, green, blue);
      p[0] = limitToByte(blue);
      p[1] = limitToByte(green);
      p[2] = limitToByte(red);
    }
  });
}

void addNoise(PixelBuffer& target, int32_t percent, bool random, RandomSource& source, const SelectionMask& mask,
              const ProcessingContext& context) {
  // One random sequence: column by column on the calling thread.
  const ProcessingRect rect = clippedTo(target, mask.rect());
  ProgressMeter meter(context, progressMaximum(mask.rect()));
  // For example, percent 50 gives range 64 and half 32, so a draw of 0.25 changes each channel by
  // 16 - 32 = -16.
  const int32_t range = static_cast<int32_t>(int64_t{percent} * 128 / 100);
  const int32_t half = range / 2;
  // Empty or raster-less rectangles have right below left after clipping, so nothing is visited.
  for (int32_t x = rect.left; x <= rect.right; ++x) {
    for (int32_t y = rect.bottom; y >= rect.top; --y) {
      if (!mask.contains(x, y)) continue;
      // This draw is taken for every selected pixel, even a skipped one. For example, with percent
      // 30 a draw of 0.2 gives 20, which is not above 30, so the pixel keeps its value.
      if (random && !(100.0f * source.uniform() > static_cast<float>(percent))) continue;
      uint8_t* p = lineOf(target, y) + 3 * static_cast<size_t>(x);
      for (int c = 0; c < 3; ++c) {
        const double draw = source.uniform();
        // A fresh draw is taken for each channel, in byte order blue, green, red.
        p[c] = limitToByte(roundHalfEven(draw * range + p[c] - half));
      }
    }
    // Progress is reported once per finished column, as a count of columns done out of the
    // rectangle's width.
    meter.report(int64_t{x} - rect.left + 1, int64_t{rect.right} - rect.left + 1);
  }
  meter.finish();
}

}  // namespace zefrin
