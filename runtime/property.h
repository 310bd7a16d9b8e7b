#pragma once
// Unit properties and their values, as the program reads and writes them.
#include <cstdint>
#include <variant>

#include "runtime/media.h"
#include "runtime/text.h"

namespace rt {

// Unit properties by index. Several kinds share an index for their own property.
enum Property : int {
  Left = 0, Top = 1, Width = 2, Height = 3, Tag = 4, Visible = 5, Disabled = 6, MousePointer = 7,
  Caption = 8, Content = 8, ChosenColour = 8, Interval = 8,
  BackColour = 9, Picture = 10,
  Animated = 12, Maximum = 12, CurrentTab = 12,
  Position = 13, CurrentItem = 16, WindowState = 18, SelectionLength = 25,
};

// WindowState values.
inline constexpr int kNormal = 0, kMinimised = 2;

// A property value: a number (integers, colours in the COLORREF layout 0x00BBGGRR), a flag,
// a text, or the bytes of a picture.
using Value = std::variant<std::int64_t, bool, Text, Bytes>;

}  // namespace rt
