// The pinyin test's answer box: SPACE checks the answer against every reading of the test
// character; then progress, accuracy and, at exactly 100%, the test end; every key refreshes the score.
#include "app/handlers.h"
#include "app/test_state.h"
#include "app/units.h"
#include "runtime/commands.h"
#include "runtime/sound/audio.h"

namespace app {

using namespace rt;

namespace {

constexpr int kSpaceKey = 32;

void TakeRightPath() {
  Set(kRightCount, Caption, ToText(ToNumber(GetText(kRightCount, Caption)) + 1.0));
  PlayAudio(PraiseSound());
  Set(kSmallAnimation, Animated, true);
  Set(kBanner, Animated, true);
  wrongTries = 0;
  rightCount += 1;
  progressTotal = 100;
  NextTestCharacter();
}

void TakeWrongPath(const Text& readings) {
  AlertBeep();
  if (wrongTries == 0 || wrongTries == 1) {
    Set(kPrompt, Caption, "错了！再来一次吧！");
    progressTotal += 1;
    wrongTries += 1;
    // The SPACE that follows the handler then replaces the wrong answer.
    Set(kPinyinAnswerBox, SelectionLength, -1);
    return;
  }
  Set(kWrongCount, Caption, ToText(ToNumber(GetText(kWrongCount, Caption)) + 1.0));
  const Text message = Join({"“", testCharacter, "”的正确拼音是：\r\n", readings});
  ShowMessageBox(message, 48, "   要记住哦……");
  progressTotal += 1;
  wrongTries = 0;
  NextTestCharacter();
}

void CheckAnswer() {
  Set(kSpaceHint, Visible, false);
  answerText = RemoveAllSpaces(GetText(kPinyinAnswerBox, Content));
  bool right = false;
  for (std::int32_t i = 1; i <= readingCount && !right; ++i) {
    right = ToLowerCase(answerText) == PinyinOfReading(testCharacter, i);
  }
  Text readings;
  for (std::int32_t i = 1; i <= readingCount; ++i) readings = Join({readings, PinyinOfReading(testCharacter, i), "\r\n"});
  if (right) {
    TakeRightPath();
  } else {
    TakeWrongPath(readings);
  }
}

void UpdateScore() {
  Set(kScore, Caption, ToText(ToNumber(GetText(kRightCount, Caption)) - ToNumber(GetText(kWrongCount, Caption))));
}

void ShowProgressAndAccuracy() {
  Set(kProgressBar, Maximum, progressTotal);
  Set(kProgressBar, Position, rightCount);
  // Multiplied before dividing, so whole percentages come out whole: 29 of 100 is 29%, where
  // dividing first gives 28.999... and a floor of 28.
  const double percent = static_cast<double>(rightCount) * 100.0 / static_cast<double>(progressTotal);
  Set(kAccuracy, Caption, Join({ToText(std::int64_t{FloorToInteger(percent)}), "%"}));
}

void EndTest() {
  UpdateScore();
  const Text right = GetText(kRightCount, Caption);
  const Text wrong = GetText(kWrongCount, Caption);
  const Text score = GetText(kScore, Caption);
  const Text minutes = GetText(kMinutes, Caption);
  const Text seconds = GetText(kSeconds, Caption);
  const Text summary = Join({"   答对：", right, "题\r\n   答错：", wrong, "题\r\n   得分：", score,
                             "分\r\n测试时间 ", minutes, "：", seconds, "分钟"});
  ShowMessageBox(summary, 0, "   哇噻！\r\n你好棒呀！");
  Set(kBanner, Animated, true);
  Set(kRightCount, Caption, "0");
  Set(kWrongCount, Caption, "0");
  Set(kRewardPanel, Visible, true);
  PlayAudio(RewardSong(), true);
  Set(kBannerTimer, Interval, 81000);
  Set(kMinutes, Caption, "0");
  Set(kSeconds, Caption, "");
}

}  // namespace

// Every key reaches the box after the handler, SPACE included; SPACE checks with any modifier held.
void OnPinyinKeyDown(int key_code, int /*modifiers*/) {
  if (key_code == kSpaceKey) {
    CheckAnswer();
    ShowProgressAndAccuracy();
    if (GetText(kAccuracy, Caption) == "100%") EndTest();
  }
  UpdateScore();
}

}  // namespace app
