#include "runtime/units/image_button.h"

#include <QPainter>

#include "runtime/event_loop.h"

namespace rt {

class ImageButton::View : public QAbstractButton {
 public:
  View(const UnitTemplate& spec, QWidget* parent) : QAbstractButton(parent), picture_([this] { update(); }) {
    setFocusPolicy(Qt::NoFocus);
    if (!spec.picture.empty()) picture_.Load(Media(spec.picture));
    picture_.SetAnimated(spec.animated);
  }
  PictureView picture_;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    picture_.Draw(painter, rect(), PictureMode::Stretch);
  }
};

ImageButton::ImageButton(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {
  QObject::connect(widget_, &QAbstractButton::clicked, [handler = spec.on_click] { Fire(handler); });
}

QWidget* ImageButton::widget() { return widget_; }

void ImageButton::Stop() { widget_->picture_.Stop(); }

}  // namespace rt
