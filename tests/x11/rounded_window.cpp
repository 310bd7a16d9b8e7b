// A small program on the window layer for the real-window test: a rounded, blue, borderless
// window centred on the screen that closes on Esc.
#include "runtime/program.h"

namespace {

using rt::operator""_rgb;

void OnDestroyed() { rt::EndProgram(0); }

const rt::WindowTemplate RoundedWindow{
    .name = "圆角窗口",
    .width = 262,
    .height = 194,
    .background = 0x0088FF_rgb,
    .shape = rt::Shape::RoundedRect,
    .title = "learnbox rounded window",
    .esc_closes = true,
    .on_destroyed = OnDestroyed,
    .units = {rt::label("标签1", {20, 20, 120, 24}).text("你好").colour(0xFF0000_rgb).background(0xFFFFFF_rgb)},
};

}  // namespace

int main(int argc, char** argv) {
  return rt::RunProgram(argc, argv, [] {
    rt::LoadStartWindow(RoundedWindow);
    rt::RunMessageLoop();
    rt::EndProgram(1);
  });
}
