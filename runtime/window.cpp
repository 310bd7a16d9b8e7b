#include "runtime/window.h"

#include <QCloseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "runtime/media.h"
#include "runtime/pictures/picture.h"
#include "runtime/units/unit.h"

namespace rt {
namespace {

constexpr const char* kWindowProperty = "learnbox.window";

// The top-level widget: the window's background, and a close from the window system destroys it.
class WindowWidget : public QWidget {
 public:
  WindowWidget(Window& owner, const WindowTemplate& spec) : owner_(owner), background_(ToQColor(spec.background)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  // A unit may be given the focus while it is not on screen (its page is not shown). When the
  // window is activated the toolkit passes such a unit by; give it the focus right after.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      const QPointer<QWidget> wanted = focusWidget();
      if (wanted && !wanted->isVisible()) {
        QMetaObject::invokeMethod(this, [wanted] { if (wanted) wanted->setFocus(Qt::ActiveWindowFocusReason); },
                                  Qt::QueuedConnection);
      }
    }
    return QWidget::event(event);
  }
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), background_); }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (!owner_.destroyed()) owner_.Destroy();
  }

 private:
  Window& owner_;
  QColor background_;
};

// Windows' rounded-rectangle region: corners that are quarters of a c x c ellipse.
QRegion RoundedRegion(int width, int height) {
  const int c = std::min(width / 5, height / 5);
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width, height), c / 2.0, c / 2.0);
  return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

Window::Window(const WindowTemplate& spec, WindowHost& host)
    : spec_(spec), host_(host), widget_(new WindowWidget(*this, spec)) {
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
  if (spec.can_minimise) flags |= Qt::WindowMinimizeButtonHint;
  widget_->setWindowFlags(flags);
  widget_->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
  widget_->setFixedSize(spec.width, spec.height);
  // Qt gives a window without a title the program's name; a lone blank reads as no title.
  widget_->setWindowTitle(spec.title.empty() ? QStringLiteral(" ") : ToQString(spec.title));
  if (!spec.icon.empty()) widget_->setWindowIcon(DecodedPicture::Decode(Media(spec.icon)).ToIcon());
  if (spec.shape == Shape::RoundedRect) widget_->setMask(RoundedRegion(spec.width, spec.height));

  // A template may list a unit before its parent: create each unit once its parent exists.
  std::vector<const UnitTemplate*> pending;
  for (const UnitTemplate& unit_spec : spec.units) pending.push_back(&unit_spec);
  while (!pending.empty()) {
    std::vector<const UnitTemplate*> waiting;
    for (const UnitTemplate* unit_spec : pending) {
      if (!unit_spec->parent.empty() && !Find(unit_spec->parent)) {
        waiting.push_back(unit_spec);
        continue;
      }
      Create(*unit_spec);
    }
    if (waiting.size() == pending.size()) {
      host_.ReportFatal(Join({"unit ", waiting.front()->name, " names an unknown parent ", waiting.front()->parent}));
      return;
    }
    pending = std::move(waiting);
  }
  // Keep the units in template order, which the stacking and the pages go by.
  std::sort(units_.begin(), units_.end(), [](const auto& a, const auto& b) {
    return &a->spec() < &b->spec();
  });
  // An earlier unit lies on top of its later siblings: raise them from the last to the first.
  for (auto it = units_.rbegin(); it != units_.rend(); ++it) {
    if (QWidget* w = (*it)->widget()) w->raise();
  }
  for (auto& unit : units_) ApplyVisibility(*unit);
}

void Window::Create(const UnitTemplate& unit_spec) {
  QWidget* parent = unit_spec.parent.empty() ? widget_ : Find(unit_spec.parent)->container();
  if (!parent) return host_.ReportFatal(Join({"unit ", unit_spec.parent, " cannot hold unit ", unit_spec.name}));
  std::unique_ptr<Unit> unit = host_.MakeUnit(unit_spec, *this, parent);
  if (QWidget* w = unit->widget(); w && unit_spec.kind != Kind::TransparentLabel) {  // it places itself
    w->setGeometry(unit_spec.rect.left, unit_spec.rect.top, unit_spec.rect.width, unit_spec.rect.height);
  }
  by_name_.emplace(unit_spec.name, unit.get());
  units_.push_back(std::move(unit));
}

Window::~Window() {
  for (auto& unit : units_) unit->Stop();
  units_.clear();
  delete widget_;
}

