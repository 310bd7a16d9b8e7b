// The run's spine: the entry sequence, the main window's start-up and end, and its title-bar buttons.
#include "app/handlers.h"
#include "app/test_state.h"
#include "app/units.h"
#include "runtime/commands.h"
#include "runtime/sound/audio.h"

namespace app {

using namespace rt;

namespace {
constexpr const char* kVersionText = "v2.0 Quorvel Music Studio出品";
}

Bytes PraiseSound() { return Media("praise.wav"); }

void EntrySequence() {
  LoadStartWindow(SplashWindow);
  RunMessageLoop();
  // Reached only when the splash window was closed before the main window was loaded.
  EndProgram(0);
}

void OnMainWindowCreated() {
  SeedRandom();
  NextTestCharacter();
  FocusUnit(kPinyinAnswerBox);
  Set(kSmallAnimation, Animated, false);
  Set(kMinutes, Caption, "0");
  Set(kVersionLine, Caption, kVersionText);
  DestroyUnit(SplashWindow);
  Set(kTestClock, Interval, 1000);
  PlayAudio(PraiseSound());
}

void OnMainWindowDestroyed() { EndProgram(0); }

void OnCloseClicked() { EndProgram(0); }

void OnMinimiseClicked() { Set(kMainWindow, WindowState, kMinimised); }

}  // namespace app
