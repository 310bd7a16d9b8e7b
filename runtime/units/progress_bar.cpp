#include "runtime/units/progress_bar.h"

#include <QPainter>

#include <algorithm>

#include "runtime/units/look.h"

namespace rt {
namespace {

constexpr std::int64_t kLargest = 32767;
const QColor kSegment(0x00, 0x00, 0x80);

}  // namespace

class ProgressBar::View : public QWidget {
 public:
  View(const UnitTemplate& spec, QWidget* parent) : QWidget(parent), spec_(spec) { setAttribute(Qt::WA_OpaquePaintEvent); }
  std::int64_t maximum_ = 0;
  std::int64_t position_ = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kButtonFace));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (maximum_ <= 0 || position_ <= 0) return;
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    const int filled = static_cast<int>(inner.width() * position_ / maximum_);
    const int segment = std::max(4, inner.height() * 2 / 3);
    for (int x = 0; x < filled; x += segment + 2) {
      painter.fillRect(QRect(inner.left() + x, inner.top(), std::min(segment, filled - x), inner.height()), kSegment);
    }
  }

 private:
  const UnitTemplate& spec_;
};

ProgressBar::ProgressBar(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {}

QWidget* ProgressBar::widget() { return widget_; }

Value ProgressBar::Get(Property property) {
  if (property == Maximum) return widget_->maximum_;
  if (property == Position) return widget_->position_;
  return Unit::Get(property);
}

void ProgressBar::Set(Property property, const Value& value) {
  const std::int64_t number = std::clamp<std::int64_t>(AsNumber(value), 0, kLargest);
  if (property == Maximum) {
    widget_->maximum_ = number;
  } else if (property == Position) {
    widget_->position_ = number;
  } else {
    return Unit::Set(property, value);
  }
  widget_->position_ = std::min(widget_->position_, widget_->maximum_);
  widget_->update();
}

}  // namespace rt
