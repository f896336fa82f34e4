#include "imaging/pixel_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "imaging/pixel_buffer_resample.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

// The part of a block transfer that lies inside both rasters along one axis:
// offsets i in [first, last) with 0 <= i < length, destStart + i inside the
// destination and sourceStart + i inside the source. Worked in 64 bits so no
// offset can overflow.
struct ClippedSpan {
  int32_t first = 0;
  int32_t last = 0;
  bool empty() const { return last <= first; }
};

ClippedSpan clipSpan(int32_t length, int32_t destStart, int32_t destSize, int32_t sourceStart, int32_t sourceSize) {
  const int64_t first = std::max({int64_t{0}, -int64_t{destStart}, -int64_t{sourceStart}});
  const int64_t last = std::min({int64_t{length}, int64_t{destSize} - destStart, int64_t{sourceSize} - sourceStart});
  if (last <= first) return {};
  return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

}  // namespace

bool PixelBuffer::create(int32_t width, int32_t height) {
  release();
  // Until memory exists the buffer reports no size, so a caller that goes on
  // after a failure walks no rows.
  header_ = BitmapInfoHeader{};
  if (width <= 0 || height <= 0 || width > kMaxPixelBufferSide || height > kMaxPixelBufferSide) {
    return false;
  }
  const size_t stride = static_cast<size_t>(rowStrideFor(width));
  if (static_cast<size_t>(height) > std::numeric_limits<size_t>::max() / stride) return false;
  const size_t byteCount = stride * static_cast<size_t>(height);
  // calloc: zeroed pixels and padding, and no exception when memory runs out.
  bits_.reset(static_cast<uint8_t*>(std::calloc(byteCount, 1)));
  if (!bits_) return false;
  header_.width = width;
  header_.height = height;
  header_.imageSize = static_cast<uint32_t>(byteCount);
  return true;
}

void PixelBuffer::createFromPicture(const RasterImage& picture) {
  if (create(picture.width(), picture.height())) {
    loadFrom(picture, 0, 0);
    return;
  }
  const auto possible = [](int32_t side) { return side > 0 && side <= kMaxPixelBufferSide; };
  if (possible(picture.width()) && possible(picture.height())) throw std::bad_alloc();
}

void PixelBuffer::loadFrom(const RasterImage& src, int32_t srcLeft, int32_t srcTop, int32_t srcWidth,
                           int32_t srcHeight) {
  if (!hasRaster()) return;
  const int32_t w = srcWidth < 0 ? width() : srcWidth;
  const int32_t h = srcHeight < 0 ? height() : srcHeight;
  const ClippedSpan xs = clipSpan(w, 0, width(), srcLeft, src.width());
  const ClippedSpan ys = clipSpan(h, 0, height(), srcTop, src.height());
  if (xs.empty() || ys.empty()) return;
  const size_t stride = static_cast<size_t>(rowStride());
  for (int32_t i = ys.first; i < ys.last; ++i) {
    const Pixel* from = src.row(srcTop + i) + srcLeft;
    uint8_t* to = bits_.get() + static_cast<size_t>(height() - 1 - i) * stride;
    for (int32_t x = xs.first; x < xs.last; ++x) {
      const Pixel p = from[x];
      uint8_t* bytes = to + 3 * static_cast<size_t>(x);
      bytes[0] = static_cast<uint8_t>(p);
      bytes[1] = static_cast<uint8_t>(p >> 8);
      bytes[2] = static_cast<uint8_t>(p >> 16);
    }
  }
}

void PixelBuffer::paintOnto(RasterImage& dst, int32_t destLeft, int32_t destTop, int32_t destWidth, int32_t destHeight,
                            int32_t srcLeft, int32_t srcTop) const {
  if (!hasRaster()) return;
  const int32_t w = destWidth < 0 ? width() : destWidth;
  const int32_t h = destHeight < 0 ? height() : destHeight;
  const ClippedSpan xs = clipSpan(w, destLeft, dst.width(), srcLeft, width());
  const ClippedSpan ys = clipSpan(h, destTop, dst.height(), srcTop, height());
  if (xs.empty() || ys.empty()) return;
  const size_t stride = static_cast<size_t>(rowStride());
  for (int32_t i = ys.first; i < ys.last; ++i) {
    const uint8_t* from = bits_.get() + static_cast<size_t>(height() - 1 - (srcTop + i)) * stride;
    Pixel* to = dst.row(destTop + i);
    for (int32_t x = xs.first; x < xs.last; ++x) {
      const uint8_t* bytes = from + 3 * static_cast<size_t>(srcLeft + x);
      to[destLeft + x] = 0xFF000000u | (static_cast<Pixel>(bytes[2]) << 16) | (static_cast<Pixel>(bytes[1]) << 8) |
                         static_cast<Pixel>(bytes[0]);
    }
  }
}

std::unique_ptr<PixelBuffer> PixelBuffer::resampled(int32_t newHeight, int32_t newWidth) const {
  if (!hasRaster()) return nullptr;
  auto result = std::make_unique<PixelBuffer>();
  if (!result->create(newWidth, newHeight)) return nullptr;
  if (newWidth == width() && newHeight == height()) {
    copyPixels(*this, *result);
  } else {
    resampleBilinear(*this, *result);
  }
  return result;
}

bool PixelBuffer::copyToClipboard(bool asDib, ClipboardSink& clipboard, Messenger& messenger) const {
  if (asDib) {
    messenger.information(kDibClipboardMessage);
    return false;
  }
  if (!hasRaster()) return false;
  try {
    RasterImage picture(width(), height());
    paintOnto(picture);
    return clipboard.putBitmap(picture);
  } catch (const std::bad_alloc&) {
    return false;  // no memory for the bitmap: nothing was put
  }
}

void PixelBuffer::fillWithNoise(bool grey, RandomSource& random) {
  random.reseedFromClock();
  if (!hasRaster()) return;
  auto draw = [&random] { return static_cast<uint8_t>(roundHalfEven(static_cast<double>(random.uniform()) * 255.0)); };
  const size_t stride = static_cast<size_t>(rowStride());
  uint8_t* bits = bits_.get();
  if (grey) {
    for (int32_t r = 0; r < height(); ++r) {
      uint8_t* row = bits + static_cast<size_t>(r) * stride;
      for (int32_t p = 0; p < width(); ++p) {
        const uint8_t value = draw();
        std::memset(row + 3 * static_cast<size_t>(p), value, 3);
      }
    }
    return;
  }
  for (int32_t p = 0; p < width(); ++p) {
    for (int32_t r = 0; r < height(); ++r) {
      uint8_t* bytes = bits + static_cast<size_t>(r) * stride + 3 * static_cast<size_t>(p);
      bytes[0] = 0;
      bytes[1] = draw();
      bytes[2] = draw();
    }
  }
}

void PixelBuffer::release() { bits_.reset(); }

}  // namespace zefrin
