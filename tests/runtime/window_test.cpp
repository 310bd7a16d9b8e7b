// The window layer's shared rules on small template windows, driven on the manual clock.
#include <QApplication>
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/commands.h"
#include "runtime/program.h"
#include "runtime/testing.h"

namespace {

using namespace rt;
using rt::testing::ProgramDriver;

std::vector<std::string> events;
void Record(const std::string& what) { events.push_back(what); }

extern const WindowTemplate Lower;
extern const WindowTemplate Modal;

QColor PixelAt(const WindowTemplate& window, int x, int y) {
  const QImage image = rt::testing::WidgetOf({&window})->grab().toImage();
  return image.pixelColor(x, y);
}

void OnTopClicked() { Record("top"); }
void OnBottomClicked() { Record("bottom"); }
void OnKey(int code, int modifiers) {
  Record("key " + std::to_string(code) + "/" + std::to_string(modifiers) + " box=" + GetText({&Lower, "编辑框1"}, Content));
}
void OnTick() { Record("tick " + std::to_string(Clock::Instance().Now())); }
void OnOpenModal() {
  Record("open");
  LoadWindow(Modal, true);
  Record("returned");
  Set({&Lower, "红"}, Caption, "after");
  Record("caption " + GetText({&Lower, "红"}, Caption));
}
void OnCloseModal() { DestroyUnit(Modal); }
void OnAsk() {
  ShowMessageBox("问题\r\n第二行", 48, "   标题\r\n下");
  Record("answered");
}
void OnLowerDestroyed() { Record("destroyed"); }
void OnColourChosen() { Record("colour " + std::to_string(GetNumber({&Modal, "颜色选择器1"}, ChosenColour))); }

const WindowTemplate Lower{
    .name = "窗口",
    .width = 300,
    .height = 200,
    .background = 0x0088FF_rgb,
    .esc_closes = true,
    .drag_anywhere = true,
    .on_destroyed = OnLowerDestroyed,
    .units = {
        label("子", {2, 2, 10, 10}).in("红").background(0x00FF00_rgb),  // listed before its parent
        button("上", {10, 10, 60, 30}).text("上").onClick(OnTopClicked),
        button("下", {40, 20, 60, 30}).text("下").onClick(OnBottomClicked),
        label("红", {120, 10, 40, 40}).background(0xFF0000_rgb),
        label("蓝", {140, 20, 40, 40}).background(0x0000FF_rgb),
        label("渐变", {200, 10, 20, 41}).gradientOf({0x0088FF_rgb, 0xFFFFFF_rgb, 0x000000_rgb}),
        label("窄", {230, 10, 40, 16}).background(0xFFFFFF_rgb),
        editBox("多行", {230, 28, 60, 28}).multiLine(),
        tabControl("选择夹", {10, 60, 280, 130}, {"1", "2"}),
        label("页0", {10, 30, 50, 20}).in("选择夹", 0).background(0x00FF00_rgb),
        transparentLabel("透明", {100, 30, 60, 20}).in("选择夹", 1).text("x").colour(0xFF0000_rgb),
        transparentLabel("秒", {70, 5, 12, 8}).in("选择夹", 1).text("1").colour(0xFF0000_rgb),
        editBox("编辑框1", {10, 30, 80, 24}).in("选择夹", 1).tabStop().maxLength(7).onKeyDown(OnKey),
        label("藏", {10, 60, 50, 20}).in("选择夹", 1),
        pictureBox("图", {90, 25, 100, 40}).in("选择夹", 1).background(0x80A080_rgb),
        button("开", {200, 30, 60, 24}).in("选择夹", 0).text("开").onClick(OnOpenModal),
        button("问", {200, 60, 60, 24}).in("选择夹", 0).text("问").onClick(OnAsk),
        timer("时钟", 0, OnTick),
        timer("空时钟", 0),
    },
};

const WindowTemplate Modal{
    .name = "模态",
    .width = 145,
    .height = 68,
    .shape = Shape::RoundedRect,
    .esc_closes = true,
    .units = {imageButton("关", {120, 8, 16, 16}).onClick(OnCloseModal),
              colourPicker("颜色选择器1", {6, 29, 132, 24}).tabStop().onClick(OnColourChosen)},
};

const UnitRef kTabs{&Lower, "选择夹"};

// One step of the mouse on a unit: a press, a move to `at` (from the press) with the button
// held or not, or a release.
struct MouseStep {
  QEvent::Type type;
  QPoint at;
  bool held = true;
};

// Sends the steps to a unit, from its point (5, 5); gives how far the window moved.
QPoint MoveWindowBy(const UnitRef& unit, const std::vector<MouseStep>& steps) {
  QWidget* window = rt::testing::WidgetOf({unit.window});
  QWidget* target = rt::testing::WidgetOf(unit);
  const QPoint before = window->pos();
  const QPoint local(5, 5), global = target->mapToGlobal(local);
  for (const MouseStep& step : steps) {
    const Qt::MouseButton button = step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = step.held && step.type != QEvent::MouseButtonRelease ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(step.type, local + step.at, global + step.at, button, held, {});
    QApplication::sendEvent(target, &event);
  }
  return window->pos() - before;
}

// Presses on a unit, moves the pointer by (30, 40) and lets go; gives how far the window moved.
QPoint DragBy(const UnitRef& unit) {
  return MoveWindowBy(unit, {{QEvent::MouseButtonPress, {}}, {QEvent::MouseMove, {30, 40}},
                             {QEvent::MouseButtonRelease, {30, 40}}});
}

class WindowLayer : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  static int Run(ProgramDriver& driver) {
    return driver.Run([] {
      LoadStartWindow(Lower);
      RunMessageLoop();
      EndProgram(0);
    });
  }
};

