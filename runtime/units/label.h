#pragma once
#include <QWidget>

#include "runtime/units/unit.h"

namespace rt {

// A label: its own background (a colour or a vertical gradient), an edge, and one line of text
// (or wrapped text), vertically centred.
class Label : public Unit {
 public:
  Label(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool PassesDrags() const override { return true; }

 private:
  class View;
  View* widget_;
};

}  // namespace rt
