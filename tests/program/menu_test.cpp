// The menu tree: its items, the five items that change the page, and the group items that do nothing.
#include "tests/program/program_test.h"

namespace program_test {
namespace {

TEST(MenuItems, FiveActivitiesUnderTheRootAndTwelvePoemsUnderEachSelection) {
  const std::vector<rt::TreeItem> items = MenuItems();
  ASSERT_EQ(items.size(), 58u);
  // The parent of an item is the nearest earlier item one level up.
  auto children_of = [&](std::size_t parent) {
    std::vector<std::size_t> children;
    for (std::size_t i = parent + 1; i < items.size() && items[i].depth > items[parent].depth; ++i) {
      if (items[i].depth == items[parent].depth + 1) children.push_back(i);
    }
    return children;
  };
  EXPECT_EQ(items[0].depth, 1);
  std::vector<Text> activities;
  for (std::size_t child : children_of(0)) activities.push_back(items[child].text);
  EXPECT_EQ(activities, (std::vector<Text>{"数学", "语文", "背景", "音乐", "帮助"}));
  EXPECT_EQ(children_of(kPoems1), (std::vector<std::size_t>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
  EXPECT_EQ(children_of(kPoems2), (std::vector<std::size_t>{33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}));
  EXPECT_EQ(children_of(8), (std::vector<std::size_t>{9, 10, 11, 12, 13}));
  EXPECT_EQ(items[57].text, "帮助");
  EXPECT_EQ(items[57].icon, 0);
}

TEST_F(ProgramTest, GroupItemsChangeNothing) {
  struct Seen {
    std::int64_t page;
    Text focus, seconds, prompt, first_operand;
  };
  auto seen = [] {
    return Seen{GetNumber(kPages, CurrentTab), FocusedUnit(), TextOf(kSeconds), TextOf(kPrompt), TextOf(kFirstOperand)};
  };
  auto before = std::make_shared<Seen>();
  FromMainWindow().Then([] {
    ClickTreeItem(kMenuTree, kAddWithin10);
    ClickTreeItem(kMenuTree, kPoems1);
    // A click on the tree gives the tree the focus; no block may move it from there.
    ClickTreeItem(kMenuTree, kRoot);
  });
  driver.Then([=] { *before = seen(); });
  for (const int group : {0, 2, 8, 14, 45, 51}) {
    driver.Then([group] { ClickTreeItem(kMenuTree, group); }).Then([=] {
      const Seen after = seen();
      EXPECT_EQ(after.page, before->page) << "item " << group;
      EXPECT_EQ(after.focus, before->focus) << "item " << group;
      EXPECT_EQ(after.seconds, before->seconds) << "item " << group;
      EXPECT_EQ(after.prompt, before->prompt) << "item " << group;
      EXPECT_EQ(after.first_operand, before->first_operand) << "item " << group;
    });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

class ChineseItems : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChineseItems, ShowThePinyinPageAndRestartTheClockKeepingTheCounts) {
  const int item = GetParam();
  FromMainWindow()
      .Then([item] {
        rt::Set(kMinutes, Caption, "3");
        rt::Set(kSeconds, Caption, "25");
        rt::Set(kRightCount, Caption, "5");
        rt::Set(kWrongCount, Caption, "2");
        rt::Set(kAccuracy, Caption, "71%");
        rt::Set(kScore, Caption, "3");
        ClickTreeItem(kMenuTree, item);
      })
      .Then([] {
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 1);
        EXPECT_TRUE(IsOnScreen(kPinyinAnswerBox));
        EXPECT_EQ(TextOf(kMinutes), "0");
        EXPECT_EQ(TextOf(kSeconds), "0");
        EXPECT_EQ(TextOf(kRightCount), "5");
        EXPECT_EQ(TextOf(kWrongCount), "2");
        EXPECT_EQ(TextOf(kAccuracy), "71%");
        EXPECT_EQ(TextOf(kScore), "3");
        EXPECT_NE(FocusedUnit(), "编辑框1");
        Advance(1000);
      })
      .Then([] {
        EXPECT_EQ(TextOf(kSeconds), "1");
        EXPECT_EQ(TextOf(kMinutes), "0");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

INSTANTIATE_TEST_SUITE_P(ChineseAndPinyinTest, ChineseItems, ::testing::Values(kChinese, kPinyinTest));

TEST_F(ProgramTest, ArithmeticItemShowsTheLastQuestionWithTheCaretInTheAnswerBox) {
  auto question = std::make_shared<std::vector<Text>>();
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kAddWithin10);
        ClickTreeItem(kMenuTree, kPoems2);
      })
      .Then([=] {
        *question = {TextOf(kOperator), TextOf(kFirstOperand), TextOf(kSecondOperand)};
        ClickTreeItem(kMenuTree, kArithmetic);
      })
      .Then([=] {
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 0);
        EXPECT_EQ(FocusedUnit(), "编辑框2");
        EXPECT_EQ((std::vector<Text>{TextOf(kOperator), TextOf(kFirstOperand), TextOf(kSecondOperand)}), *question);
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, BothPoemSelectionsShowThePoemPageWithTheFocusInTheNotes) {
  for (const int item : {kPoems1, kPoems2}) {
    if (item == kPoems1) FromMainWindow();
    driver.Then([] { ClickTreeItem(kMenuTree, kArithmetic); })
        .Then([item] { ClickTreeItem(kMenuTree, item); })
        .Then([] {
          EXPECT_EQ(GetNumber(kPages, CurrentTab), 2);
          EXPECT_TRUE(IsOnScreen(kPoemLabel));
          EXPECT_FALSE(IsOnScreen(kArithmeticPanel));
          EXPECT_EQ(FocusedUnit(), "注解");
        });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, UnitsTheProgramHidOnThePinyinPageStayHiddenAfterAVisitElsewhere) {
  FromMainWindow()
      .Then([] {
        OpenPinyinTest();
        EXPECT_TRUE(IsOnScreen(kSpaceHint));
        AnswerPinyin("x");
      })
      .Then([] {
        ClickTreeItem(kMenuTree, kArithmetic);
        ClickTreeItem(kMenuTree, kChinese);
      })
      .Then([] {
        EXPECT_FALSE(IsOnScreen(kSpaceHint));
        EXPECT_FALSE(IsOnScreen(kRewardPanel));
        EXPECT_TRUE(IsOnScreen(kPrompt));
        EXPECT_TRUE(IsOnScreen(kProgressBar));
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
