// The run from the splash window to the main window, and the ways a run ends.
#include "tests/program/program_test.h"

namespace program_test {
namespace {

TEST_F(ProgramTest, SplashStandsTwoSecondsThenTheMainWindowOpensReadyForTheTest) {
  driver
      .Then([] {
        EXPECT_TRUE(IsShown(SplashWindow));
        EXPECT_FALSE(IsLoaded(MainWindow));
        Advance(kMainWindowOpens - 1);
      })
      .Then([] {
        EXPECT_TRUE(IsShown(SplashWindow));
        EXPECT_FALSE(IsLoaded(MainWindow));
        Advance(1);
      })
      .Then([] {
        EXPECT_TRUE(IsShown(MainWindow));
        EXPECT_FALSE(IsLoaded(SplashWindow)) << "the splash window is gone before the main window shows";
        EXPECT_EQ(TextOf(kVersionLine), "v2.0 Quorvel Music Studio出品");
        EXPECT_EQ(TextOf(kMinutes), "0");
        EXPECT_EQ(TextOf(kSeconds), "1");
        EXPECT_EQ(TextOf(kPrompt), "请输入正确的拼音：");
        EXPECT_EQ(testCharacter.size(), 2u);
        EXPECT_EQ(TextOf(kTestCharacter), testCharacter);
        EXPECT_EQ(readingCount, rt::PinyinReadingCount(testCharacter));
        EXPECT_EQ(GetText(kPinyinAnswerBox, Content), "");
        EXPECT_EQ(FocusedUnit(), "编辑框1") << "the answer box has the focus though its page is not shown";
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 0);
        EXPECT_TRUE(IsOnScreen(kArithmeticPanel));
        EXPECT_FALSE(IsOnScreen(kPinyinAnswerBox));
        EXPECT_FALSE(FlagOf(kSmallAnimation, rt::Animated));
        EXPECT_TRUE(FlagOf(kBanner, rt::Animated));
        Advance(999);
      })
      .Then([] {
        EXPECT_EQ(TextOf(kSeconds), "1");
        Advance(1);
      })
      .Then([] { EXPECT_EQ(TextOf(kSeconds), "2") << "the test clock ticks a second after start-up"; });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, EscOnTheSplashEndsTheRunBeforeTheMainWindowOpens) {
  driver.Then([] { PressKey(Qt::Key_Escape); })
      .Then([] { ADD_FAILURE() << "the run went on after the splash window was closed"; });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ProgramTest, EscWithCtrlShiftOrAltClosesNeitherWindow) {
  for (const int modifier : {int(Qt::ControlModifier), int(Qt::ShiftModifier), int(Qt::AltModifier)}) {
    driver.Then([modifier] { PressKey(Qt::Key_Escape, modifier); })
        .Then([] { EXPECT_TRUE(IsShown(SplashWindow)); });
  }
  driver.Then([] { Advance(kMainWindowOpens); });
  for (const int modifier : {int(Qt::ControlModifier), int(Qt::ShiftModifier), int(Qt::AltModifier)}) {
    driver.Then([modifier] { PressKey(Qt::Key_Escape, modifier); })
        .Then([] { EXPECT_TRUE(IsShown(MainWindow)); });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, EscOnTheMainWindowEndsTheRunWithZeroAlsoFromTheAnswerBox) {
  FromMainWindow()
      .Then([] { OpenPinyinTest(); })
      .Then([] {
        EXPECT_EQ(FocusedUnit(), "编辑框1");
        PressKey(Qt::Key_Escape);
      })
      .Then([] { ADD_FAILURE() << "the main window stayed open"; });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ProgramTest, CloseButtonEndsTheRunWithZero) {
  FromMainWindow()
      .Then([] { Click(kCloseButton); })
      .Then([] { ADD_FAILURE() << "the main window stayed open"; });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ProgramTest, MinimiseButtonMinimisesAndTheClockGoesOn) {
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kPoems1);
        Click(kMinimiseButton);
      })
      .Then([] {
        EXPECT_EQ(GetNumber(kMainWindow, rt::WindowState), rt::kMinimised);
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 2);
        Advance(3000);
      })
      .Then([] { EXPECT_EQ(TextOf(kSeconds), "4"); });
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
