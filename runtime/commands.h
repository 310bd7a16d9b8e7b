#pragma once
// The runtime's commands that the program calls, with the number under which each is known.
// The window, sound and shell commands live with the window layer and the sound layer.
#include <cstdint>
#include <string_view>

#include "runtime/text.h"

namespace rt {

// 24: the floor of a double as a 32-bit integer (NaN gives 0; clamped to the 32-bit range).
std::int32_t FloorToInteger(double value);

// 36: seeds the random generator; without a seed, from the system's millisecond tick count
// (or from the setting LEARNBOX_TEST_SEED, which only tests use).
void SeedRandom();
void SeedRandom(std::uint32_t seed);

// 37: an integer from lower to upper, both included (bounds given the wrong way round are swapped).
std::int32_t RandomBetween(std::int32_t lower, std::int32_t upper);

// 70: the number of readings (0 to 3) of the first character of the text.
std::int32_t PinyinReadingCount(std::string_view text);

// 71: reading n (from 1; 0 or less counts as 1) of the first character, in lower-case ASCII
// without tone; the empty text past the last reading or for a character without readings.
Text PinyinOfReading(std::string_view text, std::int32_t n);

// 80: a text of the one byte `code`; 0, and any code outside 1 to 255, give the empty text.
Text CharFromCode(std::int32_t code);

// 85: ASCII A to Z turned into a to z; both bytes of every double-byte character unchanged.
Text ToLowerCase(std::string_view text);

// 89: the decimal number at the start of the text (after leading blanks), 0 when there is none.
double ToNumber(std::string_view text);
double ToNumber(std::int64_t value);

// 90: an integer in plain decimal; a double as "%.13g".
Text ToText(std::int64_t value);
Text ToText(double value);
Text ToText(std::string_view text);  // a text stays as it is

// 94: the text without ASCII blanks (0x20) and without full-width blanks (the character A1 A1).
Text RemoveAllSpaces(std::string_view text);

}  // namespace rt
