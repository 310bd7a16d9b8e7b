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
    Place();
    update();
  }
  // A one-line label lower than its font's line is given the line's height, grown evenly above and
  // below so that its text stays centred where the template puts it, and a left-aligned one
  // narrower than its text the text's width, so that what it shows can be read (the seconds label
  // of the test clock is 12 x 8 pixels). Nothing shows of its ground, so nothing else changes.
  void Place() {
    const Rect& rect = spec_.rect;
    if (!OneLine()) return setGeometry(rect.left, rect.top, rect.width, rect.height);
    const QFontMetrics metrics(font());
    const int text_width = metrics.horizontalAdvance(ToDisplayString(caption_)) + 2;
    const int width = spec_.align == Align::Left ? std::max(rect.width, text_width) : rect.width;
    const int growth = std::max(0, metrics.height() - rect.height);
    setGeometry(rect.left, rect.top - growth / 2, width, rect.height + growth);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawText(painter, rect(), ToDisplayString(caption_),
             TextLook{.colour = ToQColor(spec_.text_colour), .align = spec_.align, .vertically_centred = OneLine(),
                      .word_wrap = spec_.word_wrap, .lines_centred = spec_.multi_line, .effect = spec_.effect});
  }

 private:
  bool OneLine() const { return !spec_.multi_line && !spec_.word_wrap; }

  const UnitTemplate& spec_;
  Text caption_;
};

TransparentLabel::TransparentLabel(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {
  widget_->Place();
}

QWidget* TransparentLabel::widget() { return widget_; }

Value TransparentLabel::Get(Property property) {
  if (property == Caption) return widget_->caption();
  if (property == Width) return std::int64_t{spec().rect.width};
  if (property == Height) return std::int64_t{spec().rect.height};
  return Unit::Get(property);
}

void TransparentLabel::Set(Property property, const Value& value) {
  if (property == Caption) return widget_->SetCaption(AsText(value));
  Unit::Set(property, value);
}

}  // namespace rt
