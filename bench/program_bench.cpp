// What the program's own input costs, each beside the same input to a bare Qt widget in the same
// run: one SPACE in the pinyin test, one click on the arithmetic page's check button, and the main
// window's creation from the splash timer to its first shown state.
//
// The program runs on the manual clock offscreen, driven as a test drives it; every figure is the
// time from the input event to the end of what it causes, painting included.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "app/handlers.h"
#include "app/test_state.h"
#include "app/units.h"
#include "runtime/commands.h"
#include "runtime/program.h"
#include "runtime/sound/audio.h"
#include "runtime/testing.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::testing::Advance;
using rt::testing::Click;
using rt::testing::ClickTreeItem;
using rt::testing::PressKey;

constexpr rt::UnitRef kCheckButton{&app::MainWindow, "按钮1"};
constexpr int kArithmeticItem = 1;
constexpr int kAddWithin10Item = 3;
constexpr int kChineseItem = 17;
// The splash window's timer.
constexpr rt::Millis kMainWindowOpens = 2000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void ResetTestState() {
  app::testCharacter.clear();
  app::readingCount = 0;
  app::answerText.clear();
  app::wrongTries = 0;
  app::rightCount = 0;
  app::progressTotal = 0;
}

// Runs the program to its main window, takes the steps that bring a page forward, then runs the
// benchmark's loop inside the program's own loop.
void InProgram(const std::function<void()>& open_page, const std::function<void()>& measure) {
  ResetTestState();
  rt::testing::ProgramDriver driver;
  driver.Then([] { Advance(kMainWindowOpens); }).Then(open_page).Then(measure);
  driver.Run(app::EntrySequence);
}

void OpenPinyinTest() {
  ClickTreeItem(app::kMenuTree, kChineseItem);
  Click(app::kPinyinAnswerBox);
}

void OpenAddition() {
  ClickTreeItem(app::kMenuTree, kArithmeticItem);
  ClickTreeItem(app::kMenuTree, kAddWithin10Item);
}

