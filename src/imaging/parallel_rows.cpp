#include "imaging/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zefrin {

namespace {

// Below this much memory a job is done on the calling thread alone.
constexpr int64_t kMinBytesForThreads = int64_t{1} << 20;
// Blocks per thread: enough that an unlucky thread does not wait long for
// the others, few enough that taking a block costs nothing.
constexpr int32_t kBlocksPerThread = 16;

}  // namespace

int32_t threadCountFor(const ProcessingContext& context) {
  if (context.threads > 0) return context.threads;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int32_t>(std::min(cores, 64u));
}

void forEachBlock(int32_t begin, int32_t end, int64_t bytesPerItem, const ProcessingContext& context,
                  ProgressMeter& meter, const std::function<void(int32_t, int32_t)>& work) {
  if (end <= begin) return;
  const int64_t count = int64_t{end} - begin;
  int32_t threads = threadCountFor(context);
  if (count * std::max<int64_t>(bytesPerItem, 1) < kMinBytesForThreads) threads = 1;
  threads = static_cast<int32_t>(std::min<int64_t>(threads, count));
  const int64_t blockCount = std::min<int64_t>(count, int64_t{threads} * kBlocksPerThread);
  const int64_t blockSize = (count + blockCount - 1) / blockCount;
  const int64_t blocks = (count + blockSize - 1) / blockSize;

  std::atomic<int64_t> nextBlock{0};
  std::atomic<int64_t> finished{0};
  // The first exception of any thread (memory running out, say) stops every
  // thread at its next block and goes on from the calling thread once all
  // have ended: it never ends the program from a helper.
  std::mutex failureLock;
  std::exception_ptr failure;
  auto takeBlocks = [&](bool reporting) {
    try {
      for (;;) {
        const int64_t block = nextBlock.fetch_add(1, std::memory_order_relaxed);
        if (block >= blocks) return;
        const int64_t first = begin + block * blockSize;
        const int64_t last = std::min<int64_t>(first + blockSize, end);
        work(static_cast<int32_t>(first), static_cast<int32_t>(last));
        const int64_t done = finished.fetch_add(1, std::memory_order_acq_rel) + 1;
        if (reporting) meter.report(done, blocks);
      }
    } catch (...) {
      nextBlock.store(blocks, std::memory_order_relaxed);
      const std::lock_guard<std::mutex> hold(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int32_t t = 1; t < threads; ++t) {
      try {
        helpers.emplace_back([&] { takeBlocks(false); });
      } catch (const std::system_error&) {
        break;  // no thread to be had: the others take its blocks
      }
    }
    takeBlocks(true);
  }  // the helpers are joined here
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zefrin
