#pragma once
#include <QAbstractButton>

#include "runtime/units/picture_view.h"
#include "runtime/units/unit.h"

namespace rt {

// A button drawn from its picture, or as a flat coloured face with its caption; its hint shows
// as a tooltip.
class SuperButton : public Unit {
 public:
  SuperButton(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  void Stop() override;

 private:
  class View;
  View* widget_;
};

}  // namespace rt
