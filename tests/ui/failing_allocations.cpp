/*
 * Replaces the global operator new, calloc and aligned_alloc so that, while a
 * LargeAllocationFailure is alive, the nth allocation of at least the minimum size fails. The
 * constructor sets the shared counters, each large enough allocation counts down, and the
 * destructor disarms the counter. Smaller allocations, and every allocation while disarmed, go
 * straight to the C library.
 */
#include "failing_allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace zefrin::testing {

namespace {

std::atomic<int32_t> countdown{0};  // 0: disarmed
std::atomic<size_t> minimum{0};
std::atomic<bool> failed{false};

// Whether this allocation is the one to fail.
bool failsNow(size_t bytes) {
  // The relaxed check skips the atomic decrement for small or disarmed requests. Only the call
  // that takes the count from 1 to 0 fails; later calls see 0 or less and pass.
  if (countdown.load(std::memory_order_relaxed) <= 0 || bytes < minimum.load(std::memory_order_relaxed)) return false;
  if (countdown.fetch_sub(1) != 1) return false;
  failed = true;
  return true;
}

}  // namespace

LargeAllocationFailure::LargeAllocationFailure(int32_t nth, size_t minimumBytes) {
  // failed is reset before countdown arms, so a new guard never reports an earlier firing.
  failed = false;
  minimum = minimumBytes;
  countdown = nth;
}

LargeAllocationFailure::~LargeAllocationFailure() { countdown = 0; }

bool LargeAllocationFailure::fired() const { return failed; }

}  // namespace zefrin::testing

void* operator new(std::size_t bytes) {
  if (zefrin::testing::failsNow(bytes)) throw std::bad_alloc();
  // A zero-byte request still gets a block of its own, as operator new requires.
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// glibc's own, which the replacement below hands on to.
extern "C" void* __libc_calloc(size_t count, size_t size);

extern "C" void* calloc(size_t count, size_t size) noexcept {
  // size is checked against zero, and count is checked before multiplying, so an overflowing count
  // * size is never counted and is handed on unchanged.
  if (size != 0 && count <= SIZE_MAX / size && zefrin::testing::failsNow(count * size)) return nullptr;
  return __libc_calloc(count, size);
}

extern "C" void* aligned_alloc(size_t alignment, size_t bytes) noexcept {
  if (zefrin::testing::failsNow(bytes)) return nullptr;
  // memalign from malloc.h does the aligned allocation once the countdown lets it through.
  return memalign(alignment, bytes);
}
