#include "imaging/streaming_copy.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zefrin {

void copyStreaming(uint8_t* to, const uint8_t* from, size_t count) {
#if defined(__SSE2__)
  // Streaming stores need 16-byte aligned targets: the bytes before the
  // first boundary and after the last are copied as usual.
  const size_t head = std::min(count, static_cast<size_t>(-reinterpret_cast<uintptr_t>(to) & 15u));
  std::memcpy(to, from, head);
  size_t i = head;
  for (; i + 16 <= count; i += 16)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
  std::memcpy(to + i, from + i, count - i);
  // Streamed bytes are seen by other threads once fenced.
  _mm_sfence();
#else
  std::memcpy(to, from, count);
#endif
}

}  // namespace zefrin
