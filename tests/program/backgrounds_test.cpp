// Backgrounds of the two exercise panels: pictures and colours for the page that is showing.
#include <QImage>
#include <QWidget>

#include <vector>

#include "runtime/units/picture_view.h"
#include "tests/program/program_test.h"

namespace program_test {
namespace {

constexpr std::int64_t kArithmeticBlue = 0xFFBE77;  // #77BEFF as the panels hold colours
constexpr std::int64_t kPinyinGreen = 0x80A080;     // #80A080

std::int64_t ColourOf(const UnitRef& panel) { return GetNumber(panel, rt::BackColour); }

// The top right corner of a panel as it is drawn, where none of its units lies: what shows
// there is the panel's background. (The rest holds the answer boxes, whose caret blinks.)
QImage Rendered(const UnitRef& panel) {
  QWidget* widget = rt::testing::WidgetOf(panel);
  return widget ? widget->grab(QRect(310, 3, 84, 10)).toImage() : QImage();
}

struct Looks {
  QImage arithmetic, pinyin;
};

Looks Panels() { return {Rendered(kArithmeticPanel), Rendered(kPinyinPanel)}; }

TEST_F(ProgramTest, PicturesGoToThePanelOfThePageShowingAndNeverToThePoemPage) {
  auto plain = std::make_shared<Looks>();
  auto pictured = std::make_shared<Looks>();
  FromMainWindow()
      .Then([=] {
        *plain = Panels();
        ClickTreeItem(kMenuTree, kPicture2);
      })
      .Then([=] {
        EXPECT_NE(Rendered(kArithmeticPanel), plain->arithmetic);
        EXPECT_EQ(Rendered(kPinyinPanel), plain->pinyin);
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 0);
        ClickTreeItem(kMenuTree, kChinese);
        ClickTreeItem(kMenuTree, kPicture1);
      })
      .Then([=] {
        EXPECT_NE(Rendered(kPinyinPanel), plain->pinyin);
        EXPECT_EQ(ColourOf(kPinyinPanel), kPinyinGreen) << "a picture leaves the colour";
        *pictured = Panels();
        ClickTreeItem(kMenuTree, kPoems1);
        ClickTreeItem(kMenuTree, kPicture3);
      })
      .Then([=] {
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 2);
        EXPECT_EQ(Rendered(kArithmeticPanel), pictured->arithmetic);
        EXPECT_EQ(Rendered(kPinyinPanel), pictured->pinyin);
        ClickTreeItem(kMenuTree, kArithmetic);
        ClickTreeItem(kMenuTree, kPicture3);
      })
      .Then([=] {
        EXPECT_NE(Rendered(kArithmeticPanel), pictured->arithmetic) << "a new picture replaces the old one";
        EXPECT_EQ(Rendered(kPinyinPanel), pictured->pinyin);
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

// Chooses the colour under the picker's highlight, moved `steps` cells to the right.
void ChooseColour(int steps) {
  Click(kColourPicker);
  for (int step = 0; step < steps; ++step) PressKey(Qt::Key_Right);
  PressKey(Qt::Key_Return);
}

TEST_F(ProgramTest, ColoursChosenInTheColourWindowApplyAtOnceUntilItCloses) {
  FromMainWindow()
      .Then([] { ClickTreeItem(kMenuTree, kColour); })
      .Then([] {
        EXPECT_TRUE(IsShown(ColourWindow));
        ChooseColour(1);
      })
      .Then([] {
        EXPECT_EQ(ColourOf(kArithmeticPanel), GetNumber(kColourPicker, rt::ChosenColour));
        EXPECT_NE(ColourOf(kArithmeticPanel), kArithmeticBlue);
        EXPECT_EQ(ColourOf(kPinyinPanel), kPinyinGreen);
        ChooseColour(2);
      })
      .Then([] {
        EXPECT_TRUE(IsShown(ColourWindow)) << "the window stays for further choices";
        EXPECT_EQ(ColourOf(kArithmeticPanel), GetNumber(kColourPicker, rt::ChosenColour));
        // While the window is open the main window takes no input, and its clock goes on.
        ClickTreeItem(kMenuTree, kChinese);
        Advance(2000);
      })
      .Then([] {
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 0);
        EXPECT_EQ(TextOf(kSeconds), "3");
        // Esc closes the popup first, then the window.
        Click(kColourPicker);
        PressKey(Qt::Key_Escape);
      })
      .Then([] {
        EXPECT_TRUE(IsShown(ColourWindow));
        PressKey(Qt::Key_Escape);
      })
      .Then([] {
        EXPECT_FALSE(IsLoaded(ColourWindow));
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 0) << "no other block ran for that selection";
        ClickTreeItem(kMenuTree, kChinese);
      })
      .Then([] { EXPECT_EQ(GetNumber(kPages, CurrentTab), 1) << "the main window takes input again"; });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, ColourWindowOnThePoemPageChangesNoPanelAndClosesByItsButton) {
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kPoems1);
        ClickTreeItem(kMenuTree, kColour);
      })
      .Then([] { ChooseColour(3); })
      .Then([] {
        EXPECT_EQ(ColourOf(kArithmeticPanel), kArithmeticBlue);
        EXPECT_EQ(ColourOf(kPinyinPanel), kPinyinGreen);
        Click({&ColourWindow, "图形按钮1"});
      })
      .Then([] { EXPECT_FALSE(IsLoaded(ColourWindow)); });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, AColourChosenBehindAPictureKeepsThePicture) {
  auto pictured = std::make_shared<QImage>();
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kChinese);
        ClickTreeItem(kMenuTree, kPicture3);
      })
      .Then([=] {
        *pictured = Rendered(kPinyinPanel);
        ClickTreeItem(kMenuTree, kColour);
      })
      .Then([] {
        ChooseColour(1);
        Click({&ColourWindow, "图形按钮1"});
      })
      .Then([=] {
        EXPECT_NE(ColourOf(kPinyinPanel), kPinyinGreen) << "the colour is stored behind the picture";
        EXPECT_EQ(Rendered(kPinyinPanel), *pictured);
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

// A built-in picture is decoded once: set again, on the same unit or another, it shows the very
// frames decoded the first time. A copy of its bytes, which the caller owns, is decoded afresh.
TEST(PictureViewTest, ABuiltInPictureIsDecodedOnceAndReused) {
  const rt::Bytes medium = rt::Media("background2.jpg");
  rt::PictureView first([] {});
  rt::PictureView second([] {});
  first.Load(medium);
  ASSERT_FALSE(first.empty());
  const qint64 decoded = first.frame().cacheKey();
  first.Load(rt::Media("background3.jpg"));
  first.Load(medium);
  second.Load(medium);
  EXPECT_EQ(first.frame().cacheKey(), decoded);
  EXPECT_EQ(second.frame().cacheKey(), decoded);

  const std::vector<std::uint8_t> copy(medium.begin(), medium.end());
  second.Load(copy);
  EXPECT_NE(second.frame().cacheKey(), decoded);
  EXPECT_EQ(second.frame(), first.frame());
}

}  // namespace
}  // namespace program_test
