#pragma once
#include <QObject>

#include "runtime/units/unit.h"

class QLineEdit;
class QPlainTextEdit;

namespace rt {

// An edit box: one line (a line edit) or several (read-only prose with word wrap and a vertical
// scroll bar). It keeps the bytes it was given, so a read returns what was written until the
// user types. KeyDown reaches the program before the box sees the key, which always goes on.
class EditBox : public QObject, public Unit {
 public:
  EditBox(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool TakesFocus() const override { return true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString ShownText() const;
  void Show(const Text& content);

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* lines_ = nullptr;
  Text content_;
  QString shown_;
  QString indent_mark_;  // how a multi-line box shows the indent mark; empty: the usual way
};

// The Windows virtual-key code of a Qt key; 0 for keys that have none.
int VirtualKeyCode(int qt_key);
// Ctrl 1, Shift 2, Alt 4, added together.
int ModifierState(Qt::KeyboardModifiers modifiers);

}  // namespace rt
