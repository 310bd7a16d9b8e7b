#include "runtime/program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWindow>
#include <QWidget>

#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "runtime/fonts.h"
#include "runtime/program_internal.h"
#include "runtime/quiet_libraries.h"
#include "runtime/sound/audio.h"
#include "runtime/start_checks.h"
#include "runtime/units/hyperlink_box.h"
#include "runtime/units/unit.h"
#include "runtime/units/unit_factory.h"
#include "runtime/window.h"

namespace rt {
namespace {

struct Registry {
  std::map<const WindowTemplate*, std::unique_ptr<Window>> live;
  std::vector<std::unique_ptr<Window>> gone;  // destroyed, deleted once no handler of theirs can run
  DesktopOpener opener;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Esc and dragging are rules of every window; they are applied before a unit sees the input.
class InputRules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    Window* window = widget ? Window::Of(widget) : nullptr;
    return window && window->FilterInput(receiver, event);
  }
};

Window* Live(const WindowTemplate* spec) {
  auto& live = TheRegistry().live;
  const auto found = live.find(spec);
  return found == live.end() ? nullptr : found->second.get();
}

// The unit, or nullptr for the window itself; reports the fatal error when it does not exist.
bool Resolve(const UnitRef& ref, Window*& window, Unit*& unit) {
  window = Live(ref.window);
  if (!window) {
    ReportFatal(Join({"a unit of a window that is not loaded: ", ref.window ? ref.window->name : Text(), " ", ref.unit}));
    return false;
  }
  unit = nullptr;
  if (ref.unit[0] == '\0') return true;
  unit = window->Find(ref.unit);
  if (!unit) ReportFatal(Join({"no unit ", ref.unit, " in window ", window->spec().name}));
  return unit != nullptr;
}

Value GetWindowProperty(Window& window, Property property) {
  QWidget* w = window.widget();
  switch (property) {
    case Left: return std::int64_t{w->x()};
    case Top: return std::int64_t{w->y()};
    case Width: return std::int64_t{w->width()};
    case Height: return std::int64_t{w->height()};
    case Visible: return w->isVisible();
    case Disabled: return !w->isEnabled();
    case WindowState: return std::int64_t{w->isMinimized() ? kMinimised : kNormal};
    default:
      ReportFatal(Join({"window ", window.spec().name, " has no property ", std::to_string(static_cast<int>(property))}));
      return Value{};
  }
}

void SetWindowProperty(Window& window, Property property, const Value& value) {
  QWidget* w = window.widget();
  switch (property) {
    case Left: w->move(static_cast<int>(AsNumber(value)), w->y()); return;
    case Top: w->move(w->x(), static_cast<int>(AsNumber(value))); return;
    case Visible: w->setVisible(AsFlag(value)); return;
    case Disabled: w->setEnabled(!AsFlag(value)); return;
    case WindowState:
      if (AsNumber(value) == kMinimised) w->showMinimized();
      else w->showNormal();
      return;
    default:
      ReportFatal(Join({"window ", window.spec().name, " cannot set property ", std::to_string(static_cast<int>(property))}));
  }
}

void Bury(const WindowTemplate* spec) {
  auto& registry = TheRegistry();
  const auto found = registry.live.find(spec);
  if (found == registry.live.end()) return;
  registry.gone.push_back(std::move(found->second));
  registry.live.erase(found);
}

// What the program does for its windows: units of every kind, a destroyed window's Destroyed
// handler and its burial, and the platform's fatal error.
class ProgramHost final : public WindowHost {
 public:
  std::unique_ptr<Unit> MakeUnit(const UnitTemplate& spec, Window& window, QWidget* parent) override {
    return rt::MakeUnit(spec, window, parent);
  }
  void WindowDestroyed(Window& window) override {
    Fire(window.spec().on_destroyed);
    Bury(&window.spec());
  }
  void ReportFatal(std::string_view message) override { rt::ReportFatal(message); }
};

ProgramHost& TheHost() {
  static ProgramHost host;
  return host;
}

bool AnyWindowLeft() {
  for (const auto& [spec, window] : TheRegistry().live) {
    if (!window->destroyed()) return true;
  }
  return false;
}

// `opener`, when given, is the window that was active when this one was asked for: a window
// still there after Created keeps the new one over it (the window manager may raise it on a click).
void CreateWindow(const WindowTemplate& spec, const QPointer<QWidget>& opener = nullptr) {
  auto& live = TheRegistry().live;
  auto window = std::make_unique<Window>(spec, TheHost());
  Window* created = window.get();
  live[&spec] = std::move(window);
  Fire(spec.on_created);
  if (IsEnding() || created->destroyed()) return;
  const Window* owner = opener ? Window::Of(opener) : nullptr;
  if (owner && !owner->destroyed()) {
    // Modal for the toolkit too, so the window system keeps it over the windows it disables.
    created->widget()->setWindowModality(Qt::ApplicationModal);
    created->widget()->winId();  // makes the native window, so that it can be given its owner
    created->widget()->windowHandle()->setTransientParent(opener->windowHandle());
  }
  created->Show();
}

// Starts one of the desktop's helpers on its own; what it or the browser it starts writes goes
// nowhere, so that the program's terminal stays quiet.
bool StartQuietly(const QString& helper, const std::string& target) {
  QProcess process;
  process.setProgram(helper);
  process.setArguments({QString::fromStdString(target)});
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

bool DefaultOpener(const std::string& target, bool browser) {
  if (!browser) {
    return QFileInfo::exists(QUrl(QString::fromStdString(target)).toLocalFile()) &&
           StartQuietly(QStringLiteral("xdg-open"), target);
  }
  return StartQuietly(QStringLiteral("sensible-browser"), target);
}

}  // namespace

void DeleteBuriedWindows() { TheRegistry().gone.clear(); }

Window* LiveWindow(const WindowTemplate& spec) { return Live(&spec); }

void SetDesktopOpener(DesktopOpener opener) { TheRegistry().opener = std::move(opener); }

void CloseAllWindows() {
  auto& registry = TheRegistry();
  registry.live.clear();
  registry.gone.clear();
}

Value GetUnitProperty(const UnitRef& ref, Property property) {
  Window* window;
  Unit* unit;
  if (!Resolve(ref, window, unit)) return Value{};
  return unit ? unit->Get(property) : GetWindowProperty(*window, property);
}

void SetUnitProperty(const UnitRef& ref, Property property, const Value& value) {
  if (IsEnding()) return;
  Window* window;
  Unit* unit;
  if (!Resolve(ref, window, unit)) return;
  if (unit) unit->Set(property, value);
  else SetWindowProperty(*window, property, value);
}

Text GetText(const UnitRef& ref, Property property) { return AsText(GetUnitProperty(ref, property)); }

std::int64_t GetNumber(const UnitRef& ref, Property property) { return AsNumber(GetUnitProperty(ref, property)); }

void LoadStartWindow(const WindowTemplate& window) {
  CreateWindow(window);
  if (!IsEnding() && !Live(&window)) ReportFatal(Utf8ToGbk("载入启动窗口失败"));
}

void RunMessageLoop() {
  RunLoopUntil([] {
    DeleteBuriedWindows();
    return !AnyWindowLeft();
  });
}

void LoadWindow(const WindowTemplate& spec, bool modal) {
  if (IsEnding()) return;
  if (Window* loaded = Live(&spec)) {
    loaded->widget()->activateWindow();
    return;
  }
  // The windows that a modal window disables, with the state each had.
  std::vector<std::pair<QWidget*, bool>> disabled;
  if (modal) {
    for (const auto& [other_spec, other] : TheRegistry().live) {
      disabled.emplace_back(other->widget(), other->widget()->isEnabled());
    }
  }
  CreateWindow(spec, modal ? QPointer<QWidget>(QApplication::activeWindow()) : nullptr);
  Window* window = Live(&spec);
  if (!modal || !window || IsEnding()) return;
  for (auto& [widget, enabled] : disabled) widget->setEnabled(false);
  RunLoopUntil([window] { return window->destroyed(); });
  for (auto& [widget, enabled] : disabled) {
    // A window destroyed meanwhile is buried, not deleted, so its widget is still there.
    widget->setEnabled(enabled);
  }
}

void DestroyUnit(const WindowTemplate& spec) {
  if (IsEnding()) return;
  Window* window = Live(&spec);
  if (!window) return;
  window->Destroy();
}

void FocusUnit(const UnitRef& ref) {
  if (IsEnding()) return;
  Window* window;
  Unit* unit;
  if (!Resolve(ref, window, unit)) return;
  QWidget* w = unit ? unit->widget() : window->widget();
  if (w) w->setFocus(Qt::OtherFocusReason);
}

void OpenHyperlink(const UnitRef& ref) {
  if (IsEnding()) return;
  Window* window;
  Unit* unit;
  if (!Resolve(ref, window, unit)) return;
  const auto* link = dynamic_cast<const HyperlinkBox*>(unit);
  if (!link) return ReportFatal(Join({"unit ", ref.unit, " is no hyperlink box"}));
  // The address is a file name beside the executable; it is opened by its absolute path, never
  // looked up in the current folder or handed to a shell. The browser gets it as a file:// address
  // too: a bare path would be taken for a host name.
  const std::string page =
      QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + ToQString(link->address()))
          .toString(QUrl::FullyEncoded)
          .toStdString();
  const DesktopOpener& opener = TheRegistry().opener ? TheRegistry().opener : DesktopOpener(DefaultOpener);
  if (!opener(page, false)) opener(page, true);
}

void PrepareToolkit() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  InstallFontSubstitutes();
  InstallChineseTranslation();
  qApp->installEventFilter(new InputRules(qApp));
}

int RunProgram(int argc, char** argv, const std::function<void()>& entry) {
  if (!HasDesktop(argc, argv)) return 1;
  QuietLibraries();
  std::unique_ptr<QApplication> application;
  {
    const DesktopReachedOrSaid desktop;
    application = std::make_unique<QApplication>(argc, argv);
  }
  PrepareToolkit();
  CheckChineseFont();
  // The help page and nothing else is looked up beside the executable.
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  // The sound opens half a second after the start, after the first window's first frame (which
  // its libraries would hold up by 15 ms) and long before the first sound (the praise at 2 s).
  constexpr Millis kSoundOpens = 500;
  std::optional<AudioSession> audio;
  const Clock::TaskId open_sound =
      Clock::Instance().Schedule(Clock::Instance().Now() + kSoundOpens, [&audio] { audio.emplace(); });
  entry();
  Clock::Instance().Cancel(open_sound);  // a run ended within the half second leaves no task behind
  StopAudio();
  CloseAllWindows();
  return ExitCode();
}

}  // namespace rt
