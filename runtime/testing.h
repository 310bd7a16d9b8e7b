#pragma once
// For tests only: drives a program on the manual clock, as a user would, from inside its loops.
#include <functional>
#include <optional>

#include "runtime/clock.h"
#include "runtime/program.h"

class QWidget;

namespace rt::testing {

// Exit code of a program whose script ran out while it was still running.
inline constexpr int kScriptEnded = -100;

// Runs a program with the manual clock on Qt's current platform. The steps run one at a time,
// in order, whenever the loop that is running (at whatever depth: the main loop, a modal window's,
// a message box's) has no event left to deliver. A step may advance the clock, send input or check
// what is on screen. When the steps run out and the program still runs, it ends with kScriptEnded.
class ProgramDriver {
 public:
  ProgramDriver& Then(std::function<void()> step);
  // Runs `entry` (the program's entry sequence) and returns its exit code.
  int Run(const std::function<void()>& entry);
};

// Moves the manual clock on, running the timers and animations that fall due, and delivers the
// events that they cause.
void Advance(Millis ms);

bool IsLoaded(const WindowTemplate& window);
bool IsShown(const WindowTemplate& window);
// The live widget of a unit or of a window; nullptr when it is not loaded.
QWidget* WidgetOf(const UnitRef& unit);
// Whether the unit is on screen: its own flag, its page and every parent shown.
bool IsOnScreen(const UnitRef& unit);
// The unit that has the keyboard focus, by template name; empty when none of the program has it.
Text FocusedUnit();

// Input as a user gives it: to the widget that has the focus, or to a unit's centre.
void PressKey(int qt_key, int qt_modifiers = 0, const char* utf8_text = nullptr);
void TypeText(const char* utf8_text);
void Click(const UnitRef& unit);
// Clicks the tree item with this index (tree order) of a tree box.
void ClickTreeItem(const UnitRef& tree, int index);
// Whether the text of the tree item with this index is cut to "…" where the tree shows it now.
bool IsTreeItemCut(const UnitRef& tree, int index);

struct MessageBoxSeen {
  Text text;
  Text caption;
  int flags = 0;
};
// The message box that is open, if any; AnswerMessageBox presses its OK button.
std::optional<MessageBoxSeen> OpenMessageBox();
void AnswerMessageBox();

}  // namespace rt::testing
