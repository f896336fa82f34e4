// Small pictures for the image operation tests, drawn in code.
#pragma once

#include <cstdint>
#include <functional>

#include "imaging/pixel_buffer.h"

namespace zefrin::testing {

// The defaulted comparison lets EXPECT_EQ compare whole pixels.
struct Rgb {
  int32_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// A buffer whose picture pixel (x, y) is paint(x, y).
inline PixelBuffer bufferOf(int32_t width, int32_t height, const std::function<Rgb(int32_t, int32_t)>& paint) {
  PixelBuffer buffer;
  buffer.create(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const Rgb c = paint(x, y);
      // Picture row y is stored in buffer row height - 1 - y, with rows rowStride bytes apart;
      // each pixel takes 3 bytes in blue, green, red order.
      uint8_t* p = buffer.bits() + static_cast<size_t>(height - 1 - y) * buffer.rowStride() + 3 * x;
      p[0] = static_cast<uint8_t>(c.blue);
      p[1] = static_cast<uint8_t>(c.green);
      p[2] = static_cast<uint8_t>(c.red);
    }
  }
  return buffer;
}

inline Rgb pixelOf(const PixelBuffer& buffer, int32_t x, int32_t y) {
  // Reads the same bottom-up, blue-first layout that bufferOf writes, so pixelOf returns paint(x,
  // y) for channels within 0..255.
  const uint8_t* p = buffer.bits() + static_cast<size_t>(buffer.height() - 1 - y) * buffer.rowStride() + 3 * x;
  return Rgb{p[2], p[1], p[0]};
}

// Busy, repeatable content that also reaches 0 and 255 (so limits matter).
inline Rgb noisyPixel(int32_t x, int32_t y, uint32_t seed = 1) {
  // x, y and seed are multiplied by different constants and XORed; the shifts and the multiply
  // then spread the bits, so neighbouring pixels differ.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  auto channel = [](uint32_t v) {
    const int32_t c = static_cast<int32_t>(v & 0xFF);
    // 20 of the 256 byte values at each end are folded to 0 or 255, so each channel hits each
    // limit about one time in 13.
    return c < 20 ? 0 : (c > 235 ? 255 : c);
  };
  return Rgb{channel(h), channel(h >> 8), channel(h >> 16)};
}

inline PixelBuffer noisyBuffer(int32_t width, int32_t height, uint32_t seed = 1) {
  return bufferOf(width, height, [seed](int32_t x, int32_t y) { return noisyPixel(x, y, seed); });
}

inline PixelBuffer uniformBuffer(int32_t width, int32_t height, Rgb colour) {
  return bufferOf(width, height, [colour](int32_t, int32_t) { return colour; });
}

}  // namespace zefrin::testing
