#pragma once
#include "runtime/clock.h"
#include "runtime/units/unit.h"

namespace rt {

// A timer: while its Interval is above 0 it raises Tick every Interval milliseconds of the
// runtime's clock. Writing another value above 0 restarts the period, writing the same value
// changes nothing, and 0 (or less) stops it. Ticks keep to the period's grid: each is due one
// Interval after the one before was due, however late that one came, and ticks that fell due
// while the program could not deliver them are skipped, not delivered at once. A timer without a
// handler keeps its Interval but is never woken.
class Timer : public Unit {
 public:
  Timer(const UnitTemplate& spec, Window& window);
  ~Timer() override;
  QWidget* widget() override { return nullptr; }
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  void Stop() override;

 private:
  void Restart();
  void ScheduleAt(Millis due);
  void Tick();

  std::int64_t interval_ = 0;
  Clock::TaskId next_ = 0;
  Millis due_ = 0;  // when the scheduled tick is due
};

}  // namespace rt