TEST_F(WindowLayer, AnEarlierUnitLiesOnTopForDrawingAndForTheMouse) {
  ProgramDriver driver;
  driver.Then([] {
    EXPECT_EQ(PixelAt(Lower, 145, 25), QColor(0xFF, 0, 0));  // red over blue where they overlap
    EXPECT_EQ(PixelAt(Lower, 125, 15), QColor(0, 0xFF, 0));  // a unit's children lie over it
    EXPECT_EQ(PixelAt(Lower, 175, 55), QColor(0, 0, 0xFF));
    QWidget* top = rt::testing::WidgetOf({&Lower, "上"});
    QWidget* window = rt::testing::WidgetOf({&Lower});
    EXPECT_EQ(window->childAt(50, 30), top);  // inside both buttons
  });
  EXPECT_EQ(Run(driver), rt::testing::kScriptEnded);
}

TEST_F(WindowLayer, GradientLabelBlendsItsColoursFromTopToBottom) {
  ProgramDriver driver;
  driver.Then([] {
    const QColor top = PixelAt(Lower, 210, 10), middle = PixelAt(Lower, 210, 30), bottom = PixelAt(Lower, 210, 50);
    EXPECT_LT(top.red(), 16);
    EXPECT_NEAR(top.green(), 0x88, 12);
    EXPECT_EQ(top.blue(), 0xFF);
    EXPECT_GT(middle.red(), 240);
    EXPECT_GT(middle.green(), 240);
    EXPECT_LT(bottom.blue(), 16);
  });
  Run(driver);
}

TEST_F(WindowLayer, PageSelectionKeepsEachUnitsOwnVisibilityAndMovesTheFocus) {
  ProgramDriver driver;
  driver.Then([] {
    EXPECT_TRUE(rt::testing::IsOnScreen({&Lower, "页0"}));
    EXPECT_FALSE(rt::testing::IsOnScreen({&Lower, "编辑框1"}));
    Set({&Lower, "藏"}, Visible, false);
    Set(kTabs, CurrentTab, 1);
    EXPECT_EQ(GetNumber(kTabs, CurrentTab), 1);
    EXPECT_FALSE(rt::testing::IsOnScreen({&Lower, "页0"}));
    EXPECT_TRUE(rt::testing::IsOnScreen({&Lower, "编辑框1"}));
    EXPECT_FALSE(rt::testing::IsOnScreen({&Lower, "藏"}));
    EXPECT_EQ(rt::testing::FocusedUnit(), "编辑框1");
    Set(kTabs, CurrentTab, 0);
    Set({&Lower, "藏"}, Visible, true);  // its page is not shown: nothing shows yet
    EXPECT_FALSE(rt::testing::IsOnScreen({&Lower, "藏"}));
    EXPECT_EQ(rt::testing::FocusedUnit(), "开");  // the first unit of page 0 that takes the focus
    Set(kTabs, CurrentTab, 1);
    EXPECT_TRUE(rt::testing::IsOnScreen({&Lower, "藏"}));
    EXPECT_TRUE(GetNumber({&Lower, "藏"}, Visible));
  });
  Run(driver);
}

