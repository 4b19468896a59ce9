/*
 * Checks the tick conversion on a clock moved by hand and the range of the real one.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(VirtualClock, MovesOnlyWhenDelayed) {
  VirtualClock clock;
  EXPECT_EQ(clock.NowMilliseconds(), 0u);
  EXPECT_EQ(clock.Ticks(), 0u);
  clock.Delay(1000);
  EXPECT_EQ(clock.NowMilliseconds(), 1000u);
  EXPECT_EQ(clock.Ticks(), 18u);  // 18.2 ticks a second
  // A negative delay adds nothing.
  clock.Delay(-5);
  EXPECT_EQ(clock.NowMilliseconds(), 1000u);
  clock.Advance(59'000);
  // 60,000 ms is 1092.4 ticks, rounded down.
  EXPECT_EQ(clock.Ticks(), 1092u);
}

TEST(VirtualClock, TicksWrapAtMidnight) {
  VirtualClock clock;
  // 24 hours make exactly 86,400,000 ms, whose remainder by the day is 0.
  for (int hour = 0; hour < 24; ++hour) clock.Advance(3'600'000);
  EXPECT_EQ(clock.Ticks(), 0u);
}

TEST(SystemClock, TicksStayWithinOneDay) {
  SystemClock clock;
  EXPECT_LT(clock.Ticks(), 0x1800B0u);
  EXPECT_GT(clock.NowMilliseconds(), 0u);
}

}  // namespace
}  // namespace platform
