#include "runtime/clock.h"

#include <QCoreApplication>

#include <chrono>

namespace rt {
namespace {

constexpr Millis kJoinedWakeUp = 15;

}  // namespace

Clock& Clock::Instance() {
  static Clock clock;
  return clock;
}

Clock::Clock() = default;
Clock::~Clock() = default;

Millis Clock::Now() const {
  if (manual_) return manual_now_;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Clock::TaskId Clock::Schedule(Millis due, std::function<void()> task) {
  const TaskId id = next_id_++;
  tasks_.emplace(Key{due, id}, std::move(task));
  due_of_.emplace(id, due);
  ArmWakeUp();
  return id;
}

void Clock::Cancel(TaskId id) {
  const auto found = due_of_.find(id);
  if (found == due_of_.end()) return;
  tasks_.erase(Key{found->second, id});
  due_of_.erase(found);
}

void Clock::UseManualTime(Millis start) {
  manual_ = true;
  manual_now_ = start;
  wake_up_delay_ = 0;
  tasks_.clear();
  due_of_.clear();
  if (wake_up_) wake_up_->stop();
}

void Clock::Advance(Millis ms) {
  const Millis target = manual_now_ + ms;
  while (!tasks_.empty() && tasks_.begin()->first.first + wake_up_delay_ <= target) {
    manual_now_ = std::max(manual_now_, tasks_.begin()->first.first + wake_up_delay_);
    RunDue(manual_now_);
  }
  manual_now_ = target;
}

void Clock::RunDue(Millis until) {
  while (!tasks_.empty() && tasks_.begin()->first.first <= until) {
    auto first = tasks_.begin();
    std::function<void()> task = std::move(first->second);
    due_of_.erase(first->first.second);
    tasks_.erase(first);
    task();
  }
  ArmWakeUp();
}

Millis Clock::NextWakeUp() const {
  if (tasks_.empty()) return 0;
  const Millis first_due = tasks_.begin()->first.first;
  Millis wake_up = first_due;
  for (auto it = tasks_.begin(); it != tasks_.end() && it->first.first <= first_due + kJoinedWakeUp; ++it) {
    wake_up = it->first.first;
  }
  return wake_up;
}

void Clock::ArmWakeUp() {
  if (manual_) return;
  if (!wake_up_) {
    wake_up_ = new QTimer(QCoreApplication::instance());
    wake_up_->setSingleShot(true);
    wake_up_->setTimerType(Qt::PreciseTimer);
    QObject::connect(wake_up_, &QTimer::timeout, [this] { RunDue(Now()); });
  }
  if (tasks_.empty()) {
    wake_up_->stop();
    return;
  }
  const Millis wait = std::max<Millis>(0, NextWakeUp() - Now());
  wake_up_->start(static_cast<int>(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

}  // namespace rt
