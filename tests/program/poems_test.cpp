// The poem reader: each title of the menu shows its own poem, notes and appreciation, bytes unchanged.
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "content/poem_table.h"
#include "tests/program/program_test.h"

namespace program_test {
namespace {

TEST_F(ProgramTest, EveryPoemTitleShowsItsPoemOnThePoemPage) {
  std::vector<std::pair<int, int>> item_and_entry;
  for (int entry = 1; entry <= 12; ++entry) item_and_entry.push_back({19 + entry, entry});
  for (int entry = 13; entry <= 24; ++entry) item_and_entry.push_back({20 + entry, entry});
  FromMainWindow().Then([] {
    EXPECT_EQ(TextOf(kPoemLabel), "");
    EXPECT_EQ(GetText(kNotesBox, Content), "");
    EXPECT_EQ(GetText(kAppreciationBox, Content), "");
  });
  for (const auto& [item, entry] : item_and_entry) {
    driver.Then([item = item] { ClickTreeItem(kMenuTree, item); }).Then([item = item, entry = entry] {
      const content::PoemEntry& poem = content::kPoemTable[entry - 1];
      EXPECT_EQ(TextOf(kPoemLabel), poem.poem) << "item " << item;
      EXPECT_EQ(GetText(kNotesBox, Content), poem.notes) << "item " << item;
      EXPECT_EQ(GetText(kAppreciationBox, Content), poem.appreciation) << "item " << item;
      const Text title = UnitOf(MainWindow, "树型框1").items.at(item).text;
      const Text first_line = TextOf(kPoemLabel).substr(0, TextOf(kPoemLabel).find("\r\n"));
      EXPECT_EQ(first_line, rt::Join({"《", title, "》"})) << "item " << item;
      EXPECT_EQ(GetNumber(kPages, CurrentTab), 0) << "a poem title does not change the page";
    });
  }
  driver.Then([] { ClickTreeItem(kMenuTree, kPoems1); }).Then([] {
    EXPECT_EQ(GetNumber(kPages, CurrentTab), 2);
    EXPECT_TRUE(IsOnScreen(kPoemLabel));
    EXPECT_EQ(TextOf(kPoemLabel), content::kPoemTable[23].poem) << "the last poem chosen is still shown";
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, PoemBoxesAreReadOnlyAndPageSwitchesLeaveThePoem) {
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, 21);
        ClickTreeItem(kMenuTree, kPoems2);
      })
      .Then([] {
        EXPECT_EQ(FocusedUnit(), "注解");
        TypeText("abc");
        ClickTreeItem(kMenuTree, kChinese);
        ClickTreeItem(kMenuTree, kPicture1);
        ClickTreeItem(kMenuTree, kPoems1);
      })
      .Then([] {
        EXPECT_EQ(GetText(kNotesBox, Content), content::kPoemTable[1].notes);
        EXPECT_EQ(TextOf(kPoemLabel), content::kPoemTable[1].poem);
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

QPlainTextEdit* BoxOf(const UnitRef& box) { return static_cast<QPlainTextEdit*>(rt::testing::WidgetOf(box)); }

// Every character on screen has a glyph in the box's font: nothing shows as an empty box.
void ExpectEveryCharacterDrawn(const UnitRef& box) {
  const QPlainTextEdit* edit = BoxOf(box);
  const QFontMetrics metrics(edit->font());
  for (const QChar c : edit->toPlainText()) {
    EXPECT_TRUE(c == QLatin1Char(' ') || metrics.inFont(c)) << "U+" << std::hex << int{c.unicode()};
  }
}

TEST_F(ProgramTest, IndentMarksAndTheUserDefinedCodeShowAsCharactersAndLongTextScrollsFromItsStart) {
  // Entry 19 has the longest appreciation and a second paragraph; entry 16 has indent marks in its
  // notes; entry 20 begins its notes with the user-defined code.
  FromMainWindow()
      .Then([] {
        ClickTreeItem(kMenuTree, kPoems2);
        ClickTreeItem(kMenuTree, 39);
      })
      .Then([] {
        ExpectEveryCharacterDrawn(kAppreciationBox);
        QScrollBar* bar = BoxOf(kAppreciationBox)->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the appreciation is longer than its box";
        bar->setValue(bar->maximum());
        ClickTreeItem(kMenuTree, 36);
      })
      .Then([] {
        EXPECT_EQ(BoxOf(kAppreciationBox)->verticalScrollBar()->value(), 0) << "the next poem starts at its first line";
        ExpectEveryCharacterDrawn(kNotesBox);
        ClickTreeItem(kMenuTree, 40);
      })
      .Then([] {
        ExpectEveryCharacterDrawn(kNotesBox);
        EXPECT_EQ(GetText(kNotesBox, Content), content::kPoemTable[19].notes) << "the stored bytes are unchanged";
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, ASecondParagraphKeepsItsIndentWhereTheLineBreaksBeforeItsMarks) {
  // The second paragraph of entry 21 after more and more characters of the first: one of these
  // lengths puts the line break just before the paragraph's two blanks and two indent marks.
  const std::string appreciation(content::kPoemTable[20].appreciation);
  const std::size_t paragraph = appreciation.find("  \xA2\xFE\xA2\xFE");
  ASSERT_NE(paragraph, std::string::npos);
  const std::string second = appreciation.substr(paragraph);
  FromMainWindow().Then([] { ClickTreeItem(kMenuTree, kPoems1); });
  for (int length = 20; length <= 40; ++length) {
    driver.Then([second, length] {
      std::string first;
      for (int i = 0; i < length; ++i) first += "\xB0\xA1";  // 啊
      rt::Set(kAppreciationBox, Content, first + second);
    }).Then([second, length] {
      const QPlainTextEdit* box = BoxOf(kAppreciationBox);
      const QString shown = box->toPlainText();
      const QTextBlock block = box->document()->firstBlock();
      const QTextLayout* layout = block.layout();
      ASSERT_GT(layout->lineCount(), 1);
      // Where the marks begin and the first character after them.
      int marks = length + 2;
      int text = marks;
      while (text < shown.size() && shown.at(text).isSpace()) ++text;
      ASSERT_GT(text, marks) << "the marks show as blanks";
      const QTextLine line = layout->lineForTextPosition(text);
      EXPECT_LE(line.textStart(), marks) << "the marks stay on the paragraph's line, after " << length;
      const QFontMetricsF metrics(box->font());
      EXPECT_GE(line.cursorToX(text) - line.cursorToX(std::max(marks, line.textStart())),
                2 * metrics.horizontalAdvance(QChar(0x4E00)) - 0.5)
          << "two characters' indent before the paragraph, after " << length;
      EXPECT_EQ(GetText(kAppreciationBox, Content).substr(length * 2), second) << "the stored bytes are unchanged";
    });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
