// Arithmetic practice: questions of each range item, and answers compared as texts.
#include <algorithm>
#include <map>

#include "tests/program/program_test.h"

namespace program_test {
namespace {

// Sets the question on the panel as the chosen range item would have drawn it.
void AskQuestion(int item, const char* first, const char* second) {
  ClickTreeItem(kMenuTree, item);
  rt::Set(kFirstOperand, Caption, first);
  rt::Set(kSecondOperand, Caption, second);
  rt::Set(kSmallAnimation, rt::Animated, false);
}

void AnswerArithmetic(const char* utf8_answer) {
  Click(kArithmeticAnswerBox);
  if (*utf8_answer != '\0') TypeText(utf8_answer);
  Click(kCheckButton);
}

struct ArithmeticCase {
  int item;
  const char* first;
  const char* second;
  const char* answer;  // UTF-8
  bool right;
};

void ExpectOutcome(const ArithmeticCase& c) {
  const std::string what = std::string("answer '") + c.answer + "' under item " + std::to_string(c.item);
  EXPECT_EQ(GetText(kArithmeticAnswerBox, Content), "") << what;
  EXPECT_EQ(FlagOf(kSmallAnimation, rt::Animated), c.right) << what;
  if (c.right) {
    EXPECT_EQ(FocusedUnit(), "编辑框2") << what;
    EXPECT_TRUE(FlagOf(kBanner, rt::Animated)) << what;
  } else {
    EXPECT_EQ(TextOf(kFirstOperand), c.first) << what;
    EXPECT_EQ(TextOf(kSecondOperand), c.second) << what;
  }
}

TEST_F(ProgramTest, AnswersAreComparedByteForByteWithTheResultOfTheCurrentItemsOperation) {
  const std::vector<ArithmeticCase> cases{
      {kAddWithin10, "3", "4", "07", false},
      {kAddWithin10, "3", "4", " 7", false},
      {kAddWithin10, "3", "4", "7 ", false},
      {kAddWithin10, "3", "4", "7.0", false},
      {kAddWithin10, "3", "4", "+7", false},
      {kAddWithin10, "3", "4", Utf8(u8"７"), false},
      {kAddWithin10, "3", "4", "", false},
      {kAddWithin10, "3", "4", "12", false},
      {kAddWithin10, "3", "4", "7", true},
      {kSubtractWithin10, "6", "3", "9", false},
      {kSubtractWithin10, "6", "3", "18", false},
      {kSubtractWithin10, "6", "3", "3", true},
      {kSubtractWithin10, "5", "5", "0", true},
      {kMultiplySingle, "100", "10", "1000", true},
      {kMultiplyDouble, "100", "100", "10000", true},
      {kMultiplyDouble, "7", "10", "17", false},
  };
  FromMainWindow();
  for (const ArithmeticCase& c : cases) {
    driver.Then([c] { AskQuestion(c.item, c.first, c.second); })
        .Then([c] { AnswerArithmetic(c.answer); })
        .Then([c] { ExpectOutcome(c); });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, RightAnswerBringsANewQuestionOfTheSameItem) {
  FromMainWindow()
      .Then([] { AskQuestion(kSubtractWithin10, "6", "3"); })
      .Then([] { AnswerArithmetic("3"); })
      .Then([] {
        EXPECT_EQ(TextOf(kOperator), "-");
        const double first = rt::ToNumber(TextOf(kFirstOperand));
        const double second = rt::ToNumber(TextOf(kSecondOperand));
        EXPECT_TRUE(first >= 5 && first <= 10 && second >= 1 && second <= 5) << first << " - " << second;
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, WithoutARangeItemNoAnswerEarnsAReward) {
  FromMainWindow()
      // Before any range item the operands are empty and read as 0, the result of all three operations.
      .Then([] { AnswerArithmetic("0"); })
      .Then([] {
        EXPECT_FALSE(FlagOf(kSmallAnimation, rt::Animated));
        EXPECT_EQ(GetText(kArithmeticAnswerBox, Content), "");
        AskQuestion(kAddWithin10, "3", "4");
        ClickTreeItem(kMenuTree, kArithmetic);
      })
      .Then([] { AnswerArithmetic("7"); })
      .Then([] {
        EXPECT_FALSE(FlagOf(kSmallAnimation, rt::Animated)) << "the current item is no longer a range item";
        EXPECT_EQ(TextOf(kFirstOperand), "3");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, ChoosingARangeItemKeepsTheTypedAnswerAndThePage) {
  FromMainWindow()
      .Then([] {
        Click(kArithmeticAnswerBox);
        TypeText("7");
        ClickTreeItem(kMenuTree, kPoems1);
        ClickTreeItem(kMenuTree, kAddWithin10);
      })
      .Then([] {
        EXPECT_EQ(GetText(kArithmeticAnswerBox, Content), "7");
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 2) << "the question is set on the hidden page";
        EXPECT_EQ(TextOf(kOperator), "+");
        EXPECT_NE(TextOf(kFirstOperand), "");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, EachRangeItemDrawsItsOperatorAndOperandsFromItsRanges) {
  struct Range {
    int item;
    const char* operator_text;
    int first_lower, first_upper, second_lower, second_upper;
  };
  const std::vector<Range> ranges{
      {3, "+", 1, 10, 1, 10},       {4, "+", 1, 50, 1, 50},       {5, "+", 1, 100, 1, 100},
      {6, "+", 1, 500, 1, 500},     {7, "+", 1, 1000, 1, 1000},   {9, "-", 5, 10, 1, 5},
      {10, "-", 25, 50, 1, 25},     {11, "-", 50, 100, 1, 50},    {12, "-", 250, 500, 1, 250},
      {13, "-", 500, 1000, 1, 500}, {15, "×", 1, 100, 1, 10},     {16, "×", 1, 100, 10, 100},
  };
  FromMainWindow().Then([] { rt::SeedRandom(7); });
  for (const Range& range : ranges) {
    driver.Then([range] {
      std::map<int, int> firsts, seconds;
      ClickTreeItem(kMenuTree, range.item);
      EXPECT_EQ(TextOf(kOperator), range.operator_text) << "item " << range.item;
      // Whether the tree raises its event again for the item already selected is the tree's
      // own matter, so the further draws call the item's block directly.
      for (int draw = 0; draw < 300; ++draw) {
        if (draw > 0) NewArithmeticQuestion(range.item);
        const Text first = TextOf(kFirstOperand), second = TextOf(kSecondOperand);
        ++firsts[static_cast<int>(rt::ToNumber(first))];
        ++seconds[static_cast<int>(rt::ToNumber(second))];
        EXPECT_EQ(rt::ToText(rt::ToNumber(first)), first) << "plain decimal digits";
      }
      EXPECT_GE(firsts.begin()->first, range.first_lower) << "item " << range.item;
      EXPECT_LE(firsts.rbegin()->first, range.first_upper) << "item " << range.item;
      EXPECT_GE(seconds.begin()->first, range.second_lower) << "item " << range.item;
      EXPECT_LE(seconds.rbegin()->first, range.second_upper) << "item " << range.item;
      if (range.first_upper - range.first_lower <= 10) {
        EXPECT_EQ(firsts.begin()->first, range.first_lower) << "both bounds are drawn, item " << range.item;
        EXPECT_EQ(firsts.rbegin()->first, range.first_upper) << "both bounds are drawn, item " << range.item;
      }
    });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
