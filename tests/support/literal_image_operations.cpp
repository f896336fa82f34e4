/*
 * Reference image operations that read and write 3-byte pixels one at a time through byteAt.
 * byteAt puts picture row y at buffer row height - 1 - y, with channel 0 blue, 1 green and 2 red.
 * literalProcessImage picks a convolution, a 3 by 3 rank filter, or a convolution followed by an
 * image sum, by filter number. It works in the work buffer and puts the result back in the image.
 * The black-and-white and palette operations diffuse error into pixels not yet visited, then copy
 * the result buffer back over the source.
 */
#include "support/literal_image_operations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/numbers.h"

namespace zefrin::testing {

namespace {

// Byte c of picture pixel (x, y).
uint8_t& byteAt(PixelBuffer& b, int32_t x, int32_t y, int32_t c) {
  // Rows are stored bottom-up and rowStride may exceed 3 * width, so the row offset uses the
  // stride and the column offset uses 3 bytes per pixel.
  return b.bits()[static_cast<size_t>(b.height() - 1 - y) * b.rowStride() + 3 * x + c];
}
uint8_t byteAt(const PixelBuffer& b, int32_t x, int32_t y, int32_t c) {
  return b.bits()[static_cast<size_t>(b.height() - 1 - y) * b.rowStride() + 3 * x + c];
}
// A null region admits every pixel.
bool inRegion(const Region* region, int32_t x, int32_t y) { return !region || region->contains(x, y); }
int32_t limit(int32_t v) { return std::clamp(v, 0, 255); }

}  // namespace

void copyBuffer(const PixelBuffer& from, PixelBuffer& to) {
  to.create(from.width(), from.height());
  // This copies rowStride * height bytes of the source, padding included, after create sizes the
  // target to the same dimensions.
  std::memcpy(to.bits(), from.bits(), static_cast<size_t>(from.rowStride()) * from.height());
}

bool sameBytes(const PixelBuffer& a, const PixelBuffer& b) {
  // The byte comparison also covers row padding, so two pictures with equal pixels but different
  // padding compare unequal.
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.bits(), b.bits(), static_cast<size_t>(a.rowStride()) * a.height()) == 0;
}

void literalConvolve(const PixelBuffer& s, PixelBuffer& d, const FilterKernel& kernel, const ProcessingRect& rect,
                     const Region* region) {
  const int32_t h = kernel.half();
  // A kernel weight of 0 is treated as 1, so the sum is taken unscaled instead of dividing by
  // zero.
  const int32_t weight = kernel.weight() == 0 ? 1 : kernel.weight();
  // A border of kernel half-width is skipped inside rect, so no kernel tap reads outside it.
  for (int32_t x = rect.left + h; x <= rect.right - h; ++x) {
    for (int32_t y = rect.bottom - h; y >= rect.top + h; --y) {
      if (!inRegion(region, x, y)) continue;
      for (int32_t c = 0; c < 3; ++c) {
        int32_t sum = 0;
        for (int32_t a = -h; a <= h; ++a)
          for (int32_t b = -h; b <= h; ++b) sum += byteAt(s, x + a, y - b, c) * kernel.at(a, b);
        byteAt(d, x, y, c) = static_cast<uint8_t>(limit(truncDiv(sum, weight)));
      }
    }
  }
}

void literalRank(const PixelBuffer& s, PixelBuffer& d, int32_t type, const ProcessingRect& rect, const Region* region) {
  for (int32_t x = rect.left + 1; x <= rect.right - 1; ++x) {
    for (int32_t y = rect.bottom - 1; y >= rect.top + 1; --y) {
      if (!inRegion(region, x, y)) continue;
      for (int32_t c = 0; c < 3; ++c) {
        // The minimum starts at 255, and the maximum and the mean's sum start at 0.
        int32_t value = type == 10 ? 255 : 0;
        for (int32_t a = -1; a <= 1; ++a) {
          for (int32_t b = -1; b <= 1; ++b) {
            const int32_t v = byteAt(s, x + a, y + b, c);
            if (type == 9) value += v;
            if (type == 10) value = std::min(value, v);
            if (type == 11) value = std::max(value, v);
          }
        }
        // The mean divides as integers, so a sum of 100 gives 11.
        byteAt(d, x, y, c) = static_cast<uint8_t>(type == 9 ? value / 9 : value);
      }
    }
  }
}