Unit* Window::Find(std::string_view unit_name) const {
  const auto found = by_name_.find(unit_name);
  return found == by_name_.end() ? nullptr : found->second;
}

void Window::Show() {
  // Centred in integer division; a window larger than the screen keeps its top left corner, and
  // with it the title bar, on the screen.
  const QScreen* screen = QApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->geometry();
    widget_->move(area.left() + std::max(0, (area.width() - spec_.width) / 2),
                  area.top() + std::max(0, (area.height() - spec_.height) / 2));
  }
  widget_->show();
  widget_->activateWindow();
}

void Window::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  for (auto& unit : units_) unit->Stop();
  widget_->hide();
  host_.WindowDestroyed(*this);
}

bool Window::PageShown(const Unit& unit) const {
  const UnitTemplate& spec = unit.spec();
  if (spec.page < 0) return true;
  const Unit* pages = Find(spec.parent);
  return pages && pages->ShowsPage(spec.page);
}

void Window::ApplyVisibility(Unit& unit) {
  if (QWidget* w = unit.widget()) w->setVisible(unit.own_visible() && PageShown(unit));
}

void Window::SelectPage(const Unit& pages, int page) {
  Unit* first_to_focus = nullptr;
  for (auto& unit : units_) {
    if (unit->spec().page < 0 || unit->spec().parent != pages.spec().name) continue;
    ApplyVisibility(*unit);
    QWidget* w = unit->widget();
    if (!first_to_focus && unit->spec().page == page && unit->TakesFocus() && w && w->isEnabled()) first_to_focus = unit.get();
  }
  if (first_to_focus) first_to_focus->widget()->setFocus(Qt::OtherFocusReason);
}

Window* Window::Of(const QWidget* widget) {
  if (!widget) return nullptr;
  const QVariant owner = widget->window()->property(kWindowProperty);
  return owner.isValid() ? static_cast<Window*>(owner.value<void*>()) : nullptr;
}

Unit* Window::UnitOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w && w != widget_; w = w->parentWidget()) {
    for (const auto& unit : units_) {
      if (unit->widget() == w) return unit.get();
    }
  }
  return nullptr;
}

bool Window::FilterInput(QObject* receiver, QEvent* event) {
  auto* target = qobject_cast<QWidget*>(receiver);
  if (!target || target->window() != widget_ || destroyed_) return false;
  // A window that a modal one has disabled takes no input: no close, no drag.
  if (!widget_->isEnabled()) {
    drag_ = Drag::None;
    return false;
  }
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
      if (spec_.esc_closes && key->key() == Qt::Key_Escape && plain) {
        Destroy();
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!spec_.drag_anywhere || mouse->button() != Qt::LeftButton) return false;
      const Unit* unit = UnitOf(target);
      if (target == widget_ || (unit && unit->PassesDrags())) {
        drag_ = Drag::Pressed;
        drag_offset_ = mouse->globalPosition().toPoint() - widget_->pos();
      }
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (drag_ != Drag::None && !(mouse->buttons() & Qt::LeftButton)) drag_ = Drag::None;  // its release went elsewhere
      if (drag_ != Drag::None) FollowPointer(mouse->globalPosition().toPoint());
      return false;
    }
    case QEvent::MouseButtonRelease:
      drag_ = Drag::None;
      return false;
    default:
      return false;
  }
}

void Window::FollowPointer(const QPoint& global) {
  const QPoint place = global - drag_offset_;
  if (drag_ == Drag::Moving) return widget_->move(place);
  // A move starts only once the pointer has gone the toolkit's drag distance with the button
  // held, so a click or a tap never moves the window.
  if ((place - widget_->pos()).manhattanLength() < QApplication::startDragDistance()) return;
  // Where the window system places the windows itself, only it can move one, from here on.
  // Elsewhere (X11, with a window manager or without) the window follows the pointer itself:
  // it keeps the whole drag, also the distance before the move began, and stops with the
  // release that it sees. An X window manager's move would start from the pointer's place now,
  // and one started as the button is released would outlast it.
  if (QApplication::platformName().startsWith(QLatin1String("wayland")) && widget_->windowHandle() &&
      widget_->windowHandle()->startSystemMove()) {
    drag_ = Drag::None;
    return;
  }
  drag_ = Drag::Moving;
  widget_->move(place);
}

}  // namespace rt
