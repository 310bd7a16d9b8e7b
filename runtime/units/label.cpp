#include "runtime/units/label.h"

#include <QLinearGradient>
#include <QPainter>

#include "runtime/units/look.h"

namespace rt {

class Label::View : public QWidget {
 public:
  View(const UnitTemplate& spec, QWidget* parent) : QWidget(parent), spec_(spec), caption_(spec.caption) {
    setFont(ToQFont(spec.font));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  const Text& caption() const { return caption_; }
  void SetCaption(Text caption) {
    caption_ = std::move(caption);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect all = rect();
    if (spec_.gradient.size() >= 2) {
      QLinearGradient gradient(0, 0, 0, height());
      const auto stops = static_cast<double>(spec_.gradient.size() - 1);
      for (std::size_t i = 0; i < spec_.gradient.size(); ++i) gradient.setColorAt(i / stops, ToQColor(spec_.gradient[i]));
      painter.fillRect(all, gradient);
    } else {
      painter.fillRect(all, ToQColor(spec_.back.value_or(kButtonFace)));
    }
    DrawEdge(painter, all, spec_.edge);
    const int edge = EdgeWidth(spec_.edge);
    DrawText(painter, all.adjusted(edge, edge, -edge, -edge), ToDisplayString(caption_),
             TextLook{.colour = ToQColor(spec_.text_colour), .align = spec_.align, .word_wrap = spec_.word_wrap,
                      .effect = spec_.effect});
  }

 private:
  const UnitTemplate& spec_;
  Text caption_;
};

Label::Label(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {}

QWidget* Label::widget() { return widget_; }

Value Label::Get(Property property) {
  if (property == Caption) return widget_->caption();
  return Unit::Get(property);
}

void Label::Set(Property property, const Value& value) {
  if (property == Caption) return widget_->SetCaption(AsText(value));
  Unit::Set(property, value);
}

}  // namespace rt
