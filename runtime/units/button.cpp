#include "runtime/units/button.h"

#include <QPushButton>

#include "runtime/event_loop.h"
#include "runtime/units/look.h"

namespace rt {

Button::Button(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), button_(new QPushButton(parent)), caption_(spec.caption) {
  button_->setText(ToDisplayString(caption_));
  button_->setAutoDefault(false);
  button_->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  QObject::connect(button_, &QPushButton::clicked, [handler = spec.on_click] { Fire(handler); });
}

QWidget* Button::widget() { return button_; }

Value Button::Get(Property property) {
  if (property == Caption) return caption_;
  return Unit::Get(property);
}

void Button::Set(Property property, const Value& value) {
  if (property != Caption) return Unit::Set(property, value);
  caption_ = AsText(value);
  button_->setText(ToDisplayString(caption_));
}

}  // namespace rt
