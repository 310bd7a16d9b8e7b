#pragma once
// Drives the real program on the manual clock, as a child would use it. Texts in these files are
// GBK, as the program's own; typed input is given as UTF-8, as a keyboard gives it.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "app/handlers.h"
#include "app/test_state.h"
#include "app/units.h"
#include "runtime/commands.h"
#include "runtime/program.h"
#include "runtime/testing.h"

namespace program_test {

using namespace app;
using rt::Caption;
using rt::Content;
using rt::CurrentTab;
using rt::GetNumber;
using rt::GetText;
using rt::Text;
using rt::UnitRef;
using rt::testing::Advance;
using rt::testing::AnswerMessageBox;
using rt::testing::Click;
using rt::testing::ClickTreeItem;
using rt::testing::FocusedUnit;
using rt::testing::IsLoaded;
using rt::testing::IsOnScreen;
using rt::testing::IsShown;
using rt::testing::kScriptEnded;
using rt::testing::OpenMessageBox;
using rt::testing::PressKey;
using rt::testing::ProgramDriver;
using rt::testing::TypeText;

inline const char* Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

inline Text TextOf(const UnitRef& unit) { return GetText(unit, Caption); }

inline bool FlagOf(const UnitRef& unit, rt::Property property) {
  const rt::Value value = rt::GetUnitProperty(unit, property);
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) return *number != 0;
  return false;
}

inline const rt::UnitTemplate& UnitOf(const rt::WindowTemplate& window, const char* name) {
  for (const rt::UnitTemplate& unit : window.units) {
    if (unit.name == name) return unit;
  }
  ADD_FAILURE() << "no unit " << name;
  return window.units.front();
}

inline constexpr UnitRef kCheckButton{&MainWindow, "按钮1"};
inline constexpr UnitRef kCloseButton{&MainWindow, "超级按钮2"};
inline constexpr UnitRef kMinimiseButton{&MainWindow, "超级按钮3"};
inline constexpr UnitRef kRewardStopButton{&MainWindow, "超级按钮1"};

// Menu items by their place in the tree.
enum MenuItem : int {
  kRoot = 0, kArithmetic = 1, kAddWithin10 = 3, kSubtractWithin10 = 9, kMultiplySingle = 15,
  kMultiplyDouble = 16, kChinese = 17, kPinyinTest = 18, kPoems1 = 19, kPoems2 = 32,
  kPicture1 = 46, kPicture2 = 47, kPicture3 = 48, kColour = 50,
};

// The time at which the main window opens: the splash window's two seconds.
inline constexpr rt::Millis kMainWindowOpens = 2000;

// Every test starts from the program-wide variables as they are at load, and with a main window.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testCharacter.clear();
    readingCount = 0;
    answerText.clear();
    wrongTries = 0;
    rightCount = 0;
    progressTotal = 0;
  }

  ProgramDriver& FromMainWindow() { return driver.Then([] { Advance(kMainWindowOpens); }); }
  int Run() { return driver.Run(EntrySequence); }

  ProgramDriver driver;
};

// The pinyin test with a chosen character.
inline void UseCharacter(const Text& character) {
  testCharacter = character;
  readingCount = rt::PinyinReadingCount(character);
  rt::Set(kTestCharacter, Caption, character);
}

// Brings the pinyin page forward through the menu and clicks into its answer box.
inline void OpenPinyinTest() {
  ClickTreeItem(kMenuTree, kChinese);
  Click(kPinyinAnswerBox);
}

// Types an answer into the focused box and confirms it with SPACE.
inline void AnswerPinyin(const char* utf8_answer, int modifiers = Qt::NoModifier) {
  if (*utf8_answer != '\0') TypeText(utf8_answer);
  PressKey(Qt::Key_Space, modifiers, " ");
}

}  // namespace program_test
