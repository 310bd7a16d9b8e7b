#pragma once
#include <QWidget>

#include "runtime/units/unit.h"

namespace rt {

// A label with no background of its own: whatever lies under it shows around its text. One line
// of text is centred vertically in the label; wrapped text is drawn from the top, and a
// multi-line label centres each of its lines.
class TransparentLabel : public Unit {
 public:
  TransparentLabel(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool PassesDrags() const override { return true; }

 private:
  class View;
  View* widget_;
};

}  // namespace rt
