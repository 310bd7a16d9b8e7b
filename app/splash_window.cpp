// The start window: two seconds of the splash picture and the flying fairy, then the main window.
// Units are in template order: within one parent an earlier unit lies on top of a later one.
#include "app/handlers.h"
#include "app/units.h"

namespace app {

using namespace rt;

const WindowTemplate SplashWindow{
    .name = "SplashWindow",
    .width = 262,
    .height = 194,
    .background = 0xFFFFFF_rgb,
    .shape = Shape::RoundedRect,
    .title = "",
    .icon = "program.ico",
    .esc_closes = true,
    .units = {
        label("标签3", {120, 168, 104, 16}).text("快乐学习每一天！").colour(0xFF0000_rgb).background(0xFFFFFF_rgb),
        label("标签2", {83, 147, 144, 23}).text("Quorvel Music Studio出品").colour(0xFF0000_rgb)
            .background(0xFFFFFF_rgb).withFont("文鼎习字体", 16),
        pictureBox("图片框2", {176, 24, 64, 80}).showing("fairy.gif").background(0xFFFFFF_rgb).playing(),
        timer("时钟2", 2000, OnSplashTimer).in("图片框1"),
        label("标签1", {309, 202, 136, 24}).in("图片框1").text("Quorvel出品").colour(0x000000_rgb)
            .background(0xB70000_rgb).withFont("文鼎霹雳体", 24, true, true).wrapped().withEffect(TextEffect::Raised),
        pictureBox("图片框1", {-4, 0, 268, 152}).showing("splash.gif").background(0x008000_rgb),
        timer("时钟1", 3000),
    },
};

void OnSplashTimer() { LoadWindow(MainWindow, true); }

}  // namespace app
