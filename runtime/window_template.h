#pragma once
// Window templates: a window's settings and its units in template order, as plain data.
// The program writes its windows as templates; the window layer turns them into live windows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace rt {

// A colour written #RRGGBB in the program.
struct Rgb {
  std::uint32_t rgb = 0;
};
constexpr Rgb operator""_rgb(unsigned long long value) { return Rgb{static_cast<std::uint32_t>(value)}; }
// The system's button-face colour, the default background of many units.
inline constexpr Rgb kButtonFace{0xD4D0C8};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// An empty family is the default interface font.
struct Font {
  Text family;
  int pixels = 12;
  bool bold = false;
  bool italic = false;
};

enum class Kind {
  Label, TransparentLabel, EditBox, PictureBox, Button, ImageButton, SuperButton,
  ProgressBar, TabControl, ColourPicker, HyperlinkBox, Timer, TreeBox
};

enum class Edge { None, Single, Sunken, ThinSunken, Raised };
enum class Align { Left, Centre, Right };
// Label text effects: Raised draws the text in white first and then in its colour one pixel right
// and down; Shadow draws a black copy two pixels right and down beneath the text.
enum class TextEffect { None, Raised, Shadow };
// How a picture box draws its picture.
enum class PictureMode { Stretch, CentreFit, TopLeft };

using Handler = void (*)();
using KeyHandler = void (*)(int key_code, int modifiers);

// One item of a tree box: its depth (1 for the root) and its icon in the tree's image list.
struct TreeItem {
  int depth = 1;
  Text text;
  int icon = 0;
};

// A unit of a window template. The builder functions below fill the fields that matter for a kind.
struct UnitTemplate {
  Kind kind = Kind::Label;
  Text name;
  Text parent;   // empty: the window itself
  int page = -1; // the page of the parent tab control, for units placed on one
  Rect rect;
  bool visible = true;
  bool tab_stop = false;

  Text caption;                     // labels, buttons, the hyperlink box's address
  Rgb text_colour{0x000000};
  std::optional<Rgb> back;          // none: the kind's default
  std::vector<Rgb> gradient;        // a label's vertical gradient, top to bottom
  Edge edge = Edge::None;
  Font font;
  Align align = Align::Left;
  bool word_wrap = false;
  bool multi_line = false;          // edit boxes; for transparent labels: one centred line per CR LF
  bool read_only = false;
  int max_length = 0;               // edit boxes: 0 is no limit
  TextEffect effect = TextEffect::None;
  Text hint;                        // super buttons: shown as a tooltip

  Text picture;                     // the name of a built-in picture
  PictureMode picture_mode = PictureMode::Stretch;
  bool animated = false;

  int interval = 0;                 // timers, milliseconds
  std::vector<Text> pages;          // tab control headers
  std::vector<TreeItem> items;      // tree box items in tree order
  Text icons;                       // tree box: a strip picture of 16 x 15 icons

  Handler on_click = nullptr;       // Clicked, Tick, ItemSelected, ColourChosen
  KeyHandler on_key_down = nullptr;

  // Chained settings, so a template reads like its layout table.
  UnitTemplate&& in(Text parent_name, int page_of_parent = -1) && { parent = std::move(parent_name); page = page_of_parent; return std::move(*this); }
  UnitTemplate&& hidden() && { visible = false; return std::move(*this); }
  UnitTemplate&& tabStop() && { tab_stop = true; return std::move(*this); }
  UnitTemplate&& text(Text t) && { caption = std::move(t); return std::move(*this); }
  UnitTemplate&& colour(Rgb c) && { text_colour = c; return std::move(*this); }
  UnitTemplate&& background(Rgb c) && { back = c; return std::move(*this); }
  UnitTemplate&& gradientOf(std::vector<Rgb> colours) && { gradient = std::move(colours); return std::move(*this); }
  UnitTemplate&& withEdge(Edge e) && { edge = e; return std::move(*this); }
  UnitTemplate&& withFont(Text family, int pixels, bool bold = false, bool italic = false) && {
    font = Font{std::move(family), pixels, bold, italic};
    return std::move(*this);
  }
  UnitTemplate&& aligned(Align a) && { align = a; return std::move(*this); }
  UnitTemplate&& wrapped() && { word_wrap = true; return std::move(*this); }
  UnitTemplate&& multiLine() && { multi_line = true; return std::move(*this); }
  UnitTemplate&& readOnly() && { read_only = true; return std::move(*this); }
  UnitTemplate&& maxLength(int characters) && { max_length = characters; return std::move(*this); }
  UnitTemplate&& withEffect(TextEffect e) && { effect = e; return std::move(*this); }
  UnitTemplate&& withHint(Text t) && { hint = std::move(t); return std::move(*this); }
  UnitTemplate&& showing(Text picture_name, PictureMode mode = PictureMode::Stretch) && {
    picture = std::move(picture_name);
    picture_mode = mode;
    return std::move(*this);
  }
  UnitTemplate&& playing() && { animated = true; return std::move(*this); }
  UnitTemplate&& onClick(Handler h) && { on_click = h; return std::move(*this); }
  UnitTemplate&& onKeyDown(KeyHandler h) && { on_key_down = h; return std::move(*this); }
};

UnitTemplate label(Text name, Rect rect);
UnitTemplate transparentLabel(Text name, Rect rect);
UnitTemplate editBox(Text name, Rect rect);
UnitTemplate pictureBox(Text name, Rect rect);
UnitTemplate button(Text name, Rect rect);
UnitTemplate imageButton(Text name, Rect rect);
UnitTemplate superButton(Text name, Rect rect);
UnitTemplate progressBar(Text name, Rect rect);
UnitTemplate tabControl(Text name, Rect rect, std::vector<Text> page_headers);
UnitTemplate colourPicker(Text name, Rect rect);
UnitTemplate hyperlinkBox(Text name, Rect rect, Text address);
UnitTemplate timer(Text name, int interval_ms, Handler on_tick = nullptr);
UnitTemplate treeBox(Text name, Rect rect, std::vector<TreeItem> items, Text icon_strip);

enum class Shape { Rectangle, RoundedRect };

struct WindowTemplate {
  Text name;
  int width = 0, height = 0;
  Rgb background{0xFFFFFF};
  Shape shape = Shape::Rectangle;
  Text title;
  Text icon;                 // the name of a built-in icon; empty: none
  bool esc_closes = false;
  bool drag_anywhere = false;
  bool can_minimise = false;
  Handler on_created = nullptr;
  Handler on_destroyed = nullptr;
  std::vector<UnitTemplate> units;
};

}  // namespace rt
