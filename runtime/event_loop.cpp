#include "runtime/event_loop.h"

#include <QCoreApplication>

#include "runtime/clock.h"
#include "runtime/program.h"

namespace rt {
namespace {

struct LoopState {
  bool ending = false;
  int exit_code = 0;
  std::function<bool()> idle_step;
};

LoopState& State() {
  static LoopState state;
  return state;
}

}  // namespace

void RunLoopUntil(const std::function<bool()>& done) {
  LoopState& state = State();
  while (!state.ending && !done()) {
    if (!Clock::Instance().IsManual()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      continue;
    }
    // Manual time: deliver what is pending, also what that posts, then let the test take its
    // next step.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (state.ending || done()) break;
    if (!state.idle_step || !state.idle_step()) EndProgram(-1);
  }
}

bool IsEnding() { return State().ending; }

int ExitCode() { return State().exit_code; }

void EndProgram(int code) {
  LoopState& state = State();
  if (state.ending) return;
  state.ending = true;
  state.exit_code = code;
}

void Fire(Handler handler) {
  if (handler && !IsEnding()) handler();
}

void Fire(KeyHandler handler, int key_code, int modifiers) {
  if (handler && !IsEnding()) handler(key_code, modifiers);
}

void ReportFatal(std::string_view message) {
  if (IsEnding()) return;
  ShowMessageBox(message, 16, Utf8ToGbk("错误"));
  EndProgram(-1);
}

void SetIdleStep(std::function<bool()> step) { State().idle_step = std::move(step); }

void ResetLoopForTest() {
  LoopState& state = State();
  state.ending = false;
  state.exit_code = 0;
  state.idle_step = nullptr;
}

}  // namespace rt
