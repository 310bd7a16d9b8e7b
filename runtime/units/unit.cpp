#include "runtime/units/unit.h"

#include <QWidget>

#include "runtime/event_loop.h"
#include "runtime/window.h"

namespace rt {

Unit::Unit(const UnitTemplate& spec, Window& window)
    : spec_(spec), window_(window), own_visible_(spec.visible) {}

Unit::~Unit() = default;

Value Unit::Get(Property property) {
  QWidget* w = widget();
  switch (property) {
    case Left: return std::int64_t{w ? w->x() : spec_.rect.left};
    case Top: return std::int64_t{w ? w->y() : spec_.rect.top};
    case Width: return std::int64_t{w ? w->width() : spec_.rect.width};
    case Height: return std::int64_t{w ? w->height() : spec_.rect.height};
    case Tag: return tag_text_;
    case Visible: return own_visible_;
    case Disabled: return w ? !w->isEnabled() : false;
    case MousePointer: return std::int64_t{0};
    default: return NoSuchProperty(property);
  }
}

void Unit::Set(Property property, const Value& value) {
  QWidget* w = widget();
  switch (property) {
    case Left: if (w) w->move(static_cast<int>(AsNumber(value)), w->y()); return;
    case Top: if (w) w->move(w->x(), static_cast<int>(AsNumber(value))); return;
    case Width: if (w) w->resize(static_cast<int>(AsNumber(value)), w->height()); return;
    case Height: if (w) w->resize(w->width(), static_cast<int>(AsNumber(value))); return;
    case Tag: tag_text_ = AsText(value); return;
    case Visible:
      own_visible_ = AsFlag(value);
      window_.ApplyVisibility(*this);
      return;
    case Disabled: if (w) w->setEnabled(!AsFlag(value)); return;
    case MousePointer: return;
    default: NoSuchProperty(property);
  }
}

Value Unit::NoSuchProperty(Property property) const {
  ReportFatal(Join({"unit ", spec_.name, " has no property ", std::to_string(static_cast<int>(property))}));
  return Value{};
}

QColor ToQColor(Rgb colour) { return QColor(QRgb(colour.rgb)); }

QColor FromColorRef(std::int64_t colour_ref) {
  const auto v = static_cast<std::uint32_t>(colour_ref);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

std::int64_t ToColorRef(const QColor& colour) {
  return std::int64_t{colour.red()} | (std::int64_t{colour.green()} << 8) | (std::int64_t{colour.blue()} << 16);
}

QString ToQString(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

QString ToDisplayString(std::string_view gbk, QStringView indent_mark) {
  QString shown = ToQString(gbk);
  shown.replace(QChar(0xE771), indent_mark.toString());
  shown.replace(QChar(0xE2C0), QChar(0x87E2));  // the one user-defined character in use: 蟢
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

Text AsText(const Value& value) {
  if (const auto* text = std::get_if<Text>(&value)) return *text;
  return {};
}

std::int64_t AsNumber(const Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  return 0;
}

bool AsFlag(const Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number != 0;
  return false;
}

Bytes AsBytes(const Value& value) {
  if (const auto* bytes = std::get_if<Bytes>(&value)) return *bytes;
  return {};
}

}  // namespace rt
