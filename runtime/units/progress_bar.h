#pragma once
#include <QWidget>

#include "runtime/units/unit.h"

namespace rt {

// A horizontal, segmented progress bar from 0 to Maximum. Maximum and Position are clamped to
// 0..32767, and Position into the range.
class ProgressBar : public Unit {
 public:
  ProgressBar(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool PassesDrags() const override { return true; }

 private:
  class View;
  View* widget_;
};

}  // namespace rt
