#include "runtime/units/hyperlink_box.h"

#include <QPainter>

#include "runtime/units/look.h"

namespace rt {
namespace {

class View : public QWidget {
 public:
  View(const UnitTemplate& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(spec_.back.value_or(kButtonFace)));
    QFont link = font();
    link.setUnderline(true);
    painter.setFont(link);
    painter.setPen(ToQColor(spec_.text_colour));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, ToDisplayString(spec_.caption));
  }

 private:
  const UnitTemplate& spec_;
};

}  // namespace

HyperlinkBox::HyperlinkBox(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, parent)) {}

QWidget* HyperlinkBox::widget() { return widget_; }

}  // namespace rt
