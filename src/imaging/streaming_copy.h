// Copying finished bytes into a picture that is not read again soon: the
// bytes go straight to memory instead of first fetching the lines they
// replace into the cache, which saves a third of the memory traffic of a
// filter that writes a whole picture.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefrin {

void copyStreaming(uint8_t* to, const uint8_t* from, size_t count);

}  // namespace zefrin
