#pragma once
// A live window made from its template: its widget and units, and the rules that every window
// keeps: stacking, page selection, the focus, dragging by any point and Esc.
#include <QPoint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/window_template.h"

class QWidget;
class QObject;
class QEvent;

namespace rt {

class Unit;
class Window;

// What the program that holds the windows does for them: it makes their units, knowing every
// kind, and it takes over a window that has been destroyed and a fault in a template.
class WindowHost {
 public:
  // The unit of the template's kind; its widget, if it has one, is a child of `parent`.
  virtual std::unique_ptr<Unit> MakeUnit(const UnitTemplate& spec, Window& window, QWidget* parent) = 0;
  // The window has been destroyed and hidden: its Destroyed handler runs, and it is let go.
  virtual void WindowDestroyed(Window& window) = 0;
  virtual void ReportFatal(std::string_view message) = 0;

 protected:
  ~WindowHost() = default;
};

class Window {
 public:
  // Creates the window's widget and every unit, in template order; nothing is shown yet.
  Window(const WindowTemplate& spec, WindowHost& host);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const WindowTemplate& spec() const { return spec_; }
  QWidget* widget() const { return widget_; }
  Unit* Find(std::string_view unit_name) const;

  // Shows the window centred on the screen, its top left corner always on it.
  void Show();
  // Stops its timers and animations, hides it and hands it to its host (Destroyed is raised).
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // Shows or hides a unit after its own Visible or its page changed.
  void ApplyVisibility(Unit& unit);
  // Page selection: the page's units shown (those whose own Visible is set), the other pages'
  // units hidden, and the focus given to the page's first unit that takes it.
  void SelectPage(const Unit& pages, int page);

  // The window of a widget of the program, if it is one of the runtime's windows.
  static Window* Of(const QWidget* widget);
  // The unit whose widget is, or holds, `widget`.
  Unit* UnitOf(const QWidget* widget) const;

  // Handles a press that may start a drag, and Esc; true when the event was taken.
  bool FilterInput(QObject* receiver, QEvent* event);

 private:
  void Create(const UnitTemplate& unit_spec);
  bool PageShown(const Unit& unit) const;
  // A press that may start a drag has been made; the pointer is at `global`, the button held.
  void FollowPointer(const QPoint& global);

  const WindowTemplate& spec_;
  WindowHost& host_;
  QWidget* widget_;
  std::vector<std::unique_ptr<Unit>> units_;
  std::map<std::string, Unit*, std::less<>> by_name_;
  bool destroyed_ = false;
  // A drag: a press that may become one, or the window following the pointer itself.
  enum class Drag { None, Pressed, Moving };
  Drag drag_ = Drag::None;
  QPoint drag_offset_;  // from the window's place to the pointer, as at the press
};

}  // namespace rt
