#include "runtime/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.UseManualTime(1000); }
  rt::Clock& clock = rt::Clock::Instance();
};

TEST_F(ClockTest, RunsTasksInTimeOrderThenSchedulingOrder) {
  std::string order;
  clock.Schedule(1300, [&] { order += 'c'; });
  clock.Schedule(1100, [&] { order += 'a'; });
  clock.Schedule(1300, [&] { order += 'd'; });
  clock.Schedule(1200, [&] { order += 'b'; });
  clock.Advance(250);
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(clock.Now(), 1250);
  clock.Advance(50);
  EXPECT_EQ(order, "abcd");
}

TEST_F(ClockTest, ATaskSeesItsOwnTimeAndMayRescheduleWithinOneAdvance) {
  int ticks = 0;
  std::function<void()> tick = [&] {
    ++ticks;
    EXPECT_EQ(clock.Now(), 1000 + 100 * ticks);
    clock.Schedule(clock.Now() + 100, tick);
  };
  clock.Schedule(1100, tick);
  clock.Advance(1000);
  EXPECT_EQ(ticks, 10);
}

TEST_F(ClockTest, CancelledTasksNeverRun) {
  bool ran = false;
  const auto id = clock.Schedule(1010, [&] { ran = true; });
  clock.Cancel(id);
  clock.Cancel(id);
  clock.Advance(100);
  EXPECT_FALSE(ran);
}

TEST_F(ClockTest, AWakeUpWaitsAtMostATimerTickForTasksDueSoonAfterTheFirst) {
  EXPECT_EQ(clock.NextWakeUp(), 0);
  const auto tick = clock.Schedule(1994, [] {});
  EXPECT_EQ(clock.NextWakeUp(), 1994);
  const auto animation = clock.Schedule(2000, [] {});
  EXPECT_EQ(clock.NextWakeUp(), 2000) << "two timers 6 ms apart wake the program once";
  clock.Schedule(2009, [] {});
  EXPECT_EQ(clock.NextWakeUp(), 2009);
  clock.Schedule(2030, [] {});
  EXPECT_EQ(clock.NextWakeUp(), 2009) << "a task 36 ms after the first has a wake-up of its own";
  clock.Cancel(tick);
  clock.Cancel(animation);
  EXPECT_EQ(clock.NextWakeUp(), 2009);
}

}  // namespace
