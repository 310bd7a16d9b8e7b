#pragma once
// The runtime's own loop: every wait of the program (the main loop, a modal window, a message
// box) runs here, so that nesting, time and the end of the program stay in one place.
#include <functional>
#include <string_view>

#include "runtime/window_template.h"

namespace rt {

// Delivers events until `done` holds or the program ends.
void RunLoopUntil(const std::function<bool()>& done);

// Whether EndProgram has been called; once it has, no handler runs any more.
bool IsEnding();
int ExitCode();

// Runs a handler of the program, unless the program is ending.
void Fire(Handler handler);
void Fire(KeyHandler handler, int key_code, int modifiers);

// A fault inside the platform: a message box captioned "错误", then the end with exit code -1.
void ReportFatal(std::string_view message);

// Tests: a step to run whenever the loop is idle; it returns false when it has none left.
void SetIdleStep(std::function<bool()> step);
void ResetLoopForTest();

}  // namespace rt
