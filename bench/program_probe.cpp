// The program as the executable runs it (system clock, real platform, sound), with a watch on its
// windows for the start-up figures of run_all.sh.
//
//   program_probe frames   prints, in ms since LEARNBOX_LAUNCHED_NS (wall-clock ns taken by the
//                          caller just before starting it), when the splash window and the main
//                          window finished their first paint, and the CPU time the process had
//                          used by the main window's, then ends.
//   program_probe page N   brings page N (0 arithmetic, 1 pinyin test, 2 poems) forward through
//                          the menu once the main window is shown, then runs until it is ended.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/handlers.h"
#include "app/units.h"
#include "runtime/program.h"
#include "runtime/testing.h"

namespace {

long long WallNanos() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Of every thread of the process, so far.
double CpuMillis() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// Calls `on_painted` once, right after the first paint of the window's widget has been delivered
// (the posted call runs when the paint event, and the flush that follows it, are done).
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(const rt::WindowTemplate& window, std::function<void()> on_painted)
      : window_(window), on_painted_(std::move(on_painted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched == rt::testing::WidgetOf(rt::UnitRef{&window_})) {
      done_ = true;
      QTimer::singleShot(0, this, [this] { on_painted_(); });
    }
    return false;
  }

 private:
  const rt::WindowTemplate& window_;
  std::function<void()> on_painted_;
  bool done_ = false;
};

void WatchFrames() {
  const char* launched = std::getenv("LEARNBOX_LAUNCHED_NS");
  const long long start = launched ? std::atoll(launched) : WallNanos();
  static long long splash_painted = 0;
  qApp->installEventFilter(new FirstPaintWatch(app::SplashWindow, [] { splash_painted = WallNanos(); }));
  qApp->installEventFilter(new FirstPaintWatch(app::MainWindow, [start] {
    const long long main_painted = WallNanos();
    std::printf("splash_ms %.2f\nmain_ms %.2f\ncpu_ms %.2f\n", (splash_painted - start) / 1e6,
                (main_painted - start) / 1e6, CpuMillis());
    std::fflush(stdout);
    // The figures are all that is wanted; the end of the run is not part of them.
    _exit(0);
  }));
}

void OpenPage(int page) {
  qApp->installEventFilter(new FirstPaintWatch(app::MainWindow, [page] {
    const rt::UnitRef tree{&app::MainWindow, "树型框1"};
    switch (page) {
      case 0:
        rt::testing::ClickTreeItem(tree, 1);
        rt::testing::ClickTreeItem(tree, 3);
        break;
      case 1: rt::testing::ClickTreeItem(tree, 17); break;
      default: rt::testing::ClickTreeItem(tree, 19); break;
    }
    const rt::UnitRef panels[] = {app::kArithmeticPanel, app::kPinyinPanel, app::kPoemLabel};
    std::printf("page %d %s\n", page, rt::testing::IsOnScreen(panels[std::min(page, 2)]) ? "shown" : "not shown");
    std::fflush(stdout);
  }));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "frames";
  const int page = argc > 2 ? std::atoi(argv[2]) : 0;
  return rt::RunProgram(argc, argv, [&] {
    if (mode == "page") {
      OpenPage(page);
    } else {
      WatchFrames();
    }
    app::EntrySequence();
  });
}
