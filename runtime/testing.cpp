#include "runtime/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <deque>

#include "runtime/event_loop.h"
#include "runtime/message_box.h"
#include "runtime/program_internal.h"
#include "runtime/units/tree_box.h"
#include "runtime/units/unit.h"
#include "runtime/window.h"

namespace rt::testing {
namespace {

std::deque<std::function<void()>>& Steps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}

Unit* UnitFor(const UnitRef& ref) {
  Window* window = LiveWindow(*ref.window);
  return window && ref.unit[0] != '\0' ? window->Find(ref.unit) : nullptr;
}

QWidget* FocusTarget() {
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  if (QWidget* active = QApplication::activeWindow()) return active->focusWidget() ? active->focusWidget() : active;
  return nullptr;
}

}  // namespace

ProgramDriver& ProgramDriver::Then(std::function<void()> step) {
  Steps().push_back(std::move(step));
  return *this;
}

int ProgramDriver::Run(const std::function<void()>& entry) {
  ResetLoopForTest();
  Clock::Instance().UseManualTime(0);
  SetIdleStep([] {
    if (Steps().empty()) {
      EndProgram(kScriptEnded);
      return true;
    }
    std::function<void()> step = std::move(Steps().front());
    Steps().pop_front();
    step();
    return true;
  });
  PrepareToolkit();
  entry();
  const int code = ExitCode();
  CloseAllWindows();
  Steps().clear();
  ResetLoopForTest();
  QCoreApplication::processEvents();
  return code;
}

void Advance(Millis ms) {
  Clock::Instance().Advance(ms);
  QCoreApplication::processEvents();
}

bool IsLoaded(const WindowTemplate& window) { return LiveWindow(window) != nullptr; }

bool IsShown(const WindowTemplate& window) {
  Window* live = LiveWindow(window);
  return live && !live->destroyed() && live->widget()->isVisible();
}

QWidget* WidgetOf(const UnitRef& ref) {
  if (ref.unit[0] == '\0') {
    Window* window = LiveWindow(*ref.window);
    return window ? window->widget() : nullptr;
  }
  Unit* unit = UnitFor(ref);
  return unit ? unit->widget() : nullptr;
}

bool IsOnScreen(const UnitRef& ref) {
  QWidget* widget = WidgetOf(ref);
  return widget && widget->isVisible();
}

Text FocusedUnit() {
  QWidget* focused = QApplication::focusWidget();
  Window* window = Window::Of(focused);
  if (!window) {
    QWidget* active = QApplication::activeWindow();
    window = Window::Of(active);
    focused = active ? active->focusWidget() : nullptr;
  }
  Unit* unit = window ? window->UnitOf(focused) : nullptr;
  return unit ? unit->spec().name : Text();
}

void PressKey(int qt_key, int qt_modifiers, const char* utf8_text) {
  QWidget* target = FocusTarget();
  if (!target) return;
  const auto modifiers = Qt::KeyboardModifiers(qt_modifiers);
  const QString text = utf8_text ? QString::fromUtf8(utf8_text) : QString();
  QKeyEvent press(QEvent::KeyPress, qt_key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qt_key, modifiers, text);
  if (QWidget* still = FocusTarget()) QApplication::sendEvent(still, &release);
  QCoreApplication::processEvents();
}

void TypeText(const char* utf8_text) {
  for (const QChar c : QString::fromUtf8(utf8_text)) {
    const QString one(c);
    const char16_t u = c.unicode();
    int key = Qt::Key_unknown;
    if (u >= 'a' && u <= 'z') key = Qt::Key_A + (u - 'a');
    else if (u >= 'A' && u <= 'Z') key = Qt::Key_A + (u - 'A');
    else if (u >= '0' && u <= '9') key = Qt::Key_0 + (u - '0');
    else if (u == ' ') key = Qt::Key_Space;
    else if (u == '.') key = Qt::Key_Period;
    else if (u == '+') key = Qt::Key_Plus;
    else if (u == '-') key = Qt::Key_Minus;
    const int modifiers = (u >= 'A' && u <= 'Z') || u == '+' ? int{Qt::ShiftModifier} : 0;
    PressKey(key, modifiers, one.toUtf8().constData());
  }
}

void Click(const UnitRef& ref) {
  QWidget* widget = WidgetOf(ref);
  if (!widget) return;
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  QCoreApplication::processEvents();
}

bool IsTreeItemCut(const UnitRef& tree_ref, int index) {
  auto* tree = dynamic_cast<TreeBox*>(UnitFor(tree_ref));
  return tree && tree->IsCut(index);
}

void ClickTreeItem(const UnitRef& tree_ref, int index) {
  auto* tree = dynamic_cast<TreeBox*>(UnitFor(tree_ref));
  QTreeWidgetItem* item = tree ? tree->Item(index) : nullptr;
  if (!item) return;
  auto* view = static_cast<QTreeWidget*>(tree->widget());
  for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
  // What the last click left pending (the scroll to the item it selected) would undo this scroll.
  QCoreApplication::processEvents();
  view->scrollToItem(item);
  QCoreApplication::processEvents();
  // On the item's icon, which stays in sight however wide its text is.
  const QRect place = view->visualItemRect(item);
  const QPoint icon(std::clamp(place.left() + 8, 0, view->viewport()->width() - 1), place.center().y());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, icon);
  QCoreApplication::processEvents();
}

std::optional<MessageBoxSeen> OpenMessageBox() {
  const auto box = CurrentMessageBox();
  if (!box) return std::nullopt;
  return MessageBoxSeen{box->text, box->caption, box->flags};
}

void AnswerMessageBox() {
  const auto box = CurrentMessageBox();
  if (!box || !box->box) return;
  if (QAbstractButton* ok = box->box->button(QMessageBox::Ok)) ok->click();
  QCoreApplication::processEvents();
}

}  // namespace rt::testing
