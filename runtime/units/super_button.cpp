#include "runtime/units/super_button.h"

#include <QPainter>

#include "runtime/event_loop.h"
#include "runtime/units/look.h"

namespace rt {
namespace {

const QColor kFace(0x80, 0xE0, 0x00);
const QColor kFaceDown(0x60, 0xB0, 0x00);
const QColor kFaceHover(0x98, 0xF0, 0x20);

}  // namespace

class SuperButton::View : public QAbstractButton {
 public:
  View(const UnitTemplate& spec, QWidget* parent) : QAbstractButton(parent), picture_([this] { update(); }) {
    setFocusPolicy(spec.tab_stop ? Qt::TabFocus : Qt::NoFocus);
    setFont(ToQFont(spec.font));
    setAttribute(Qt::WA_Hover);
    if (!spec.hint.empty()) setToolTip(ToDisplayString(spec.hint));
    if (!spec.picture.empty()) picture_.Load(Media(spec.picture));
    caption_ = spec.caption;
  }
  PictureView picture_;
  Text caption_;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!picture_.empty()) {
      picture_.Draw(painter, rect(), PictureMode::Stretch);
      if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 48));
    } else {
      painter.setPen(QColor(0xD4, 0xD0, 0xC8));
      painter.setBrush(isDown() ? kFaceDown : underMouse() ? kFaceHover : kFace);
      painter.drawRoundedRect(face, 3, 3);
    }
    if (!caption_.empty()) {
      painter.setPen(underMouse() ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xFF, 0xFF));
      painter.drawText(rect(), Qt::AlignCenter, ToDisplayString(caption_));
    }
  }
};

SuperButton::SuperButton(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {
  QObject::connect(widget_, &QAbstractButton::clicked, [handler = spec.on_click] { Fire(handler); });
}

QWidget* SuperButton::widget() { return widget_; }

Value SuperButton::Get(Property property) {
  if (property == Caption) return widget_->caption_;
  return Unit::Get(property);
}

void SuperButton::Set(Property property, const Value& value) {
  if (property != Caption) return Unit::Set(property, value);
  widget_->caption_ = AsText(value);
  widget_->update();
}

void SuperButton::Stop() { widget_->picture_.Stop(); }

}  // namespace rt
