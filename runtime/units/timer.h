#pragma once
#include "runtime/clock.h"
#include "runtime/units/unit.h"

namespace rt {

// A timer: while its Interval is above 0 it raises Tick every Interval milliseconds of the
// runtime's clock. Writing another value above 0 restarts the period, writing the same value
// changes nothing, and 0 (or less) stops it.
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
  void Tick();

  std::int64_t interval_ = 0;
  Clock::TaskId next_ = 0;
};

}  // namespace rt
