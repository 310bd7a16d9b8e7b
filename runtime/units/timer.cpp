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
  if (interval_ <= 0) return;
  Clock& clock = Clock::Instance();
  next_ = clock.Schedule(clock.Now() + interval_, [this] { Tick(); });
}

void Timer::Tick() {
  next_ = 0;
  Restart();  // the next period runs from this tick, also while the handler waits in a nested loop
  Fire(spec().on_click);
}

}  // namespace rt
