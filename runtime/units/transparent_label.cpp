#include "runtime/units/transparent_label.h"

#include <QFontMetrics>
#include <QPainter>

#include "runtime/units/look.h"

namespace rt {

class TransparentLabel::View : public QWidget {
 public:
  View(const UnitTemplate& spec, QWidget* parent) : QWidget(parent), spec_(spec), caption_(spec.caption) {
    setFont(ToQFont(spec.font));
  }
  const Text& caption() const { return caption_; }
  void SetCaption(Text caption) {
    caption_ = std::move(caption);
    update();
  }
  // A label lower than its font's line is given the line's height, so its text can be read.
  void Place(const Rect& rect) {
    const int line = QFontMetrics(font()).height();
    setGeometry(rect.left, rect.top, rect.width, spec_.multi_line ? rect.height : std::max(rect.height, line));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawText(painter, rect(), ToDisplayString(caption_),
             TextLook{.colour = ToQColor(spec_.text_colour), .align = spec_.align, .vertically_centred = false,
                      .word_wrap = spec_.word_wrap, .lines_centred = spec_.multi_line, .effect = spec_.effect});
  }

 private:
  const UnitTemplate& spec_;
  Text caption_;
};

TransparentLabel::TransparentLabel(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {
  widget_->Place(spec.rect);
}

QWidget* TransparentLabel::widget() { return widget_; }

Value TransparentLabel::Get(Property property) {
  if (property == Caption) return widget_->caption();
  if (property == Height) return std::int64_t{spec().rect.height};
  return Unit::Get(property);
}

void TransparentLabel::Set(Property property, const Value& value) {
  if (property == Caption) return widget_->SetCaption(AsText(value));
  Unit::Set(property, value);
}

}  // namespace rt
