#include "imaging/pixel_buffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include <sys/mman.h>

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

// Pictures this large are asked to live in huge pages: filling a buffer of
// small pages costs more page faults than the copy into it.
constexpr size_t kHugePage = size_t{2} << 20;

void adviseHugePages(uint8_t* bytes, size_t count) {
  if (count < 2 * kHugePage) return;
  const auto first = reinterpret_cast<uintptr_t>(bytes);
  const uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (first + count) & ~(kHugePage - 1);
  // Only advice: where it is refused the memory stays in small pages.
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// Four 32-bit pixels as twelve bytes blue, green, red; and back. Worked four
// at a time in whole words, so a row is not copied byte by byte.
static_assert(std::endian::native == std::endian::little, "the words are laid out little-endian");
void packRow(const Pixel* from, uint8_t* to, int32_t count) {
  int32_t x = 0;
  for (; x + 4 <= count; x += 4, from += 4, to += 12) {
    const uint32_t words[3] = {(from[0] & 0xFFFFFFu) | from[1] << 24, (from[1] >> 8 & 0xFFFFu) | from[2] << 16,
                               (from[2] >> 16 & 0xFFu) | from[3] << 8};
    std::memcpy(to, words, 12);
  }
  for (; x < count; ++x, ++from, to += 3) {
    to[0] = static_cast<uint8_t>(*from);
    to[1] = static_cast<uint8_t>(*from >> 8);
    to[2] = static_cast<uint8_t>(*from >> 16);
  }
}

void unpackRow(const uint8_t* from, Pixel* to, int32_t count) {
  int32_t x = 0;
  for (; x + 4 <= count; x += 4, from += 12, to += 4) {
    uint32_t words[3];
    std::memcpy(words, from, 12);
    to[0] = 0xFF000000u | (words[0] & 0xFFFFFFu);
    to[1] = 0xFF000000u | words[0] >> 24 | (words[1] & 0xFFFFu) << 8;
    to[2] = 0xFF000000u | words[1] >> 16 | (words[2] & 0xFFu) << 16;
    to[3] = 0xFF000000u | words[2] >> 8;
  }
  for (; x < count; ++x, from += 3, ++to) {
    *to = 0xFF000000u | (static_cast<Pixel>(from[2]) << 16) | (static_cast<Pixel>(from[1]) << 8) |
          static_cast<Pixel>(from[0]);
  }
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
  adviseHugePages(bits_.get(), byteCount);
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
    packRow(from + xs.first, to + 3 * static_cast<size_t>(xs.first), xs.last - xs.first);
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
    unpackRow(from + 3 * static_cast<size_t>(srcLeft + xs.first), to + destLeft + xs.first, xs.last - xs.first);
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
