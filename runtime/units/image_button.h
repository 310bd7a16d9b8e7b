#pragma once
#include <QAbstractButton>

#include "runtime/units/picture_view.h"
#include "runtime/units/unit.h"

namespace rt {

// A button drawn as its picture, stretched over the button; it takes no focus.
class ImageButton : public Unit {
 public:
  ImageButton(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  bool PassesDrags() const override { return true; }
  void Stop() override;

 private:
  class View;
  View* widget_;
};

}  // namespace rt
