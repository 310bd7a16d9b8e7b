#pragma once
#include <QWidget>

#include "runtime/units/unit.h"

namespace rt {

// A tab control: a row of page headers along the top; the units of its pages are its children,
// placed from its top left corner. Writing CurrentTab selects a page, also the current one.
class TabControl : public Unit {
 public:
  TabControl(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool PassesDrags() const override { return true; }
  bool ShowsPage(int page) const override { return page == current_; }

 private:
  class View;
  View* widget_;
  int current_ = 0;
};

}  // namespace rt
