#pragma once
#include "runtime/units/unit.h"

class QPushButton;

namespace rt {

// A standard push button with a centred caption; Clicked runs its handler.
class Button : public Unit {
 public:
  Button(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool TakesFocus() const override { return true; }

 private:
  QPushButton* button_;
  Text caption_;
};

}  // namespace rt
