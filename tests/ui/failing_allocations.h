// A test seam for memory running out: while a LargeAllocationFailure is
// alive, the nth allocation of at least `minimumBytes` fails as it does on
// an exhausted machine (operator new throws std::bad_alloc; aligned_alloc
// and calloc, which pictures and pixel buffers come from, return nothing).
// Only the UI tests replace the allocation functions this way.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefrin::testing {

class LargeAllocationFailure {
 public:
  explicit LargeAllocationFailure(int32_t nth, size_t minimumBytes = size_t{1} << 20);
  ~LargeAllocationFailure();
  LargeAllocationFailure(const LargeAllocationFailure&) = delete;
  LargeAllocationFailure& operator=(const LargeAllocationFailure&) = delete;

  // Whether the nth large allocation came (and failed).
  bool fired() const;
};

}  // namespace zefrin::testing