// One SPACE into the answer box. The right answer is a reading of the current character; the
// wrong one is a first wrong try, so that no message box opens.
void PinyinSpace(benchmark::State& state) {
  const bool right = state.range(0) != 0;
  InProgram(OpenPinyinTest, [&] {
    for (auto _ : state) {
      app::wrongTries = 0;
      // Keeps the accuracy under 100%, where the test would end with its summary.
      app::rightCount = 0;
      rt::Set(app::kPinyinAnswerBox, rt::Content, right ? rt::PinyinOfReading(app::testCharacter, 1) : rt::Text("x"));
      const auto start = Clock::now();
      PressKey(Qt::Key_Space, Qt::NoModifier, " ");
      state.SetIterationTime(SecondsSince(start));
      if ((right ? app::rightCount : app::wrongTries) != 1) state.SkipWithError("the answer took the other path");
    }
  });
}
BENCHMARK(PinyinSpace)->ArgName("right")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The third wrong try: from the SPACE to its message box first waiting for the child, that is
// the box shown and painted. The box is answered after the measurement.
void PinyinThirdWrongTry(benchmark::State& state) {
  InProgram(OpenPinyinTest, [&] {
    for (auto _ : state) {
      app::wrongTries = 2;
      rt::Set(app::kPinyinAnswerBox, rt::Content, "x");
      Clock::time_point start;
      // Runs inside the message box's own loop, once it has nothing left to deliver.
      rt::testing::ProgramDriver().Then([&] {
        state.SetIterationTime(SecondsSince(start));
        if (!rt::testing::OpenMessageBox()) state.SkipWithError("no message box opened");
        rt::testing::AnswerMessageBox();
      });
      start = Clock::now();
      PressKey(Qt::Key_Space, Qt::NoModifier, " ");
    }
  });
}
BENCHMARK(PinyinThirdWrongTry)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BareLineEditSpace(benchmark::State& state) {
  QWidget window;
  window.resize(541, 417);
  auto* box = new QLineEdit(&window);
  box->setGeometry(120, 200, 100, 24);
  window.show();
  window.activateWindow();
  box->setFocus();
  QApplication::processEvents();
  for (auto _ : state) {
    box->setText(QStringLiteral("x"));
    const auto start = Clock::now();
    PressKey(Qt::Key_Space, Qt::NoModifier, " ");
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(BareLineEditSpace)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A bare message box with a text of the same length, from show() to painted. QStringLiteral's
// UTF-16 literals stay UTF-16 in this file, whose narrow literals are GBK.
void BareMessageBox(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("   要记住哦……"),
                    QStringLiteral("“字”的正确拼音是：\r\nzi\r\n"), QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(BareMessageBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One click on the check button with a right or a wrong sum in the answer box.
void ArithmeticCheck(benchmark::State& state) {
  const bool right = state.range(0) != 0;
  InProgram(OpenAddition, [&] {
    for (auto _ : state) {
      const double sum = rt::ToNumber(rt::GetText(app::kFirstOperand, rt::Caption)) +
                         rt::ToNumber(rt::GetText(app::kSecondOperand, rt::Caption));
      rt::Set(app::kArithmeticAnswerBox, rt::Content, rt::ToText(right ? sum : sum + 1));
      const auto start = Clock::now();
      Click(kCheckButton);
      state.SetIterationTime(SecondsSince(start));
    }
  });
}
BENCHMARK(ArithmeticCheck)->ArgName("right")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BarePushButtonClick(benchmark::State& state) {
  QWidget window;
  window.resize(541, 417);
  auto* box = new QLineEdit(&window);
  box->setGeometry(120, 200, 100, 24);
  auto* button = new QPushButton(QStringLiteral("OK"), &window);
  button->setGeometry(240, 200, 75, 25);
  QObject::connect(button, &QPushButton::clicked, box, &QLineEdit::clear);
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    box->setText(QStringLiteral("12"));
    const auto start = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCoreApplication::processEvents();
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(BarePushButtonClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the splash timer's tick to the main window's loop first running idle: the window and its
// units made, its creation handler run, its first paint done.
void MainWindowCreation(benchmark::State& state) {
  for (auto _ : state) {
    ResetTestState();
    Clock::time_point start;
    double seconds = 0;
    rt::testing::ProgramDriver driver;
    driver.Then([&] {
      start = Clock::now();
      Advance(kMainWindowOpens);
    });
    driver.Then([&] {
      seconds = SecondsSince(start);
      if (!rt::testing::IsShown(app::MainWindow)) state.SkipWithError("the main window is not shown");
    });
    driver.Run(app::EntrySequence);
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(MainWindowCreation)->UseManualTime()->Unit(benchmark::kMillisecond);

// A background picture chosen again from the menu on the arithmetic page: the two JPEG
// backgrounds in turn, each chosen once before, from the click to its end.
void BackgroundSetAgain(benchmark::State& state) {
  constexpr int kPicture2Item = 47;
  constexpr int kPicture3Item = 48;
  InProgram(OpenAddition, [&] {
    ClickTreeItem(app::kMenuTree, kPicture2Item);
    ClickTreeItem(app::kMenuTree, kPicture3Item);
    bool second = true;
    for (auto _ : state) {
      second = !second;
      const auto start = Clock::now();
      ClickTreeItem(app::kMenuTree, second ? kPicture3Item : kPicture2Item);
      QApplication::processEvents();
      state.SetIterationTime(SecondsSince(start));
    }
  });
}
BENCHMARK(BackgroundSetAgain)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same on a bare window: a label that is given one of two pictures made before, in turn.
void BareLabelPictureSet(benchmark::State& state) {
  QWidget window;
  window.setFixedSize(541, 417);
  auto* label = new QLabel(&window);
  label->setGeometry(120, 70, 400, 288);
  label->setScaledContents(true);
  QImage first(1024, 768, QImage::Format_RGB32);
  QImage second(1024, 768, QImage::Format_RGB32);
  first.fill(Qt::darkGreen);
  second.fill(Qt::darkBlue);
  const QPixmap pictures[] = {QPixmap::fromImage(first), QPixmap::fromImage(second)};
  window.show();
  QApplication::processEvents();
  int which = 0;
  for (auto _ : state) {
    which = 1 - which;
    const auto start = Clock::now();
    label->setPixmap(pictures[which]);
    QApplication::processEvents();
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(BareLabelPictureSet)->UseManualTime()->Unit(benchmark::kMillisecond);

// A bare window of the main window's size with as many plain child widgets as it has units.
void BareWindowCreation(benchmark::State& state) {
  const int children = static_cast<int>(app::MainWindow.units.size());
  for (auto _ : state) {
    const auto start = Clock::now();
    QWidget window;
    window.setFixedSize(541, 417);
    for (int i = 0; i < children; ++i) {
      QWidget* child = i % 4 == 2 ? static_cast<QWidget*>(new QLineEdit(&window)) : new QLabel(QStringLiteral("label"), &window);
      child->setGeometry((i % 10) * 50, (i / 10) * 30, 48, 24);
    }
    window.show();
    QApplication::processEvents();
    state.SetIterationTime(SecondsSince(start));
  }
  state.counters["children"] = children;
}
BENCHMARK(BareWindowCreation)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The praise sound is mixed as in the program, with no sound card needed.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication application(argc, argv);
  rt::AudioSession audio;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rt::StopAudio();
  return 0;
}
