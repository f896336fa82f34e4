#include "imaging/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

#include "support/fake_clock.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

// Memory running out in a block, on whichever thread takes it, comes back
// as the same exception on the calling thread once every thread has ended;
// the other blocks stop being taken.
TEST(ForEachBlock, AnExceptionOnAnyThreadReachesTheCaller) {
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  const ProcessingContext context{progress, clock, nullptr, 4};
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool onHelper : {true, false}) {
    SCOPED_TRACE(onHelper ? "thrown on a helper" : "thrown on the calling thread");
    std::atomic<int32_t> blocksRun{0};
    std::atomic<bool> thrown{false};
    ProgressMeter meter(context, 1000);
    EXPECT_THROW(forEachBlock(0, 1000, 1 << 20, context, meter,
                              [&](int32_t, int32_t) {
                                ++blocksRun;
                                const bool onCaller = std::this_thread::get_id() == caller;
                                if (onCaller != onHelper && !thrown.exchange(true)) throw std::bad_alloc();
                                // The caller waits for a helper to fail first (a loaded machine may
                                // start them late); otherwise blocks take a moment.
                                for (int i = 0; i < 5000 && onCaller && onHelper && !thrown; ++i)
                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                              }),
                 std::bad_alloc);
    EXPECT_TRUE(thrown);
    EXPECT_LT(blocksRun.load(), 64) << "the threads stop taking blocks";
  }
}

}  // namespace
}  // namespace zefrin
