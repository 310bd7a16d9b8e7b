#include "runtime/window_template.h"

namespace rt {
namespace {

UnitTemplate Make(Kind kind, Text name, Rect rect) {
  UnitTemplate unit;
  unit.kind = kind;
  unit.name = std::move(name);
  unit.rect = rect;
  return unit;
}

}  // namespace

UnitTemplate label(Text name, Rect rect) { return Make(Kind::Label, std::move(name), rect); }
UnitTemplate transparentLabel(Text name, Rect rect) { return Make(Kind::TransparentLabel, std::move(name), rect); }
UnitTemplate editBox(Text name, Rect rect) { return Make(Kind::EditBox, std::move(name), rect); }
UnitTemplate pictureBox(Text name, Rect rect) { return Make(Kind::PictureBox, std::move(name), rect); }
UnitTemplate button(Text name, Rect rect) { return Make(Kind::Button, std::move(name), rect); }
UnitTemplate imageButton(Text name, Rect rect) { return Make(Kind::ImageButton, std::move(name), rect); }
UnitTemplate superButton(Text name, Rect rect) { return Make(Kind::SuperButton, std::move(name), rect); }
UnitTemplate progressBar(Text name, Rect rect) { return Make(Kind::ProgressBar, std::move(name), rect); }
UnitTemplate colourPicker(Text name, Rect rect) { return Make(Kind::ColourPicker, std::move(name), rect); }

UnitTemplate tabControl(Text name, Rect rect, std::vector<Text> page_headers) {
  UnitTemplate unit = Make(Kind::TabControl, std::move(name), rect);
  unit.pages = std::move(page_headers);
  return unit;
}

UnitTemplate hyperlinkBox(Text name, Rect rect, Text address) {
  UnitTemplate unit = Make(Kind::HyperlinkBox, std::move(name), rect);
  unit.caption = std::move(address);
  return unit;
}

UnitTemplate timer(Text name, int interval_ms, Handler on_tick) {
  UnitTemplate unit = Make(Kind::Timer, std::move(name), Rect{});
  unit.interval = interval_ms;
  unit.on_click = on_tick;
  return unit;
}

UnitTemplate treeBox(Text name, Rect rect, std::vector<TreeItem> items, Text icon_strip) {
  UnitTemplate unit = Make(Kind::TreeBox, std::move(name), rect);
  unit.items = std::move(items);
  unit.icons = std::move(icon_strip);
  return unit;
}

}  // namespace rt
