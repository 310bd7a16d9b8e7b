#pragma once
// The runtime's one clock. Timers and picture animations schedule their next step here, so that
// the program runs on the system's monotonic clock while a test steps a manual clock and every
// tick comes in a known order.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include <QPointer>
#include <QTimer>

namespace rt {

using Millis = std::int64_t;

class Clock {
 public:
  using TaskId = std::uint64_t;

  static Clock& Instance();

  Millis Now() const;

  // Runs `task` once when the clock reaches `due`. Tasks due at the same time run in the order
  // they were scheduled; a task may schedule and cancel others.
  TaskId Schedule(Millis due, std::function<void()> task);
  void Cancel(TaskId id);
  // How many tasks wait to run (tests).
  std::size_t PendingTasks() const { return tasks_.size(); }
  // When the real clock wakes up next to run what is due (0 with no task). It waits up to about
  // a system timer tick past the first task for further tasks due by then, so that timers whose
  // grids lie a few milliseconds apart wake the program once, not once each; no task runs early.
  Millis NextWakeUp() const;

  // From now on time stands still until Advance moves it (tests). Drops every scheduled task.
  void UseManualTime(Millis start = 0);
  bool IsManual() const { return manual_; }

  // Manual time: moves the clock forward by `ms`, running each task when its time comes.
  void Advance(Millis ms);
  // Manual time: from now on every wake-up comes `late` ms after the task it wakes for is due,
  // and runs every task due by then, as a busy or slow system does. UseManualTime sets it to 0.
  void SetWakeUpDelay(Millis late) { wake_up_delay_ = late; }

  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

 private:
  Clock();
  ~Clock();

  void RunDue(Millis until);
  void ArmWakeUp();

  using Key = std::pair<Millis, TaskId>;  // due time, then scheduling order
  std::map<Key, std::function<void()>> tasks_;
  std::map<TaskId, Millis> due_of_;
  TaskId next_id_ = 1;
  bool manual_ = false;
  Millis manual_now_ = 0;
  Millis wake_up_delay_ = 0;
  QPointer<QTimer> wake_up_;  // belongs to the application, which outlives every wait
};

}  // namespace rt
