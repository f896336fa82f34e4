// Finding a picture line in a pixel buffer: rows are stored bottom-up, so
// picture line y is row height - 1 - y.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/pixel_buffer.h"
#include "imaging/processing_context.h"

namespace zefrin {

inline uint8_t* lineOf(PixelBuffer& buffer, int32_t y) {
  return buffer.bits() + static_cast<size_t>(buffer.height() - 1 - y) * static_cast<size_t>(buffer.rowStride());
}
inline const uint8_t* lineOf(const PixelBuffer& buffer, int32_t y) {
  return buffer.bits() + static_cast<size_t>(buffer.height() - 1 - y) * static_cast<size_t>(buffer.rowStride());
}

// The part of rect that lies inside the buffer.
inline ProcessingRect clippedTo(const PixelBuffer& buffer, ProcessingRect rect) {
  if (rect.left < 0) rect.left = 0;
  if (rect.top < 0) rect.top = 0;
  if (rect.right > buffer.width() - 1) rect.right = buffer.width() - 1;
  if (rect.bottom > buffer.height() - 1) rect.bottom = buffer.height() - 1;
  if (!buffer.hasRaster()) rect.right = rect.left - 1;
  return rect;
}

inline uint8_t limitToByte(int32_t value) { return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value)); }

}  // namespace zefrin
