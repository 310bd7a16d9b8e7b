#pragma once
// The live side of a unit: one class per unit kind derives from Unit.
#include <QColor>
#include <QString>

#include "runtime/property.h"
#include "runtime/window_template.h"

class QWidget;

namespace rt {

class Window;

class Unit {
 public:
  Unit(const UnitTemplate& spec, Window& window);
  virtual ~Unit();
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  const UnitTemplate& spec() const { return spec_; }
  Window& window() const { return window_; }

  // The unit's widget; nullptr for kinds that are never drawn (timers).
  virtual QWidget* widget() = 0;
  // The widget that the unit's children are placed in.
  virtual QWidget* container() { return widget(); }

  // Properties common to every unit are handled here; kinds add their own. A property that the
  // kind does not have is the platform's fatal error.
  virtual Value Get(Property property);
  virtual void Set(Property property, const Value& value);

  // Whether selecting the unit's page may give it the focus.
  virtual bool TakesFocus() const { return false; }
  // Whether a press on the unit also moves a window that is dragged by any point.
  virtual bool PassesDrags() const { return false; }
  // Whether the unit holds pages (a tab control) and `page` is the one it shows.
  virtual bool ShowsPage(int /*page*/) const { return false; }
  // Stops whatever runs on the clock; called as soon as the window is destroyed.
  virtual void Stop() {}

  // The unit's own Visible, kept through page changes; what shows also depends on its page.
  bool own_visible() const { return own_visible_; }

 protected:
  // Reports the fatal error and gives the empty value.
  Value NoSuchProperty(Property property) const;
  int tag_ = 0;

 private:
  const UnitTemplate& spec_;
  Window& window_;
  bool own_visible_;
  Text tag_text_;
};

// Conversions shared by the kinds.
QColor ToQColor(Rgb colour);
QColor FromColorRef(std::int64_t colour_ref);
std::int64_t ToColorRef(const QColor& colour);
QString ToQString(std::string_view gbk);
// For display: characters that no installed font draws are shown as what they stand for; the
// indent mark as `indent_mark` (an ideographic blank unless told otherwise).
QString ToDisplayString(std::string_view gbk, QStringView indent_mark = u"\u3000");

Text AsText(const Value& value);
std::int64_t AsNumber(const Value& value);
bool AsFlag(const Value& value);
Bytes AsBytes(const Value& value);

}  // namespace rt
