#pragma once
// The program's windows and the units that its handlers share, named for what they are.
#include "runtime/program.h"

namespace app {

extern const rt::WindowTemplate SplashWindow;
extern const rt::WindowTemplate MainWindow;
extern const rt::WindowTemplate ColourWindow;

// The frame of the main window.
inline constexpr rt::UnitRef kMainWindow{&MainWindow};
inline constexpr rt::UnitRef kMenuTree{&MainWindow, "树型框1"};
inline constexpr rt::UnitRef kPages{&MainWindow, "选择夹1"};
inline constexpr rt::UnitRef kBanner{&MainWindow, "图片框3"};
inline constexpr rt::UnitRef kVersionLine{&MainWindow, "pi7"};
inline constexpr rt::UnitRef kHelpLink{&MainWindow, "超级链接框1"};

// Page 0: arithmetic practice.
inline constexpr rt::UnitRef kArithmeticPanel{&MainWindow, "数学框"};
inline constexpr rt::UnitRef kArithmeticAnswerBox{&MainWindow, "编辑框2"};
inline constexpr rt::UnitRef kFirstOperand{&MainWindow, "透明标签17"};
inline constexpr rt::UnitRef kSecondOperand{&MainWindow, "透明标签16"};
inline constexpr rt::UnitRef kOperator{&MainWindow, "透明标签18"};

// Page 1: the pinyin character test.
inline constexpr rt::UnitRef kPinyinPanel{&MainWindow, "语文框"};
inline constexpr rt::UnitRef kPinyinAnswerBox{&MainWindow, "编辑框1"};
inline constexpr rt::UnitRef kPrompt{&MainWindow, "透明标签1"};
inline constexpr rt::UnitRef kTestCharacter{&MainWindow, "透明标签3"};
inline constexpr rt::UnitRef kSpaceHint{&MainWindow, "透明标签5"};
inline constexpr rt::UnitRef kRightCount{&MainWindow, "透明标签7"};
inline constexpr rt::UnitRef kWrongCount{&MainWindow, "透明标签8"};
inline constexpr rt::UnitRef kAccuracy{&MainWindow, "透明标签4"};
inline constexpr rt::UnitRef kScore{&MainWindow, "标签14"};
inline constexpr rt::UnitRef kProgressBar{&MainWindow, "进度条1"};
inline constexpr rt::UnitRef kMinutes{&MainWindow, "透明标签6"};
inline constexpr rt::UnitRef kSeconds{&MainWindow, "透明标签14"};
inline constexpr rt::UnitRef kSmallAnimation{&MainWindow, "图片框8"};
inline constexpr rt::UnitRef kRewardPanel{&MainWindow, "图片框9"};
inline constexpr rt::UnitRef kTestClock{&MainWindow, "时钟3"};
inline constexpr rt::UnitRef kBannerTimer{&MainWindow, "时钟5"};

// Page 2: the poem reader.
inline constexpr rt::UnitRef kPoemLabel{&MainWindow, "唐诗"};
inline constexpr rt::UnitRef kNotesBox{&MainWindow, "注解"};
inline constexpr rt::UnitRef kAppreciationBox{&MainWindow, "评析"};

// The colour window.
inline constexpr rt::UnitRef kColourPicker{&ColourWindow, "颜色选择器1"};

}  // namespace app
