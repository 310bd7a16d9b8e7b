// The menu tree and its dispatcher: 58 items in tree order, and one block for each item that acts.
#include "app/handlers.h"
#include "app/units.h"
#include "content/poem_table.h"
#include "runtime/commands.h"

namespace app {

using namespace rt;

std::vector<TreeItem> MenuItems() {
  std::vector<TreeItem> items{
      {1, "总目录", 1},
      {2, "数学", 13},
      {3, "加法", 2},
      {4, "10以内", 14}, {4, "50以内", 14}, {4, "100以内", 14}, {4, "500以内", 14}, {4, "1000以内", 14},
      {3, "减法", 2},
      {4, "10以内", 15}, {4, "50以内", 15}, {4, "100以内", 15}, {4, "500以内", 15}, {4, "1000以内", 15},
      {3, "乘法", 2},
      {4, "单位数", 17}, {4, "双位数", 17},
      {2, "语文", 13},
      {3, "拼音汉字测试", 2},
      {3, "唐诗选辑1", 2},
  };
  // A poem item's text is the title of the poem it shows: entries 1 to 12, then 13 to 24.
  auto title = [](int entry) { return Text(content::PoemTitle(content::kPoemTable[entry - 1])); };
  for (int entry = 1; entry <= 12; ++entry) items.push_back({4, title(entry), 16});
  items.push_back({3, "唐诗选辑2", 2});
  for (int entry = 13; entry <= 24; ++entry) items.push_back({4, title(entry), 17});
  items.insert(items.end(), {
      {2, "背景", 2},
      {3, "图片.1", 16}, {3, "图片.2", 16}, {3, "图片.3", 16}, {3, "图片.4", 16}, {3, "背景色", 16},
      {2, "音乐", 2},
      {3, "停止", 15}, {3, "哎哟妈妈", 15}, {3, "山楂树", 15}, {3, "铃儿响叮当", 15}, {3, "无题", 15},
      {2, "帮助", 0},
  });
  return items;
}

std::int64_t SelectedMenuItem() { return GetNumber(kMenuTree, CurrentItem); }

namespace {

void ShowArithmeticPage() {
  Set(kPages, CurrentTab, 0);
  // The page itself offers no unit to focus: its answer box lies inside the panel.
  FocusUnit(kArithmeticAnswerBox);
}

void ShowPinyinTestPage() {
  Set(kPages, CurrentTab, 1);
  Set(kMinutes, Caption, "0");
  Set(kSeconds, Caption, "0");
}

void ShowPoemPage() { Set(kPages, CurrentTab, 2); }

}  // namespace

void OnMenuItemSelected() {
  // Each test reads the current item anew and none of them ends the dispatch early.
  if (SelectedMenuItem() == 1) ShowArithmeticPage();
  if (SelectedMenuItem() == 17) ShowPinyinTestPage();
  if (SelectedMenuItem() == 18) ShowPinyinTestPage();
  if (SelectedMenuItem() == 19) ShowPoemPage();
  if (SelectedMenuItem() == 32) ShowPoemPage();
  for (int item : {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16}) {
    if (SelectedMenuItem() == item) NewArithmeticQuestion(item);
  }
  for (int item : {20, 21, 23, 22, 24, 25, 26, 27, 28, 29, 30, 31,
                   33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}) {
    if (SelectedMenuItem() == item) ShowPoem(item);
  }
  for (int item : {46, 47, 48, 49}) {
    if (SelectedMenuItem() == item) SetBackgroundPicture(item);
  }
  if (SelectedMenuItem() == 50) OpenColourWindow();
  if (SelectedMenuItem() == 52) StopMusic();
  if (SelectedMenuItem() == 53) PlaySong(Media("song1.mid"));
  if (SelectedMenuItem() == 54) PlaySong(Media("song2.mid"));
  if (SelectedMenuItem() == 55) PlaySong(Media("song3.mid"));
  if (SelectedMenuItem() == 56) PlaySong(RewardSong());
  if (SelectedMenuItem() == 57) OpenHelpPage();
}

}  // namespace app
