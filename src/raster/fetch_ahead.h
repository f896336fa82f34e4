// Steps along a column of pixels, or down a steep line, move a whole picture
// width at a time: too far apart for the processor to guess what comes next,
// so the drawing asks for the pixel some steps ahead before it is written.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/raster_image.h"

namespace zefrin {

// Fetches the cache line of the pixel `offset` pixels from `from` for a
// coming write. Only the address is formed, never read, so it may lie outside
// the picture near its edges.
inline void fetchAheadForWriting(const Pixel* from, ptrdiff_t offset) {
  __builtin_prefetch(
      reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(from) + static_cast<uintptr_t>(offset) * sizeof(Pixel)),
      1);
}

}  // namespace zefrin
