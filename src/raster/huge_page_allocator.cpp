#include "raster/huge_page_allocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace zefrin {

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}

void* allocatePictureMemory(size_t bytes) {
  if (bytes < kHugePage) {
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
  }
  // aligned_alloc wants a multiple of the alignment.
  const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  if (rounded < bytes) throw std::bad_alloc();
  void* memory = std::aligned_alloc(kHugePage, rounded);
  if (memory == nullptr) throw std::bad_alloc();
  // Only advice: where it is refused the memory simply stays in small pages.
  ::madvise(memory, rounded, MADV_HUGEPAGE);
  return memory;
}

void freePictureMemory(void* memory) noexcept { std::free(memory); }

}  // namespace zefrin