TEST_F(WindowLayer, TransparentLabelShowsWhatLiesUnderIt) {
  ProgramDriver driver;
  driver.Then([] {
    Set(kTabs, CurrentTab, 1);
    // The label lies over the picture box; away from its text the box's colour shows.
    QWidget* label = rt::testing::WidgetOf({&Lower, "透明"});
    const QPoint corner = label->mapTo(rt::testing::WidgetOf({&Lower}), QPoint(55, 15));
    EXPECT_EQ(PixelAt(Lower, corner.x(), corner.y()), QColor(0x80, 0xA0, 0x80));
  });
  Run(driver);
}

TEST_F(WindowLayer, ATransparentLabelSmallerThanItsTextGrowsEvenlyToShowIt) {
  ProgramDriver driver;
  driver.Then([] {
    const UnitRef seconds{&Lower, "秒"};
    Set(seconds, Caption, "60");
    QWidget* label = rt::testing::WidgetOf(seconds);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("60")));
    EXPECT_GE(label->height(), label->fontMetrics().height());
    EXPECT_NEAR(label->y() + label->height() / 2.0, 5 + 8 / 2.0, 0.5) << "it grows evenly about its middle";
    EXPECT_EQ(GetNumber(seconds, Width), 12) << "its own size stays as the template gives it";
    EXPECT_EQ(GetNumber(seconds, Height), 8);
  });
  Run(driver);
}

TEST_F(WindowLayer, ALineALittleTooWideIsCondensedToShowWholeAFarWiderOneIsCut) {
  ProgramDriver driver;
  driver.Then([] {
    // Eight half-width characters and a Chinese one need 60 px of the label's 40: cut, the last one
    // would not show at all.
    const UnitRef narrow{&Lower, "窄"};
    Set(narrow, Caption, "Studio12出");
    const QImage cut_before_last = rt::testing::WidgetOf(narrow)->grab().toImage();
    Set(narrow, Caption, "Studio12品");
    EXPECT_NE(rt::testing::WidgetOf(narrow)->grab().toImage(), cut_before_last);

    // A line far wider (the title bar's runs under the version line) is cut as it stands.
    Set(narrow, Caption, "P e l l o r y");
    const QImage far_too_wide = rt::testing::WidgetOf(narrow)->grab().toImage();
    Set(narrow, Caption, "P e l l o r y   l e a r n i n g");
    EXPECT_EQ(rt::testing::WidgetOf(narrow)->grab().toImage(), far_too_wide);
  });
  Run(driver);
}

TEST_F(WindowLayer, TimerIntervalSameValueChangesNothingAnotherRestartsZeroStops) {
  ProgramDriver driver;
  const UnitRef timer{&Lower, "时钟"};
  driver.Then([timer] {
    Set(timer, Interval, 100);
    rt::testing::Advance(250);
    Set(timer, Interval, 100);
    rt::testing::Advance(70);  // now 320
    Set(timer, Interval, 150);
    rt::testing::Advance(200);
    Set(timer, Interval, -5);
    EXPECT_EQ(GetNumber(timer, Interval), 0);
    rt::testing::Advance(1000);
  });
  Run(driver);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 100", "tick 200", "tick 300", "tick 470"}));
}

TEST_F(WindowLayer, ATimerWithoutAHandlerKeepsItsIntervalAndSchedulesNothing) {
  ProgramDriver driver;
  const UnitRef idle{&Lower, "空时钟"};
  driver.Then([idle] {
    const std::size_t before = Clock::Instance().PendingTasks();
    Set(idle, Interval, 1000);
    EXPECT_EQ(GetNumber(idle, Interval), 1000);
    EXPECT_EQ(Clock::Instance().PendingTasks(), before);
  });
  Run(driver);
}

