// Backgrounds of the two exercise panels: four built-in pictures, or a colour chosen in the
// colour window. Only the panel of the page that is showing changes; the poem page never does.
#include "app/handlers.h"
#include "app/units.h"

namespace app {

using namespace rt;

const WindowTemplate ColourWindow{
    .name = "ColourWindow",
    .width = 145,
    .height = 68,
    .background = 0xFFFFFF_rgb,
    .shape = Shape::RoundedRect,
    .title = "",
    .icon = "",
    .esc_closes = true,
    .units = {
        imageButton("图形按钮1", {120, 8, 16, 16}).showing("colour_close.gif").onClick(OnColourCloseClicked),
        label("标签1", {8, 4, 104, 24}).text("请选择需要的颜色：").colour(0xFF0000_rgb).background(0xFFFFFF_rgb),
        colourPicker("颜色选择器1", {6, 29, 132, 24}).tabStop().onClick(OnColourChosen),
    },
};

namespace {

Bytes BackgroundPicture(int item) {
  switch (item) {
    case 46: return Media("background1.gif");
    case 47: return Media("background2.jpg");
    case 48: return Media("background3.jpg");
    default: return Media("background4.jpg");
  }
}

}  // namespace

void SetBackgroundPicture(int item) {
  if (GetNumber(kPages, CurrentTab) == 0) Set(kArithmeticPanel, Picture, BackgroundPicture(item));
  if (GetNumber(kPages, CurrentTab) == 1) Set(kPinyinPanel, Picture, BackgroundPicture(item));
}

void OpenColourWindow() { LoadWindow(ColourWindow, true); }

void OnColourChosen() {
  if (SelectedMenuItem() != 50) return;
  // The chosen colour goes to the panel as it is: both hold the same colour layout.
  if (GetNumber(kPages, CurrentTab) == 0) Set(kArithmeticPanel, BackColour, GetNumber(kColourPicker, ChosenColour));
  if (GetNumber(kPages, CurrentTab) == 1) Set(kPinyinPanel, BackColour, GetNumber(kColourPicker, ChosenColour));
}

void OnColourCloseClicked() { DestroyUnit(ColourWindow); }

}  // namespace app
