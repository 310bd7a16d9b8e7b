// The test clock's two labels, and the timers that stop the animations.
#include "tests/program/program_test.h"

namespace program_test {
namespace {

TEST_F(ProgramTest, ClockCountsSecondsFrom1To60AndStepsTheMinuteAt60) {
  struct Tick {
    const char* seconds_before;
    const char* minutes_before;
    const char* seconds_after;
    const char* minutes_after;
  };
  const std::vector<Tick> ticks{
      {"59", "3", "60", "4"}, {"60", "4", "1", "4"},  {"", "0", "1", "0"},      {"0", "0", "1", "0"},
      {"1", "59", "2", "59"}, {"59", "59", "60", "60"}, {"59", "", "60", "1"},
  };
  FromMainWindow();
  for (const Tick& tick : ticks) {
    driver.Then([tick] {
      rt::Set(kSeconds, Caption, tick.seconds_before);
      rt::Set(kMinutes, Caption, tick.minutes_before);
      Advance(1000);
    });
    driver.Then([tick] {
      EXPECT_EQ(TextOf(kSeconds), tick.seconds_after) << "after " << tick.minutes_before << ":" << tick.seconds_before;
      EXPECT_EQ(TextOf(kMinutes), tick.minutes_after) << "after " << tick.minutes_before << ":" << tick.seconds_before;
    });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, ClockRunsOnOtherPagesAndStepsTheMinute59TicksAfterStartUp) {
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kArithmetic);
        Advance(58000);
      })
      .Then([] {
        EXPECT_EQ(TextOf(kSeconds), "59");
        EXPECT_EQ(TextOf(kMinutes), "0");
        ClickTreeItem(kMenuTree, kPoems1);
        Advance(1000);
      })
      .Then([] {
        EXPECT_EQ(TextOf(kSeconds), "60");
        EXPECT_EQ(TextOf(kMinutes), "1");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, AnimationsOfARightAnswerStopAtTheNextTickOfTheirTimers) {
  // The banner timer ticks every 2.5 s and the small animation's every 3 s from the main window's creation.
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kAddWithin10);
        rt::Set(kFirstOperand, Caption, "3");
        rt::Set(kSecondOperand, Caption, "4");
        Click(kArithmeticAnswerBox);
        TypeText("7");
        Advance(2000);
        Click(kCheckButton);
      })
      .Then([] {
        EXPECT_TRUE(FlagOf(kSmallAnimation, rt::Animated));
        EXPECT_TRUE(FlagOf(kBanner, rt::Animated));
        Advance(499);
      })
      .Then([] {
        EXPECT_TRUE(FlagOf(kBanner, rt::Animated));
        Advance(1);
      })
      .Then([] {
        EXPECT_FALSE(FlagOf(kBanner, rt::Animated)) << "the banner timer ticked at 4.5 s";
        EXPECT_TRUE(FlagOf(kSmallAnimation, rt::Animated));
        Advance(500);
      })
      .Then([] { EXPECT_FALSE(FlagOf(kSmallAnimation, rt::Animated)) << "the small animation's timer ticked at 5 s"; });
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