TEST_F(WindowLayer, LateTicksKeepToThePeriodAndAreNeverDeliveredTwice) {
  ProgramDriver driver;
  const UnitRef timer{&Lower, "时钟"};
  driver.Then([timer] {
    Set(timer, Interval, 100);
    Clock::Instance().SetWakeUpDelay(30);
    rt::testing::Advance(1000);
    // Late by more than two periods: the ticks due at 1000 and 1100 come as one.
    Clock::Instance().SetWakeUpDelay(250);
    rt::testing::Advance(300);
    Clock::Instance().SetWakeUpDelay(0);
    rt::testing::Advance(200);
  });
  Run(driver);
  std::vector<std::string> expected;
  for (int k = 1; k <= 9; ++k) expected.push_back("tick " + std::to_string(k * 100 + 30));
  for (const char* tick : {"tick 1250", "tick 1300", "tick 1400", "tick 1500"}) expected.push_back(tick);
  EXPECT_EQ(events, expected);
}

TEST_F(WindowLayer, ModalWindowDisablesItsOpenerUntilItIsDestroyed) {
  ProgramDriver driver;
  driver.Then([] { rt::testing::Click({&Lower, "开"}); })
      .Then([] {
        EXPECT_TRUE(rt::testing::IsShown(Modal));
        EXPECT_FALSE(rt::testing::WidgetOf({&Lower})->isEnabled());
        EXPECT_EQ(events, std::vector<std::string>{"open"});
        EXPECT_EQ(DragBy({&Lower, "红"}), QPoint(0, 0)) << "a disabled window does not move";
        const QWidget* modal = rt::testing::WidgetOf({&Modal});
        EXPECT_EQ(modal->pos(), QPoint((modal->screen()->geometry().width() - 145) / 2,
                                       (modal->screen()->geometry().height() - 68) / 2));
        rt::testing::Click({&Modal, "关"});
      })
      .Then([] {
        EXPECT_FALSE(rt::testing::IsLoaded(Modal));
        EXPECT_TRUE(rt::testing::WidgetOf({&Lower})->isEnabled());
        EXPECT_EQ(events, (std::vector<std::string>{"open", "returned", "caption after"}));
      });
  Run(driver);
}

// Wider than any screen the tests run on, and taller.
const WindowTemplate Wide{.name = "宽", .width = 5000, .height = 100};
const WindowTemplate Tall{.name = "高", .width = 100, .height = 5000};

TEST_F(WindowLayer, AWindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt) {
  for (const WindowTemplate* window : {&Wide, &Tall}) {
    QPoint placed;
    QRect screen;
    ProgramDriver driver;
    driver.Then([&] {
      const QWidget* widget = rt::testing::WidgetOf({window});
      placed = widget->pos();
      screen = widget->screen()->geometry();
    });
    driver.Run([window] {
      LoadStartWindow(*window);
      RunMessageLoop();
    });
    const QPoint centred(screen.left() + (screen.width() - window->width) / 2,
                         screen.top() + (screen.height() - window->height) / 2);
    EXPECT_EQ(placed, QPoint(window == &Wide ? screen.left() : centred.x(),
                             window == &Tall ? screen.top() : centred.y()))
        << window->name;
  }
}

TEST_F(WindowLayer, EndProgramInsideANestedLoopEndsAtOnce) {
  ProgramDriver driver;
  driver.Then([] {
    Set({&Lower, "时钟"}, Interval, 10);
    rt::testing::Click({&Lower, "开"});
  })
      .Then([] {
        events.clear();
        EndProgram(7);
        EndProgram(8);
        rt::testing::Advance(100);  // no timer handler runs any more
      })
      .Then([] { ADD_FAILURE() << "a step ran after the end"; });
  EXPECT_EQ(Run(driver), 7);
  // Only the waiting handler's own last steps ran, and its property write did nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"returned", "caption "}));
}

TEST_F(WindowLayer, MessageBoxWaitsWhileTimersTickAndIsAnsweredByTheTest) {
  ProgramDriver driver;
  driver.Then([] {
    Set({&Lower, "时钟"}, Interval, 1000);
    rt::testing::Click({&Lower, "问"});
  })
      .Then([] {
        const auto box = rt::testing::OpenMessageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, "问题\r\n第二行");
        EXPECT_EQ(box->caption, "   标题\r\n下");
        EXPECT_EQ(box->flags, 48);
        // In Chinese, one line of title, only a close button, and over the window it came from.
        auto* shown = rt::testing::WidgetOf({&Lower})->findChild<QMessageBox*>();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->buttons().size(), 1);
        EXPECT_EQ(shown->buttons().front()->text(), QStringLiteral("确定"));
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("   标题 下"));
        EXPECT_TRUE(shown->isWindow());
        EXPECT_EQ(shown->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags{});
        EXPECT_TRUE(shown->windowFlags() & Qt::WindowCloseButtonHint);
        rt::testing::Advance(2000);
        rt::testing::AnswerMessageBox();
      })
      .Then([] { EXPECT_FALSE(rt::testing::OpenMessageBox()); });
  Run(driver);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 1000", "tick 2000", "answered"}));
}

