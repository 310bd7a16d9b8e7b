// The reward and eye-rest panel's "停止": hides the panel, silences the music and starts a new test.
#include "app/handlers.h"
#include "app/test_state.h"
#include "app/units.h"
#include "runtime/sound/audio.h"

namespace app {

using namespace rt;

void OnRewardStopClicked() {
  Set(kRewardPanel, Visible, false);
  Set(kBanner, Animated, false);
  StopAudio();
  FocusUnit(kPinyinAnswerBox);
  Set(kSeconds, Caption, "1");
  Set(kMinutes, Caption, "0");
  rightCount = 0;
  progressTotal = 0;
  Set(kAccuracy, Caption, "");
  // The bar's maximum keeps the value of the last answer.
  Set(kProgressBar, Position, 0);
  Set(kBannerTimer, Interval, 2500);
}

}  // namespace app
