#include "platform/seams/event_pacer.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace zefrin {
namespace {

TEST(EventPacer, LetsEventsRunOnlyWhenThirtyMillisecondsHavePassed) {
  testing::FakeClock clock;
  clock.ms = 1000;
  int runs = 0;
  EventPacer pacer(clock, [&runs] { ++runs; });
  const std::function<void()> offer = pacer.callback();
  offer();
  clock.ms += 29;
  offer();
  EXPECT_EQ(runs, 0);  // not yet 30 ms since the pacer began
  clock.ms += 1;
  offer();
  offer();
  EXPECT_EQ(runs, 1);  // once, then the next 30 ms start
  clock.ms += 100;
  offer();
  EXPECT_EQ(runs, 2);  // a long gap still runs events once, not once per 30 ms missed
  clock.ms += 29;
  offer();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace zefrin
