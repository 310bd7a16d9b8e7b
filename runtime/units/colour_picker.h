#pragma once
#include <QObject>

#include "runtime/units/unit.h"

namespace rt {

// A colour button: the chosen colour as a swatch with a drop-down arrow. Pressing it opens a popup
// below it, kept on the screen, with 32 colours in rows of seven and "其它颜色..." for the colour
// dialog. Every accepted choice raises ColourChosen, also the colour already chosen; a popup or
// dialog closed without a choice raises nothing.
class ColourPicker : public QObject, public Unit {
 public:
  ColourPicker(const UnitTemplate& spec, Window& window, QWidget* parent);
  ~ColourPicker() override;
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool TakesFocus() const override { return true; }

  // The popup while it is open, for input in tests.
  QWidget* popup() const;
  void OpenPopup();

 private:
  class Swatch;
  class Popup;
  void Choose(const QColor& colour);
  void OpenDialog();

  Swatch* swatch_;
  Popup* popup_ = nullptr;
  QColor chosen_;
};

}  // namespace rt
