#pragma once
#include <QWidget>

#include "runtime/units/picture_view.h"
#include "runtime/units/unit.h"

namespace rt {

// A picture box: its inner area filled with its background colour, then its picture drawn in the
// box's display mode; it also holds units of its own.
class PictureBox : public Unit {
 public:
  PictureBox(const UnitTemplate& spec, Window& window, QWidget* parent);
  ~PictureBox() override;
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool PassesDrags() const override { return true; }
  void Stop() override;

 private:
  class View;
  View* widget_;
};

}  // namespace rt
