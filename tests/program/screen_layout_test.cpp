// How the pages read on screen: texts laid out on one row read as one line, and no text runs into
// its neighbour; the menu shows its texts whole where the tree's width allows.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>

#include "tests/program/program_test.h"

namespace program_test {
namespace {

// The ink of a label: the columns and rows, in the coordinates of `frame`, where its text has
// pixels. The label is drawn alone, so that its ink is told from its neighbours' even where
// their colours agree.
struct Ink {
  std::set<int> columns;
  int top = 1 << 20;
  int bottom = -1;
  double label_centre = 0;  // the middle of the label's rectangle
  double Centre() const { return (top + bottom) / 2.0; }
};

Ink InkOf(const UnitRef& label, const UnitRef& frame) {
  QWidget* widget = rt::testing::WidgetOf(label);
  const QImage image = widget->grab().toImage();
  const QColor ground = image.pixelColor(image.width() - 1, image.height() - 1);
  QWidget* window = widget->window();
  const QPoint origin = widget->mapTo(window, QPoint(0, 0)) - rt::testing::WidgetOf(frame)->mapTo(window, QPoint(0, 0));
  Ink ink;
  ink.label_centre = origin.y() + widget->height() / 2.0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == ground) continue;
      ink.columns.insert(origin.x() + x);
      ink.top = std::min(ink.top, origin.y() + y);
      ink.bottom = std::max(ink.bottom, origin.y() + y);
    }
  }
  return ink;
}

const UnitRef kPanel{&MainWindow, "语文框"};

// The faces the layouts were made for: at 12 px a Chinese character is 12 pixels wide and a Latin
// letter, a digit and a blank half of that, so that blanks leave room for digits.
TEST_F(ProgramTest, TheDefaultAndSongFacesHaveHalfWidthLatinDigitsAndBlanks) {
  FromMainWindow().Then([] {
    QFont song(QStringLiteral("宋体"));
    song.setPixelSize(12);
    QFont new_song(QStringLiteral("新宋体"));
    new_song.setPixelSize(12);
    for (const QFont& font : {QApplication::font(), song, new_song}) {
      const QFontMetricsF metrics(font);
      SCOPED_TRACE(font.family().toStdString());
      EXPECT_EQ(font.pixelSize(), 12);
      for (const QChar half : {QChar(' '), QChar('0'), QChar('5'), QChar('9'), QChar('a'), QChar('M')}) {
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(half), 6.0) << "'" << half.toLatin1() << "'";
      }
      for (const QString& whole : {QStringLiteral("测"), QStringLiteral("："), QStringLiteral("分")}) {
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(whole), 12.0) << whole.toStdString();
      }
    }
  });
  EXPECT_EQ(Run(), kScriptEnded);
}
const UnitRef kClockCaption{&MainWindow, "透明标签9"};
const UnitRef kSeparator{&MainWindow, "透明标签15"};

// Each text stands in the middle of its label, so the row's texts stand as high as the labels'
// middles, which lie from y 241.5 to 246; the minutes, the separator and the seconds fill the
// blanks of "测试时间：      分钟" without touching each other or "分钟".
TEST_F(ProgramTest, TheClockRowTextsStandInTheirLabelsAndNoTextRunsIntoItsNeighbour) {
  const std::vector<UnitRef> row{
      kClockCaption, kMinutes, kSeparator, kSeconds,
      {&MainWindow, "透明标签10"}, kRightCount, {&MainWindow, "透明标签13"},
      {&MainWindow, "透明标签11"}, kWrongCount, {&MainWindow, "透明标签12"},
  };
  FromMainWindow().Then([] { ClickTreeItem(kMenuTree, kChinese); });
  for (const char* minutes : {"0", "12"}) {
    for (const char* seconds : {"1", "9", "12", "59"}) {
      driver.Then([&row, minutes, seconds] {
        rt::Set(kMinutes, Caption, minutes);
        rt::Set(kSeconds, Caption, seconds);
        rt::Set(kRightCount, Caption, "99");
        rt::Set(kWrongCount, Caption, "99");
        const std::string clock = std::string(minutes) + "：" + seconds;
        std::vector<Ink> inks;
        for (const UnitRef& label : row) inks.push_back(InkOf(label, kPanel));
        const auto height = [](const Ink& ink) { return ink.bottom - ink.top + 1; };
        EXPECT_GE(height(inks[1]), height(inks[3]) - 1) << "the minutes' digits stand as tall as the seconds' at " << clock;
        for (std::size_t i = 0; i < row.size(); ++i) {
          ASSERT_GE(inks[i].bottom, 0) << row[i].unit << " shows no text at " << clock;
          EXPECT_NEAR(inks[i].Centre(), inks[i].label_centre, 2.0) << row[i].unit << " centred in its label at " << clock;
          EXPECT_GE(inks[i].top, 230) << "the row lies at y 230 to 254";
          EXPECT_LE(inks[i].bottom, 254) << "the row lies at y 230 to 254";
          for (std::size_t j = i + 1; j < row.size(); ++j) {
            for (const int column : inks[i].columns) {
              EXPECT_FALSE(inks[j].columns.count(column))
                  << row[i].unit << " and " << row[j].unit << " share column " << column << " at " << clock;
            }
          }
        }
      });
    }
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, TheEqualsSignStandsOnTheAnswerBoxsRow) {
  FromMainWindow().Then([] {
    const UnitRef panel{&MainWindow, "数学框"};
    const Ink equals = InkOf({&MainWindow, "透明标签19"}, panel);
    const QWidget* box = rt::testing::WidgetOf(kArithmeticAnswerBox);
    const double box_centre = box->mapTo(box->window(), QPoint(0, 0)).y() -
                              rt::testing::WidgetOf(panel)->mapTo(box->window(), QPoint(0, 0)).y() + box->height() / 2.0;
    EXPECT_NEAR(equals.Centre(), box_centre, 4.0);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, TheMenuShowsItsRangesAndUpperLevelsWholeAndALongTitleCutWithItsTooltip) {
  FromMainWindow().Then([] {
    static_cast<QTreeWidget*>(rt::testing::WidgetOf(kMenuTree))->expandAll();
    const std::vector<rt::TreeItem> items = MenuItems();
    // The range items, then every item of the two levels under the root but the two texts that
    // are wider than the tree's width less the icon.
    std::vector<int> whole{3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16};
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
      const bool too_wide = items[index].text == "拼音汉字测试" || items[index].text == "铃儿响叮当";
      if ((items[index].depth == 2 || items[index].depth == 3) && !too_wide) whole.push_back(index);
    }
    for (const int index : whole) EXPECT_FALSE(rt::testing::IsTreeItemCut(kMenuTree, index)) << "item " << index;
    int cut = 0;
    for (int index = 20; index <= 44; ++index) cut += rt::testing::IsTreeItemCut(kMenuTree, index) ? 1 : 0;
    EXPECT_GT(cut, 0) << "the longer poem titles end in an ellipsis";

    // A cut text shows whole as the item's tooltip; a whole one has none.
    auto* view = static_cast<QTreeWidget*>(rt::testing::WidgetOf(kMenuTree));
    auto item_at = [view](int index) {
      QTreeWidgetItemIterator it(view);
      for (int i = 0; i < index; ++i) ++it;
      return *it;
    };
    EXPECT_EQ(item_at(kPinyinTest)->toolTip(0), QStringLiteral("拼音汉字测试"));
    EXPECT_EQ(item_at(7)->toolTip(0), QString()) << "1000以内 shows whole";
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
