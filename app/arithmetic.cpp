// Arithmetic practice: a question is the text of three labels; which operation counts is decided
// by the menu's current item alone.
#include <algorithm>
#include <initializer_list>

#include "app/handlers.h"
#include "app/units.h"
#include "runtime/commands.h"
#include "runtime/sound/audio.h"

namespace app {

using namespace rt;

namespace {

struct RangeItem {
  int item;
  const char* operator_text;
  std::int32_t first_lower, first_upper;
  std::int32_t second_lower, second_upper;
};

// Subtraction draws the first operand from the upper half of the range, so no result is negative.
constexpr RangeItem kRangeItems[] = {
    {3, "+", 1, 10, 1, 10},
    {4, "+", 1, 50, 1, 50},
    {5, "+", 1, 100, 1, 100},
    {6, "+", 1, 500, 1, 500},
    {7, "+", 1, 1000, 1, 1000},
    {9, "-", 5, 10, 1, 5},
    {10, "-", 25, 50, 1, 25},
    {11, "-", 50, 100, 1, 50},
    {12, "-", 250, 500, 1, 250},
    {13, "-", 500, 1000, 1, 500},
    {15, "×", 1, 100, 1, 10},
    {16, "×", 1, 100, 10, 100},
};

const RangeItem& RangeOf(int item) {
  return *std::find_if(std::begin(kRangeItems), std::end(kRangeItems),
                       [item](const RangeItem& range) { return range.item == item; });
}

void DrawOperands(const RangeItem& range) {
  Set(kFirstOperand, Caption, ToText(std::int64_t{RandomBetween(range.first_lower, range.first_upper)}));
  Set(kSecondOperand, Caption, ToText(std::int64_t{RandomBetween(range.second_lower, range.second_upper)}));
}

void RewardRightAnswer(int item) {
  DrawOperands(RangeOf(item));
  Set(kArithmeticAnswerBox, Content, "");
  FocusUnit(kArithmeticAnswerBox);
  Set(kSmallAnimation, Animated, true);
  Set(kBanner, Animated, true);
  PlayAudio(PraiseSound());
}

// One stage of the check: the answer is compared, as text, with this operation's result, and
// only the stage's own items earn the reward. Each stage reads the question and the answer anew.
void CheckStage(double (*operation)(double, double), std::initializer_list<int> items) {
  const double first = ToNumber(GetText(kFirstOperand, Caption));
  const double second = ToNumber(GetText(kSecondOperand, Caption));
  if (ToText(operation(first, second)) != GetText(kArithmeticAnswerBox, Content)) return;
  const std::int64_t item = SelectedMenuItem();
  if (std::find(items.begin(), items.end(), item) != items.end()) RewardRightAnswer(static_cast<int>(item));
}

}  // namespace

void NewArithmeticQuestion(int item) {
  const RangeItem& range = RangeOf(item);
  Set(kOperator, Caption, range.operator_text);
  DrawOperands(range);
}

void OnArithmeticCheckClicked() {
  CheckStage([](double first, double second) { return first + second; }, {3, 4, 5, 6, 7});
  CheckStage([](double first, double second) { return first - second; }, {9, 10, 11, 12, 13});
  CheckStage([](double first, double second) { return first * second; }, {15, 16});
  Set(kArithmeticAnswerBox, Content, "");
  AlertBeep();
}

}  // namespace app