TEST_F(WindowLayer, KeyDownComesBeforeTheBoxSeesTheKeyWhichStillArrives) {
  ProgramDriver driver;
  driver.Then([] {
    Set(kTabs, CurrentTab, 1);
    rt::testing::TypeText("aB ");
    EXPECT_EQ(GetText({&Lower, "编辑框1"}, Content), "aB ");
    rt::testing::TypeText("12345678");
    EXPECT_EQ(GetText({&Lower, "编辑框1"}, Content), "aB 1234");  // seven characters at most
    // A character outside the Basic Multilingual Plane counts one, and a paste beyond the limit
    // is cut between characters, never inside one.
    auto* line = static_cast<QLineEdit*>(rt::testing::WidgetOf({&Lower, "编辑框1"}));
    line->clear();
    line->insert(QString::fromUtf8(u8"abcde\U00020000\U00020001\U00020002"));
    EXPECT_EQ(line->text(), QString::fromUtf8(u8"abcde\U00020000\U00020001"));
    line->setCursorPosition(1);
    line->insert(QStringLiteral("x"));
    EXPECT_EQ(line->text(), QString::fromUtf8(u8"abcde\U00020000\U00020001")) << "a full box takes nothing more";
  });
  Run(driver);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "key 65/0 box=");
  EXPECT_EQ(events[1], "key 66/2 box=a");
  EXPECT_EQ(events[2], "key 32/0 box=aB");
}

TEST_F(WindowLayer, EditBoxKeepsTheBytesItWasGiven) {
  ProgramDriver driver;
  driver.Then([] {
    const Text odd = "\xA2\xFE\xA2\xFE  \xF9\xCF" "a\x80";
    Set({&Lower, "编辑框1"}, Content, odd);
    EXPECT_EQ(GetText({&Lower, "编辑框1"}, Content), odd);
  });
  Run(driver);
}

TEST_F(WindowLayer, AnEditedBoxOfSeveralLinesKeepsItsIndentMarks) {
  ProgramDriver driver;
  driver.Then([] {
    const UnitRef box{&Lower, "多行"};
    Set(box, Content, "\xA2\xFE\xA2\xFE" "ab");
    auto* lines = qobject_cast<QPlainTextEdit*>(rt::testing::WidgetOf(box));
    ASSERT_NE(lines, nullptr);
    lines->moveCursor(QTextCursor::End);
    lines->insertPlainText(QStringLiteral("c"));
    EXPECT_EQ(GetText(box, Content), "\xA2\xFE\xA2\xFE" "abc");
  });
  Run(driver);
}

TEST_F(WindowLayer, EscAloneClosesTheWindowAndNeverReachesKeyDown) {
  ProgramDriver driver;
  driver.Then([] {
    Set(kTabs, CurrentTab, 1);
    rt::testing::PressKey(Qt::Key_Escape, Qt::ShiftModifier);
    rt::testing::PressKey(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(rt::testing::IsShown(Lower));
    rt::testing::PressKey(Qt::Key_Escape);
  }).Then([] { ADD_FAILURE() << "the loop went on after its last window closed"; });
  EXPECT_EQ(Run(driver), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"key 27/2 box=", "key 27/1 box=", "destroyed"}));
}

TEST_F(WindowLayer, LabelsMoveAWindowDraggedByAnyPointWhileEditBoxesAndButtonsDoNot) {
  ProgramDriver driver;
  driver.Then([] {
    EXPECT_EQ(DragBy({&Lower, "红"}), QPoint(30, 40));
    EXPECT_EQ(DragBy({&Lower, "选择夹"}), QPoint(30, 40));
    EXPECT_EQ(DragBy({&Lower, "上"}), QPoint(0, 0));
    Set(kTabs, CurrentTab, 1);
    EXPECT_EQ(DragBy({&Lower, "编辑框1"}), QPoint(0, 0));
  });
  Run(driver);
}

