#pragma once
#include <QWidget>

#include "runtime/units/unit.h"

namespace rt {

// A hyperlink box: shows its caption, or its address when the caption is empty, as a link.
// OpenHyperlink opens the address.
class HyperlinkBox : public Unit {
 public:
  HyperlinkBox(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  bool PassesDrags() const override { return true; }
  const Text& address() const { return spec().caption; }

 private:
  QWidget* widget_;
};

}  // namespace rt
