#include "runtime/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "runtime/event_loop.h"
#include "runtime/program_internal.h"
#include "runtime/units/button.h"
#include "runtime/units/colour_picker.h"
#include "runtime/units/edit_box.h"
#include "runtime/units/hyperlink_box.h"
#include "runtime/units/image_button.h"
#include "runtime/units/label.h"
#include "runtime/pictures/picture.h"
#include "runtime/units/picture_box.h"
#include "runtime/units/progress_bar.h"
#include "runtime/units/super_button.h"
#include "runtime/units/tab_control.h"
#include "runtime/units/timer.h"
#include "runtime/units/transparent_label.h"
#include "runtime/units/tree_box.h"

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

std::unique_ptr<Unit> MakeUnit(const UnitTemplate& spec, Window& window, QWidget* parent) {
  switch (spec.kind) {
    case Kind::Label: return std::make_unique<Label>(spec, window, parent);
    case Kind::TransparentLabel: return std::make_unique<TransparentLabel>(spec, window, parent);
    case Kind::EditBox: return std::make_unique<EditBox>(spec, window, parent);
    case Kind::PictureBox: return std::make_unique<PictureBox>(spec, window, parent);
    case Kind::Button: return std::make_unique<Button>(spec, window, parent);
    case Kind::ImageButton: return std::make_unique<ImageButton>(spec, window, parent);
    case Kind::SuperButton: return std::make_unique<SuperButton>(spec, window, parent);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(spec, window, parent);
    case Kind::TabControl: return std::make_unique<TabControl>(spec, window, parent);
    case Kind::ColourPicker: return std::make_unique<ColourPicker>(spec, window, parent);
    case Kind::HyperlinkBox: return std::make_unique<HyperlinkBox>(spec, window, parent);
    case Kind::Timer: return std::make_unique<Timer>(spec, window);
    case Kind::TreeBox: return std::make_unique<TreeBox>(spec, window, parent);
  }
  return nullptr;
}

// Windows' rounded-rectangle region: corners that are quarters of a c x c ellipse.
QRegion RoundedRegion(int width, int height) {
  const int c = std::min(width / 5, height / 5);
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width, height), c / 2.0, c / 2.0);
  return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

Window::Window(const WindowTemplate& spec) : spec_(spec), widget_(new WindowWidget(*this, spec)) {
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
      ReportFatal(Join({"unit ", waiting.front()->name, " names an unknown parent ", waiting.front()->parent}));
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
  if (!parent) return ReportFatal(Join({"unit ", unit_spec.parent, " cannot hold unit ", unit_spec.name}));
  std::unique_ptr<Unit> unit = MakeUnit(unit_spec, *this, parent);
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
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->geometry();
    widget_->move(area.left() + (area.width() - spec_.width) / 2, area.top() + (area.height() - spec_.height) / 2);
  }
  widget_->show();
  widget_->activateWindow();
}

void Window::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  for (auto& unit : units_) unit->Stop();
  widget_->hide();
  Fire(spec_.on_destroyed);
  BuryDestroyed(spec_);
}

bool Window::PageShown(const Unit& unit) const {
  const UnitTemplate& spec = unit.spec();
  if (spec.page < 0) return true;
  const auto* tabs = dynamic_cast<const TabControl*>(Find(spec.parent));
  return tabs && tabs->current() == spec.page;
}

void Window::ApplyVisibility(Unit& unit) {
  if (QWidget* w = unit.widget()) w->setVisible(unit.own_visible() && PageShown(unit));
}

void Window::SelectPage(const TabControl& tabs, int page) {
  Unit* first_to_focus = nullptr;
  for (auto& unit : units_) {
    if (unit->spec().page < 0 || unit->spec().parent != tabs.spec().name) continue;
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
    dragging_ = false;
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
      if (target == widget_ || (unit && unit->PassesDrags())) StartDrag(target, mouse->globalPosition().toPoint());
      return false;
    }
    case QEvent::MouseMove:
      if (dragging_) widget_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - drag_offset_);
      return false;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      return false;
    default:
      return false;
  }
}

void Window::StartDrag(QWidget*, const QPoint& global) {
  // The window system moves the window where it can; on a bare X server it refuses, and the
  // window follows the pointer itself until the button is released.
  if (widget_->windowHandle() && widget_->windowHandle()->startSystemMove()) return;
  dragging_ = true;
  drag_offset_ = global - widget_->pos();
}

}  // namespace rt