TEST_F(WindowLayer, AMoveStartsOnlyOnceThePointerHasGoneTheDragDistanceWithTheButtonHeld) {
  const int distance = QApplication::startDragDistance();
  constexpr auto press = QEvent::MouseButtonPress, move = QEvent::MouseMove, release = QEvent::MouseButtonRelease;
  const struct {
    const char* what;
    std::vector<MouseStep> steps;
    QPoint moved;
  } cases[] = {
      {"a tap, then the pointer moves on", {{press, {}}, {release, {}}, {move, {30, 40}, false}}, {0, 0}},
      {"a press that moves less than the drag distance",
       {{press, {}}, {move, {distance - 1, 0}}, {release, {distance - 1, 0}}}, {0, 0}},
      {"a move with the button no longer held (its release went elsewhere)",
       {{press, {}}, {move, {30, 40}, false}, {move, {60, 80}}}, {0, 0}},
      {"a drag keeps the distance before the move began",
       {{press, {}}, {move, {distance - 1, 0}}, {move, {30, 40}}, {release, {30, 40}}}, {30, 40}},
      {"after the release the window stays", {{press, {}}, {move, {30, 40}}, {release, {30, 40}}, {move, {90, 90}, false}},
       {30, 40}},
  };
  ProgramDriver driver;
  driver.Then([&] {
    for (const auto& c : cases) EXPECT_EQ(MoveWindowBy({&Lower, "红"}, c.steps), c.moved) << c.what;
  });
  Run(driver);
}

TEST_F(WindowLayer, ColourPickerRaisesOneEventPerChoiceAndEscClosesOnlyItsPopup) {
  ProgramDriver driver;
  const UnitRef picker{&Modal, "颜色选择器1"};
  driver.Then([] { rt::testing::Click({&Lower, "开"}); })
      .Then([picker] {
        EXPECT_EQ(GetNumber(picker, ChosenColour), 0);  // black at every opening
        for (int choice = 0; choice < 2; ++choice) {  // the same colour twice: two events
          rt::testing::Click(picker);
          ASSERT_TRUE(QApplication::activePopupWidget());
          rt::testing::PressKey(Qt::Key_Right);
          rt::testing::PressKey(Qt::Key_Return);
          EXPECT_FALSE(QApplication::activePopupWidget());
        }
        rt::testing::Click(picker);
        rt::testing::PressKey(Qt::Key_Escape);
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_TRUE(rt::testing::IsShown(Modal));
        rt::testing::PressKey(Qt::Key_Escape);
      })
      .Then([] { EXPECT_FALSE(rt::testing::IsLoaded(Modal)); });
  Run(driver);
  // 0x808080 in the COLORREF layout is the same number.
  EXPECT_EQ(events, (std::vector<std::string>{"open", "colour 8421504", "colour 8421504", "returned", "caption after"}));
}

TEST_F(WindowLayer, ColourPopupStandsUnderTheSwatchWhereThePressFoundIt) {
  ProgramDriver driver;
  const UnitRef picker{&Modal, "颜色选择器1"};
  driver.Then([] { rt::testing::Click({&Lower, "开"}); })
      .Then([picker] {
        rt::testing::Click(picker);
        ASSERT_TRUE(QApplication::activePopupWidget());
        const QPoint usual = QApplication::activePopupWidget()->geometry().topLeft();
        rt::testing::PressKey(Qt::Key_Escape);
        // The window system reports the press 40,30 away from where the toolkit believes the
        // window stands, as just after a window manager has placed a new window.
        QWidget* swatch = rt::testing::WidgetOf(picker);
        const QPoint local(10, 10);
        const QPoint screen = swatch->mapToGlobal(local) + QPoint(40, 30);
        QMouseEvent press(QEvent::MouseButtonPress, local, local, screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(swatch, &press);
        ASSERT_TRUE(QApplication::activePopupWidget());
        EXPECT_EQ(QApplication::activePopupWidget()->geometry().topLeft(), usual + QPoint(40, 30));
        rt::testing::PressKey(Qt::Key_Escape);
        rt::testing::PressKey(Qt::Key_Escape);
      });
  Run(driver);
}

TEST_F(WindowLayer, AUnitOfAWindowThatIsNotLoadedIsAFatalError) {
  ProgramDriver driver;
  driver.Then([] { Set({&Modal, "关"}, Visible, false); })
      .Then([] {
        const auto box = rt::testing::OpenMessageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "错误");
        rt::testing::AnswerMessageBox();
      });
  EXPECT_EQ(Run(driver), -1);
}

}  // namespace
