// The 24-bit pixel buffer every image operation works on. The buffer keeps
// its pixel memory itself, laid out as a device-independent bitmap:
// - row 0 is the bottom line of the picture; picture line y (from the top)
//   is row height - 1 - y;
// - each pixel is three bytes, blue, green, red: pixel column p occupies
//   bytes 3p, 3p + 1 and 3p + 2 of its row;
// - rows are padded to a multiple of 4 bytes (rowStride). Padding is
//   zero from creation on and no operation writes it.
// Byte (x, r) lies at bits() + r * rowStride() + x.
//
// Pictures come in and go out as RasterImage (32-bit, top to bottom). The
// block transfers use picture coordinates (top-down) for the buffer too, and
// are clipped to both rasters: pixels whose source lies outside the source
// raster are left as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "raster/raster_image.h"
#include "platform/seams/clipboard.h"
#include "platform/seams/messenger.h"
#include "platform/seams/random_source.h"

namespace zefrin {

// The standard 40-byte bitmap information header, kept as data.
struct BitmapInfoHeader {
  uint32_t headerSize = 40;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows are stored bottom-up
  uint16_t planes = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;  // uncompressed
  uint32_t imageSize = 0;    // rowStride * height
};

// Largest width and height Create accepts. 30000 x 30000 is 2.7 GB of
// pixels, which still fits the 32-bit image size field.
inline constexpr int32_t kMaxPixelBufferSide = 30000;

// (3 * width + 3) with the two low bits cleared.
constexpr int32_t rowStrideFor(int32_t width) { return (3 * width + 3) & ~3; }

class PixelBuffer {
 public:
  PixelBuffer() = default;
  ~PixelBuffer() = default;
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

  // Drops any raster held, then makes a zeroed one of width x height.
  // False, with the buffer empty and its size 0 x 0, for sizes <= 0, sizes
  // above kMaxPixelBufferSide, or when the memory cannot be had.
  bool create(int32_t width, int32_t height);

  // A buffer the size of the picture holding a copy of it. An empty picture
  // (or one wider or higher than kMaxPixelBufferSide) leaves the buffer
  // empty; memory running out throws std::bad_alloc, since an empty buffer
  // would make the operation after it quietly do nothing.
  void createFromPicture(const RasterImage& picture);

  // Copies src, from (srcLeft, srcTop), into this buffer at (0, 0). A
  // negative width or height means this buffer's own.
  void loadFrom(const RasterImage& src, int32_t srcLeft, int32_t srcTop, int32_t srcWidth = -1, int32_t srcHeight = -1);

  // Copies this buffer, from (srcLeft, srcTop), onto dst at (destLeft,
  // destTop). A negative width or height means this buffer's own.
  void paintOnto(RasterImage& dst, int32_t destLeft = 0, int32_t destTop = 0, int32_t destWidth = -1,
                 int32_t destHeight = -1, int32_t srcLeft = 0, int32_t srcTop = 0) const;

  int32_t rowStride() const { return rowStrideFor(header_.width); }
  // The header's values; they survive ClearUp.
  int32_t width() const { return header_.width; }
  int32_t height() const { return header_.height; }
  const BitmapInfoHeader& header() const { return header_; }

  // First byte of row 0; nullptr when no raster exists.
  uint8_t* bits() { return bits_.get(); }
  const uint8_t* bits() const { return bits_.get(); }
  bool hasRaster() const { return bits_ != nullptr; }

  // A new buffer of newWidth x newHeight (height first) with this one's
  // picture: an exact copy at the same size, bilinear interpolation
  // otherwise. nullptr when this buffer is empty or the new one cannot be
  // made (sizes <= 0 included). This buffer is not changed.
  std::unique_ptr<PixelBuffer> resampled(int32_t newHeight, int32_t newWidth) const;

  // With asDib: says it cannot and puts nothing. Otherwise puts the picture
  // on the clipboard as a plain bitmap. True when the clipboard took it.
  bool copyToClipboard(bool asDib, ClipboardSink& clipboard, Messenger& messenger) const;

  // Fills the pixels with noise after reseeding from the clock: grey values
  // row by row with grey, otherwise column by column blue 0 and independent
  // green and red.
  void fillWithNoise(bool grey, RandomSource& random);

  // Drops the raster; width and height keep their values.
  void release();

 private:
  struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };

  BitmapInfoHeader header_;
  std::unique_ptr<uint8_t, FreeBytes> bits_;
};

inline constexpr const char* kDibClipboardMessage =
    "I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!";

}  // namespace zefrin
