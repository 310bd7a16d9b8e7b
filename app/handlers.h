#pragma once
// The program's handlers and the activity blocks that the menu runs.
#include <cstdint>
#include <vector>

#include "runtime/program.h"
#include "runtime/window_template.h"

namespace app {

// Start and window lifecycle.
void EntrySequence();
void OnSplashTimer();
void OnMainWindowCreated();
void OnMainWindowDestroyed();
void OnCloseClicked();
void OnMinimiseClicked();
rt::Bytes PraiseSound();

// The menu tree and its dispatcher.
std::vector<rt::TreeItem> MenuItems();
std::int64_t SelectedMenuItem();
void OnMenuItemSelected();

// Arithmetic practice.
void NewArithmeticQuestion(int item);
void OnArithmeticCheckClicked();

// The pinyin test.
void OnPinyinKeyDown(int key_code, int modifiers);
void OnTestClockTick();
void OnSmallAnimationTimer();
void OnBannerTimer();
void OnRewardStopClicked();

// The poem reader.
void ShowPoem(int item);

// Music and help.
void StopMusic();
void PlaySong(rt::Bytes song);
void OpenHelpPage();
rt::Bytes RewardSong();

// Backgrounds and the colour window.
void SetBackgroundPicture(int item);
void OpenColourWindow();
void OnColourChosen();
void OnColourCloseClicked();

}  // namespace app
