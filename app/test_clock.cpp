// The pinyin test's clock and the two timers that stop the animations a right answer started.
// The clock's whole state is the text of its two labels; the seconds run from 1 to 60.
#include "app/handlers.h"
#include "app/units.h"
#include "runtime/commands.h"

namespace app {

using namespace rt;

void OnTestClockTick() {
  Set(kSeconds, Caption, ToText(ToNumber(GetText(kSeconds, Caption)) + 1.0));
  if (GetText(kSeconds, Caption) == "61") Set(kSeconds, Caption, "1");
  if (GetText(kSeconds, Caption) == "60") {
    Set(kMinutes, Caption, ToText(ToNumber(GetText(kMinutes, Caption)) + 1.0));
  }
}

void OnSmallAnimationTimer() { Set(kSmallAnimation, Animated, false); }

void OnBannerTimer() { Set(kBanner, Animated, false); }

}  // namespace app
