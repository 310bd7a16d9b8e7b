#include "runtime/units/tab_control.h"

#include <QPainter>

#include "runtime/units/look.h"
#include "runtime/window.h"

namespace rt {
namespace {

constexpr int kHeaderHeight = 20;
constexpr int kHeaderWidth = 28;

}  // namespace

class TabControl::View : public QWidget {
 public:
  View(const UnitTemplate& spec, const int& current, QWidget* parent) : QWidget(parent), spec_(spec), current_(current) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kButtonFace));
    const QRect body(0, kHeaderHeight - 2, width(), height() - kHeaderHeight + 2);
    DrawEdge(painter, body, Edge::Raised);
    for (int page = 0; page < static_cast<int>(spec_.pages.size()); ++page) {
      const QRect header(2 + page * kHeaderWidth, page == current_ ? 0 : 2, kHeaderWidth, kHeaderHeight - (page == current_ ? 0 : 2));
      DrawEdge(painter, header, Edge::Raised);
      painter.setPen(Qt::black);
      painter.drawText(header, Qt::AlignCenter, ToDisplayString(spec_.pages[page]));
    }
  }

 private:
  const UnitTemplate& spec_;
  const int& current_;
};

TabControl::TabControl(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), widget_(new View(spec, current_, parent)) {}

QWidget* TabControl::widget() { return widget_; }

Value TabControl::Get(Property property) {
  if (property == CurrentTab) return std::int64_t{current_};
  return Unit::Get(property);
}

void TabControl::Set(Property property, const Value& value) {
  if (property != CurrentTab) return Unit::Set(property, value);
  const auto page = AsNumber(value);
  if (page < 0 || page >= static_cast<std::int64_t>(spec().pages.size())) return;
  current_ = static_cast<int>(page);
  widget_->update();
  window().SelectPage(*this, current_);
}

}  // namespace rt
