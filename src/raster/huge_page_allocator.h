// An allocator for picture-sized memory: blocks of 2 MB and more are aligned
// to 2 MB and the kernel is asked to back them with huge pages. A 4000 x 3000
// picture then needs a few dozen page-table entries instead of twelve
// thousand, so drawing all over it misses the TLB far less, and making or
// clearing it takes a few page faults instead of thousands. Where the kernel
// has no huge pages to give, the memory is ordinary memory.
#pragma once

#include <cstddef>
#include <new>

namespace zefrin {

// Allocates `bytes` (huge-page backed when large); throws std::bad_alloc.
void* allocatePictureMemory(size_t bytes);
void freePictureMemory(void* memory) noexcept;

template <typename T>
struct HugePageAllocator {
  using value_type = T;
  HugePageAllocator() noexcept = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) noexcept {}
  T* allocate(size_t count) {
    if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocatePictureMemory(count * sizeof(T)));
  }
  void deallocate(T* memory, size_t) noexcept { freePictureMemory(memory); }
  template <typename U>
  bool operator==(const HugePageAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace zefrin
