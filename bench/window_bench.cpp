// Creating and showing a window of 80 units from its template, beside a bare Qt window of the
// same size with 80 plain child widgets, in the same run.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "runtime/program.h"
#include "runtime/testing.h"

namespace {

using rt::operator""_rgb;

rt::WindowTemplate EightyUnits() {
  rt::WindowTemplate window{.name = "bench", .width = 541, .height = 417, .background = 0x0088FF_rgb};
  for (int i = 0; i < 80; ++i) {
    const rt::Rect place{(i % 10) * 50, (i / 10) * 50, 48, 24};
    const std::string name = "unit" + std::to_string(i);
    switch (i % 4) {
      case 0: window.units.push_back(rt::label(name, place).text("label").background(0xFFFFFF_rgb)); break;
      case 1: window.units.push_back(rt::transparentLabel(name, place).text("text")); break;
      case 2: window.units.push_back(rt::editBox(name, place)); break;
      default: window.units.push_back(rt::pictureBox(name, place).background(0x80A080_rgb)); break;
    }
  }
  return window;
}

const rt::WindowTemplate kBenchWindow = EightyUnits();

void TemplateWindow(benchmark::State& state) {
  for (auto _ : state) {
    rt::testing::ProgramDriver driver;
    driver.Then([] { QApplication::processEvents(); });
    driver.Run([] {
      rt::LoadStartWindow(kBenchWindow);
      rt::RunMessageLoop();
    });
  }
}
BENCHMARK(TemplateWindow)->Unit(benchmark::kMillisecond);

void BareQtWindow(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.setFixedSize(541, 417);
    for (int i = 0; i < 80; ++i) {
      QWidget* child = i % 4 == 2 ? static_cast<QWidget*>(new QLineEdit(&window)) : new QLabel(QStringLiteral("label"), &window);
      child->setGeometry((i % 10) * 50, (i / 10) * 50, 48, 24);
    }
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
