#include "runtime/units/timer.h"

#include "runtime/event_loop.h"

namespace rt {

Timer::Timer(const UnitTemplate& spec, Window& window) : Unit(spec, window), interval_(std::max(0, spec.interval)) {
  Restart();
}

Timer::~Timer() { Stop(); }

Value Timer::Get(Property property) {
  if (property == Interval) return interval_;
  return Unit::Get(property);
}

void Timer::Set(Property property, const Value& value) {
  if (property != Interval) return Unit::Set(property, value);
  const std::int64_t interval = std::max<std::int64_t>(0, AsNumber(value));
  if (interval == interval_) return;
  interval_ = interval;
  Restart();
}

void Timer::Stop() {
  if (next_) Clock::Instance().Cancel(next_);
  next_ = 0;
}

void Timer::Restart() {
  Stop();
  // A timer that has no handler does nothing when it ticks, so it is not woken for it.
  if (interval_ <= 0 || spec().on_click == nullptr) return;
  ScheduleAt(Clock::Instance().Now() + interval_);
}

void Timer::ScheduleAt(Millis due) {
  due_ = due;
  next_ = Clock::Instance().Schedule(due, [this] { Tick(); });
}

void Timer::Tick() {
  // The next tick is scheduled before the handler runs, so that it also comes while the handler
  // waits in a nested loop. It is due one period after this one was due; when that time has
  // passed already, the ticks missed are dropped and the next one in the future follows.
  const Millis now = Clock::Instance().Now();
  Millis next = due_ + interval_;
  if (next <= now) next += ((now - next) / interval_ + 1) * interval_;
  ScheduleAt(next);
  Fire(spec().on_click);
}

}  // namespace rt