void literalAddImages(const PixelBuffer& from, const ProcessingRect& fromRect, int32_t fromMultiplier,
                      int32_t fromOffset, PixelBuffer& to, const ProcessingRect& toRect, int32_t toMultiplier,
                      int32_t toOffset) {
  for (int32_t x = toRect.left; x <= toRect.right; ++x) {
    for (int32_t y = toRect.bottom; y >= toRect.top; --y) {
      // The two rectangles are aligned at their left and bottom edges.
      const int32_t fx = x + fromRect.left - toRect.left, fy = y + fromRect.bottom - toRect.bottom;
      for (int32_t c = 0; c < 3; ++c) {
        const int32_t v =
            fromMultiplier * (fromOffset + byteAt(from, fx, fy, c)) + toMultiplier * (toOffset + byteAt(to, x, y, c));
        byteAt(to, x, y, c) = static_cast<uint8_t>(limit(v));
      }
    }
  }
}

void literalProcessImage(FilterType type, const FilterKernel* custom, PixelBuffer& image, PixelBuffer& work,
                         const ProcessingRect& rect, const Region* region) {
  const int32_t t = static_cast<int32_t>(type);
  // Types 1 to 6 use a preset kernel, and 13 uses the custom kernel, which must then be non-null.
  if ((t >= 1 && t <= 6) || t == 13) {
    const FilterKernel kernel = t == 13 ? *custom : *presetKernel(type);
    // The work buffer starts as a copy so that pixels the convolution skips keep their values when
    // work is copied back.
    copyBuffer(image, work);
    literalConvolve(image, work, kernel, rect, region);
    copyBuffer(work, image);
  } else if (t == 7) {
    copyBuffer(image, work);
    literalConvolve(image, work, *presetKernel(FilterType::Blur), rect, region);
    // Pixels the blur skipped still equal the image in work, so 2v - v leaves them unchanged.
    literalAddImages(work, rect, -1, 0, image, rect, 2, 0);
  } else if (t == 8) {
    copyBuffer(image, work);
    literalConvolve(image, work, *presetKernel(FilterType::Emboss2), rect, region);
    literalAddImages(work, rect, 1, 127, image, rect, 0, 0);
  } else if (t >= 9 && t <= 11) {
    literalRank(image, work, t, rect, region);
    copyBuffer(work, image);
  }
}

void literalColourOperation(PixelBuffer& target, LiteralColourOperation operation, const ProcessingRect& rect,
                            const Region* region, int32_t red, int32_t green, int32_t blue) {
  for (int32_t x = rect.left; x <= rect.right; ++x) {
    for (int32_t y = rect.bottom; y >= rect.top; --y) {
      if (!inRegion(region, x, y)) continue;
      uint8_t& b = byteAt(target, x, y, 0);
      uint8_t& g = byteAt(target, x, y, 1);
      uint8_t& r = byteAt(target, x, y, 2);
      switch (operation) {
        case LiteralColourOperation::Grey: {
          // The weights total 1000, so grey stays within 0..255. For example r = g = b = 100 gives
          // 100.
          const auto grey = static_cast<uint8_t>(roundHalfEven((222.0 * r + 707.0 * g + 71.0 * b) / 1000.0));
          r = g = b = grey;
          break;
        }
        case LiteralColourOperation::Negative:
          r = static_cast<uint8_t>(255 - r);
          g = static_cast<uint8_t>(255 - g);
          b = static_cast<uint8_t>(255 - b);
          break;
        case LiteralColourOperation::Fade220:
          // Integer scaling by 220/255: 255 becomes 220 and 100 becomes 86.
          r = static_cast<uint8_t>(220 * r / 255);
          g = static_cast<uint8_t>(220 * g / 255);
          b = static_cast<uint8_t>(220 * b / 255);
          break;
        case LiteralColourOperation::Strip:
          // Each channel is scaled by its percentage and capped at 255. The header defaults keep
          // green and blue and drop red, and r 200 at 150 percent caps to 255.
          r = static_cast<uint8_t>(std::min(r * red / 100, 255));
          g = static_cast<uint8_t>(std::min(g * green / 100, 255));
          b = static_cast<uint8_t>(std::min(b * blue / 100, 255));
          break;
      }
    }
  }
}

