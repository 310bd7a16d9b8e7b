// The end of a pinyin test at 100%: the summary, the reward panel and its "停止", and a whole test.
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

#include "tests/program/program_test.h"

namespace program_test {
namespace {

// Sets up the 99th right answer with 3 characters failed and the clock at 4:25, then gives
// the 100th.
void GiveTheHundredthRightAnswer() {
  OpenPinyinTest();
  rightCount = 99;
  rt::Set(kRightCount, Caption, "99");
  rt::Set(kWrongCount, Caption, "3");
  rt::Set(kMinutes, Caption, "4");
  rt::Set(kSeconds, Caption, "25");
  UseCharacter("长");
  AnswerPinyin("chang");
}

void ExpectSummary(const char* text) {
  const auto box = OpenMessageBox();
  ASSERT_TRUE(box.has_value()) << "no summary";
  EXPECT_EQ(box->text, text);
  EXPECT_EQ(box->caption, "   哇噻！\r\n你好棒呀！");
  EXPECT_EQ(box->flags, 0);
}

TEST_F(ProgramTest, HundredthRightAnswerEndsTheTestWithSummaryAndRewardPanel) {
  FromMainWindow()
      .Then([] { GiveTheHundredthRightAnswer(); })
      .Then([] {
        ExpectSummary("   答对：100题\r\n   答错：3题\r\n   得分：97分\r\n测试时间 4：25分钟");
        EXPECT_EQ(TextOf(kScore), "97");
        EXPECT_FALSE(IsOnScreen(kRewardPanel)) << "the panel comes after the summary";
        Advance(1000);
        AnswerMessageBox();
      })
      .Then([] {
        EXPECT_TRUE(IsOnScreen(kRewardPanel));
        EXPECT_TRUE(FlagOf(kBanner, rt::Animated));
        EXPECT_EQ(TextOf(kRightCount), "0");
        EXPECT_EQ(TextOf(kWrongCount), "0");
        EXPECT_EQ(TextOf(kScore), "0");
        EXPECT_EQ(TextOf(kMinutes), "0");
        EXPECT_EQ(TextOf(kSeconds), "");
        EXPECT_EQ(TextOf(kAccuracy), "100%");
        EXPECT_EQ(rightCount, 100);
        EXPECT_EQ(progressTotal, 100);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Position), 100);
        EXPECT_EQ(GetNumber(kBannerTimer, rt::Interval), 81000);
        // The clock ticked while the summary was open; its next tick comes on the second.
        Advance(1000);
      })
      .Then([] {
        EXPECT_EQ(TextOf(kSeconds), "1");
        // The test ended at 3 s, when the summary closed: the banner plays until 84 s.
        Advance(79999);
      })
      .Then([] {
        EXPECT_TRUE(FlagOf(kBanner, rt::Animated));
        Advance(1);
      })
      .Then([] {
        EXPECT_FALSE(FlagOf(kBanner, rt::Animated));
        EXPECT_TRUE(IsOnScreen(kRewardPanel)) << "only 停止 hides the panel";
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, StopOnTheRewardPanelStartsANewTest) {
  FromMainWindow()
      .Then([] { GiveTheHundredthRightAnswer(); })
      .Then([] { AnswerMessageBox(); })
      .Then([] { Click(kRewardStopButton); })
      .Then([] {
        EXPECT_FALSE(IsOnScreen(kRewardPanel));
        EXPECT_TRUE(IsOnScreen(kPinyinAnswerBox));
        EXPECT_FALSE(FlagOf(kBanner, rt::Animated));
        EXPECT_EQ(FocusedUnit(), "编辑框1");
        EXPECT_EQ(TextOf(kSeconds), "1");
        EXPECT_EQ(TextOf(kMinutes), "0");
        EXPECT_EQ(rightCount, 0);
        EXPECT_EQ(progressTotal, 0);
        EXPECT_EQ(TextOf(kAccuracy), "");
        EXPECT_EQ(GetNumber(kProgressBar, rt::Position), 0);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Maximum), 100);
        EXPECT_EQ(GetNumber(kBannerTimer, rt::Interval), 2500);
        EXPECT_EQ(TextOf(kRightCount), "0");
        Advance(1000);
      })
      .Then([] {
        EXPECT_EQ(TextOf(kSeconds), "2");
        UseCharacter("长");
        AnswerPinyin("zhang");
      })
      .Then([] {
        EXPECT_EQ(TextOf(kRightCount), "1");
        EXPECT_EQ(TextOf(kAccuracy), "1%");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

// The reward panel covers the answer box, but the box keeps the focus and takes answers.
TEST_F(ProgramTest, AWrongTryRightAfterTheTestEndShows99Percent) {
  FromMainWindow()
      .Then([] { GiveTheHundredthRightAnswer(); })
      .Then([] { AnswerMessageBox(); })
      .Then([] {
        EXPECT_EQ(FocusedUnit(), "编辑框1");
        AnswerPinyin("x");
      })
      .Then([] {
        EXPECT_FALSE(OpenMessageBox().has_value());
        EXPECT_EQ(TextOf(kAccuracy), "99%");
        EXPECT_EQ(progressTotal, 101);
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, AnswersBetweenTheTestEndAndStopGoOnFromTheEndsCounts) {
  FromMainWindow()
      .Then([] { GiveTheHundredthRightAnswer(); })
      .Then([] { AnswerMessageBox(); })
      .Then([] {
        UseCharacter("长");
        AnswerPinyin("chang");
      })
      .Then([] {
        EXPECT_EQ(TextOf(kAccuracy), "101%");
        EXPECT_EQ(TextOf(kRightCount), "1");
        EXPECT_EQ(GetNumber(kProgressBar, rt::Position), 100) << "a full bar: the position stays in its range";
        Advance(2000);
        // 101 of 101: exactly 100% again, and the test ends a second time.
        AnswerPinyin("x");
      })
      .Then([] {
        ExpectSummary("   答对：1题\r\n   答错：0题\r\n   得分：1分\r\n测试时间 0：2分钟");
        AnswerMessageBox();
      })
      .Then([] {
        EXPECT_TRUE(IsOnScreen(kRewardPanel));
        EXPECT_EQ(TextOf(kRightCount), "0");
        // The banner timer already had 81 s: the period from the first end, at 2 s, runs on to 83 s.
        Advance(83000 - 4000 - 1);
      })
      .Then([] {
        EXPECT_TRUE(FlagOf(kBanner, rt::Animated));
        Advance(1);
      })
      .Then([] { EXPECT_FALSE(FlagOf(kBanner, rt::Animated)); });
  EXPECT_EQ(Run(), kScriptEnded);
}

// A whole test as a child takes it: 100 right answers, some after wrong tries, some characters
// failed three times, a few seconds apart, with the summary at the end.
TEST_F(ProgramTest, AWholeTestOfAHundredRightAnswersInVirtualTime) {
  constexpr rt::Millis kThinking = 1700;
  auto elapsed = std::make_shared<rt::Millis>(0);  // since the clock was set to 0:0
  auto think = [elapsed](rt::Millis ms) {
    Advance(ms);
    *elapsed += ms;
  };
  int failed = 0;
  int rights = 0;
  FromMainWindow().Then([] { OpenPinyinTest(); });
  for (int character = 0; rights < 100; ++character) {
    if (character % 17 == 5) {
      for (int wrong = 0; wrong < 3; ++wrong) driver.Then([=] { think(kThinking); AnswerPinyin("x"); });
      driver.Then([=] {
        ASSERT_TRUE(OpenMessageBox().has_value());
        think(3000);
        AnswerMessageBox();
      });
      ++failed;
      continue;
    }
    if (character % 10 == 3) driver.Then([=] { think(kThinking); AnswerPinyin("q"); });
    // The last reading, so that the check runs through all of them.
    driver.Then([=] {
      think(kThinking);
      AnswerPinyin(rt::PinyinOfReading(testCharacter, readingCount).c_str());
    });
    ++rights;
    if (rights < 100) {
      driver.Then([rights] {
        EXPECT_EQ(rightCount, rights);
        EXPECT_FALSE(OpenMessageBox().has_value());
      });
    }
  }
  driver.Then([=] {
    const rt::Millis ticks = *elapsed / 1000;  // the clock ticks on the whole second
    const Text expected = rt::Join({"   答对：100题\r\n   答错：", rt::ToText(std::int64_t{failed}), "题\r\n   得分：",
                                    rt::ToText(std::int64_t{100 - failed}), "分\r\n测试时间 ", rt::ToText(ticks / 60),
                                    "：", rt::ToText((ticks - 1) % 60 + 1), "分钟"});
    ExpectSummary(expected.c_str());
    AnswerMessageBox();
  });
  driver.Then([] {
    EXPECT_TRUE(IsOnScreen(kRewardPanel));
    Click(kRewardStopButton);
  });
  driver.Then([] {
    EXPECT_FALSE(IsOnScreen(kRewardPanel));
    EXPECT_EQ(rightCount, 0);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

// The panel's six animations step while it is on screen, and schedule nothing while its page is
// not the current one.
TEST_F(ProgramTest, TheRewardPanelsSixAnimationsPlayWhileItIsOnScreen) {
  const UnitRef boxes[] = {{&MainWindow, "图片框15"}, {&MainWindow, "图片框14"}, {&MainWindow, "图片框13"},
                           {&MainWindow, "图片框12"}, {&MainWindow, "图片框11"}, {&MainWindow, "图片框10"}};
  auto hiddenTasks = std::make_shared<std::size_t>();
  auto firstFrames = std::make_shared<std::vector<QImage>>();
  FromMainWindow()
      .Then([] { Advance(3000); })  // the banner has stopped
      .Then([=] {
        rt::Set(kRewardPanel, rt::Visible, true);
        ASSERT_FALSE(IsOnScreen(kRewardPanel));
        *hiddenTasks = rt::Clock::Instance().PendingTasks();
        ClickTreeItem(kMenuTree, kChinese);
      })
      .Then([=] {
        ASSERT_TRUE(IsOnScreen(kRewardPanel));
        EXPECT_EQ(rt::Clock::Instance().PendingTasks(), *hiddenTasks + 6);
        for (const UnitRef& box : boxes) firstFrames->push_back(rt::testing::WidgetOf(box)->grab().toImage());
        Advance(1650);  // past every first frame: 0.40 s, and 1.50 s for 图片框13
      })
      .Then([=] {
        for (std::size_t i = 0; i < std::size(boxes); ++i)
          EXPECT_NE(rt::testing::WidgetOf(boxes[i])->grab().toImage(), (*firstFrames)[i]) << boxes[i].unit;
        ClickTreeItem(kMenuTree, kArithmetic);
      })
      .Then([=] { EXPECT_EQ(rt::Clock::Instance().PendingTasks(), *hiddenTasks); });
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
