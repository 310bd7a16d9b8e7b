// The bare Qt 6 counterpart of program_probe, for run_all.sh's baselines.
//
//   bare_window_probe frames   a window of the splash window's size, and two seconds after its
//                              first paint one of the main window's size with as many plain
//                              children as it has units; prints when each finished its first
//                              paint, in ms since LEARNBOX_LAUNCHED_NS, and the CPU time used by
//                              the second one's, then ends.
//   bare_window_probe frames-text
//                              the same, with the splash window's two lines of Chinese text in
//                              its two faces at its sizes, as plain labels.
//   bare_window_probe idle     a window of the main window's size that changes a label every
//                              second, as the program's test clock does (its banner stops 2.5 s
//                              after it starts); runs until it is ended.
//   bare_window_probe idle-caret
//                              the same, active, with the keyboard focus and its blinking caret in
//                              a line edit, as on the pinyin test page, whose answer box has them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

long long WallNanos() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double CpuMillis() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// Calls `on_painted` once, right after the widget's first paint has been delivered.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* widget, std::function<void()> on_painted) : widget_(widget), on_painted_(std::move(on_painted)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && watched == widget_ && event->type() == QEvent::Paint) {
      done_ = true;
      QTimer::singleShot(0, this, [this] { on_painted_(); });
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> on_painted_;
  bool done_ = false;
};

// The main window has this many units; the bare window gets as many children.
constexpr int kChildren = 79;

QWidget* MainSizedWindow() {
  auto* window = new QWidget;
  window->setFixedSize(541, 417);
  for (int i = 0; i < kChildren; ++i) {
    QWidget* child = i % 4 == 2 ? static_cast<QWidget*>(new QLineEdit(window)) : new QLabel(QStringLiteral("label"), window);
    child->setGeometry((i % 10) * 50, (i / 10) * 30, 48, 24);
  }
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "frames";
  const char* launched = std::getenv("LEARNBOX_LAUNCHED_NS");
  const long long start = launched ? std::atoll(launched) : WallNanos();
  QApplication application(argc, argv);
  if (mode == "idle" || mode == "idle-caret") {
    QWidget* window = MainSizedWindow();
    auto* seconds = new QLabel(window);
    seconds->setGeometry(79, 267, 40, 17);
    int tick = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, seconds, [seconds, &tick] { seconds->setNum(++tick); });
    clock.start(1000);
    window->show();
    if (mode == "idle-caret") {
      auto* answer = window->findChildren<QLineEdit*>().front();
      window->activateWindow();
      answer->setFocus(Qt::OtherFocusReason);
    }
    return QApplication::exec();
  }
  static long long first_painted = 0;
  auto* first = new QWidget;
  first->setFixedSize(262, 194);
  if (mode == "frames-text") {
    QFont interface_font;
    interface_font.setFamilies({QStringLiteral("WenQuanYi Zen Hei Mono")});
    interface_font.setPixelSize(12);
    QApplication::setFont(interface_font);
    auto* motto = new QLabel(QStringLiteral("快乐学习每一天！"), first);
    motto->setGeometry(120, 168, 104, 16);
    auto* credit = new QLabel(QStringLiteral("Quorvel Music Studio出品"), first);
    credit->setGeometry(83, 147, 144, 23);
    QFont kai(QStringLiteral("AR PL UKai CN"));
    kai.setPixelSize(16);
    credit->setFont(kai);
  }
  new FirstPaintWatch(first, [start] {
    first_painted = WallNanos();
    QTimer::singleShot(2000, Qt::PreciseTimer, [start] {
      QWidget* second = MainSizedWindow();
      new FirstPaintWatch(second, [start] {
        std::printf("splash_ms %.2f\nmain_ms %.2f\ncpu_ms %.2f\n", (first_painted - start) / 1e6,
                    (WallNanos() - start) / 1e6, CpuMillis());
        std::fflush(stdout);
        _exit(0);
      });
      second->show();
    });
  });
  first->show();
  return QApplication::exec();
}
