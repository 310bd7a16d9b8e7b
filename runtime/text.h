#pragma once
// Texts: every text the program shows, reads or compares is GBK bytes (code page 936).
#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

// A GBK byte string. A missing text is the empty text; equality is byte for byte.
using Text = std::string;

// Joins the pieces one after another, in the order given.
Text Join(std::initializer_list<std::string_view> pieces);

// The length in bytes of the GBK character that starts at `at`: a lead byte (0x81 to 0xFE)
// takes the byte after it, whatever that is, as a double-byte character would on Windows.
std::size_t GbkCharLength(std::string_view text, std::size_t at);

// GBK to UTF-8 for the toolkit. Decoded as GB18030, so every double-byte code has a code point
// (A2 FE gives U+E771, F9 CF gives U+E2C0); bytes that form no character become U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 back to GBK. A character that GBK cannot hold becomes "?", its neighbours unchanged;
// malformed UTF-8 becomes "?" as well.
Text Utf8ToGbk(std::string_view utf8);

}  // namespace rt