void literalBlackAndWhite(PixelBuffer& from, PixelBuffer& to, const ProcessingRect& rect, const Region* region) {
  // Greying the source first puts the grey value in channel 0, which the threshold then reads.
  literalColourOperation(from, LiteralColourOperation::Grey, rect, region);
  const int32_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
  auto addAll = [&](int32_t x, int32_t y, int32_t amount) {
    const int32_t v = limit(byteAt(from, x, y, 0) + amount);
    for (int32_t c = 0; c < 3; ++c) byteAt(from, x, y, c) = static_cast<uint8_t>(v);
  };
  for (int32_t x = L; x <= R; ++x) {
    for (int32_t y = B; y >= T; --y) {
      if (!inRegion(region, x, y)) continue;
      const int32_t g = byteAt(from, x, y, 0);
      int32_t e = 0;
      const uint8_t colour = g > 128 ? 255 : 0;
      // Above 128 the pixel turns white and the error 127 - g is negative. For example g 200 gives
      // -73, and the right neighbour receives -73 * 7 / 16 = -31 with truncation.
      if (g > 128) {
        e = 127 - g;
      } else {
        // A dark pixel passes on its own value as error, for example 100 sends 43 to its right
        // neighbour. Grey 16 or less passes nothing.
        e = g > 16 ? g : 0;
      }
      for (int32_t c = 0; c < 3; ++c) byteAt(to, x, y, c) = colour;
      // The loop runs column by column with y falling, so column x + 1 and row y - 1 are both
      // still to be visited. The right neighbour gets nothing from columns R - 1 and R.
      if (x < R - 1) addAll(x + 1, y, e * 7 / 16);
      if (y > T) {
        const int32_t parts[3] = {3, 5, 1};
        for (int32_t dx = -1; dx <= 1; ++dx) {
          const int32_t column = x + dx;
          // Columns 0 and below, and R and above, receive no error from the row below.
          if (column <= 0 || column >= R) continue;
          addAll(column, y - 1, e * parts[dx + 1] / 16);
        }
      }
    }
  }
  // The dithered result ends up in both buffers.
  copyBuffer(to, from);
}

void literalApplyPalette(PixelBuffer& from, PixelBuffer& to, const Palette& palette, const ProcessingRect& rect) {
  for (int32_t x = rect.left; x <= rect.right; ++x) {
    for (int32_t y = rect.bottom; y >= rect.top; --y) {
      const int32_t r = byteAt(from, x, y, 2), g = byteAt(from, x, y, 1), b = byteAt(from, x, y, 0);
      const PaletteEntry& k = palette.entry(palette.closestIndex(r, g, b));
      byteAt(to, x, y, 2) = k.red;
      byteAt(to, x, y, 1) = k.green;
      byteAt(to, x, y, 0) = k.blue;
      const int32_t er = r - k.red, eg = g - k.green, eb = b - k.blue;
      // When the three errors total 3 or less, nothing is spread.
      if (std::abs(er) + std::abs(eg) + std::abs(eb) <= 3) continue;
      auto spread = [&](int32_t px, int32_t py, int32_t parts) {
        byteAt(from, px, py, 2) = static_cast<uint8_t>(limit(byteAt(from, px, py, 2) + er * parts / 16));
        byteAt(from, px, py, 1) = static_cast<uint8_t>(limit(byteAt(from, px, py, 1) + eg * parts / 16));
        byteAt(from, px, py, 0) = static_cast<uint8_t>(limit(byteAt(from, px, py, 0) + eb * parts / 16));
      };
      // Only two neighbours get error, 7/16 to the right and 4/16 to the row the column visits
      // next, and both stay inside rect.
      if (x < rect.right) spread(x + 1, y, 7);
      if (y > rect.top) spread(x, y - 1, 4);
    }
  }
  // The mapped result ends up in both buffers.
  copyBuffer(to, from);
}

}  // namespace zefrin::testing
