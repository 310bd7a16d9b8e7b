#include "runtime/units/picture_box.h"

#include <QHideEvent>
#include <QPainter>

#include "runtime/units/look.h"

namespace rt {

class PictureBox::View : public QWidget {
 public:
  View(const UnitTemplate& spec, QWidget* parent)
      : QWidget(parent), back_(ToQColor(spec.back.value_or(kButtonFace))), picture_([this] { update(); }), spec_(spec) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.SetShown(false);  // until the box first comes on screen
    if (!spec.picture.empty()) picture_.Load(Media(spec.picture));
    animated_ = spec.animated;
    picture_.SetAnimated(animated_);
  }
  QColor back_;
  PictureView picture_;
  bool animated_ = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int edge = EdgeWidth(spec_.edge);
    const QRect inner = rect().adjusted(edge, edge, -edge, -edge);
    painter.fillRect(inner, back_);
    picture_.Draw(painter, inner, spec_.picture_mode);
    DrawEdge(painter, rect(), spec_.edge);
  }

  // Qt tells a widget when it comes on screen and when it goes, also when that is because of
  // its window, its page or another of its parents. A minimised window stays shown, as its
  // animations go on while it is minimised; the window system's hide of it is spontaneous.
  void showEvent(QShowEvent*) override { picture_.SetShown(true); }
  void hideEvent(QHideEvent* event) override {
    if (!event->spontaneous()) picture_.SetShown(false);
  }

 private:
  const UnitTemplate& spec_;
};

PictureBox::PictureBox(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {}

PictureBox::~PictureBox() = default;

QWidget* PictureBox::widget() { return widget_; }

Value PictureBox::Get(Property property) {
  switch (property) {
    case BackColour: return ToColorRef(widget_->back_);
    case Animated: return widget_->animated_;
    case Picture: return widget_->picture_.bytes();
    default: return Unit::Get(property);
  }
}

void PictureBox::Set(Property property, const Value& value) {
  switch (property) {
    case BackColour:
      widget_->back_ = FromColorRef(AsNumber(value));
      widget_->update();
      return;
    case Picture:
      widget_->picture_.Load(AsBytes(value));
      return;
    case Animated:
      widget_->animated_ = AsFlag(value);
      widget_->picture_.SetAnimated(widget_->animated_);
      return;
    default: Unit::Set(property, value);
  }
}

void PictureBox::Stop() { widget_->picture_.Stop(); }

}  // namespace rt
