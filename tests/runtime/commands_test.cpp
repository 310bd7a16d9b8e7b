#include "runtime/commands.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

TEST(ToText, FormatsNumbersAsTheProgramShowsThem) {
  struct Case { double value; const char* text; };
  for (const Case& c : {Case{0.1 + 0.2, "0.3"}, Case{1e13, "1e+13"}, Case{9999999999999.0, "9999999999999"},
                        Case{7.0, "7"}, Case{60.0, "60"}, Case{-2.0, "-2"}, Case{0.0, "0"}, Case{97.0 - 100.0, "-3"},
                        Case{10000.0, "10000"}, Case{0.5, "0.5"}}) {
    EXPECT_EQ(rt::ToText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(rt::ToText(std::int64_t{100}), "100");
  EXPECT_EQ(rt::ToText(std::int64_t{-7}), "-7");
  EXPECT_EQ(rt::ToText("0"), "0");
}

TEST(ToNumber, ReadsTheDecimalNumberAtTheStart) {
  struct Case { const char* text; double value; };
  for (const Case& c : {Case{"", 0}, Case{"05", 5}, Case{" 7", 7}, Case{"7abc", 7}, Case{"-2", -2}, Case{"+7", 7},
                        Case{"１", 0}, Case{"abc", 0}, Case{"3.25", 3.25}, Case{".5", 0.5}, Case{"7.", 7},
                        Case{"1e3", 1000}, Case{"2e", 2}, Case{"0x10", 0}, Case{"inf", 0}, Case{"nan", 0},
                        Case{"-", 0}, Case{"100%", 100}}) {
    EXPECT_EQ(rt::ToNumber(c.text), c.value) << c.text;
  }
  EXPECT_EQ(rt::ToNumber(std::int64_t{42}), 42.0);
}

TEST(FloorToInteger, FloorsAndClamps) {
  EXPECT_EQ(rt::FloorToInteger(28.999999999999996), 28);
  EXPECT_EQ(rt::FloorToInteger(-0.5), -1);
  EXPECT_EQ(rt::FloorToInteger(100.0), 100);
  EXPECT_EQ(rt::FloorToInteger(1e300), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(rt::FloorToInteger(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(FloorToInteger, FloorsAQuotientJustBelowAWholeNumberDown) {
  // The floor is exact: a quotient that lands just below a whole number is not rounded up.
  EXPECT_EQ(rt::FloorToInteger(29.0 / 100.0 * 100.0), 28);
  EXPECT_EQ(rt::FloorToInteger(29.0 * 100.0 / 100.0), 29);
}

TEST(RandomBetween, StaysInTheClosedRangeAndReachesBothEnds) {
  rt::SeedRandom(12345);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = rt::RandomBetween(5, 10);
    ASSERT_GE(n, 5);
    ASSERT_LE(n, 10);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(rt::RandomBetween(3, 3), 3);
  const int swapped = rt::RandomBetween(9, 1);
  EXPECT_TRUE(swapped >= 1 && swapped <= 9);
}

TEST(RandomBetween, SameSeedSameDraws) {
  rt::SeedRandom(7);
  const int a = rt::RandomBetween(0, 1000), b = rt::RandomBetween(0, 1000);
  rt::SeedRandom(7);
  EXPECT_EQ(rt::RandomBetween(0, 1000), a);
  EXPECT_EQ(rt::RandomBetween(0, 1000), b);
}

TEST(CharFromCode, MakesOneByteTexts) {
  EXPECT_EQ(rt::CharFromCode(0), "");
  EXPECT_EQ(rt::CharFromCode(65), "A");
  EXPECT_EQ(rt::CharFromCode(0xB0), "\xB0");
  EXPECT_EQ(rt::CharFromCode(255), "\xFF");
  EXPECT_EQ(rt::CharFromCode(256), "");
  EXPECT_EQ(rt::CharFromCode(-1), "");
}

TEST(ToLowerCase, LowersAsciiLettersOnly) {
  struct Case { const char* in; const char* out; };
  for (const Case& c : {Case{"ZHANG", "zhang"}, Case{"Zh ang", "zh ang"}, Case{"", ""},
                        // a trail byte that looks like "A" belongs to its character and stays
                        Case{"\x81\x41Q", "\x81\x41q"}, Case{"\xB0\xA1" "A", "\xB0\xA1" "a"},
                        Case{"ＺＨ", "ＺＨ"}, Case{"A\xB0", "a\xB0"}}) {
    EXPECT_EQ(rt::ToLowerCase(c.in), c.out) << c.in;
  }
}

TEST(RemoveAllSpaces, RemovesAsciiAndFullWidthBlanksAsCharacters) {
  struct Case { const char* in; const char* out; };
  for (const Case& c : {Case{" zh ang ", "zhang"}, Case{"zh\xA1\xA1" "ang", "zhang"}, Case{"", ""}, Case{"   ", ""},
                        // 啊、 is B0 A1 A1 A2: its middle bytes A1 A1 are no full-width blank.
                        Case{"\xB0\xA1\xA1\xA2", "\xB0\xA1\xA1\xA2"},
                        // a lead byte takes the blank after it as its trail byte
                        Case{"\x81 x", "\x81 x"}, Case{"a\tb", "a\tb"}}) {
    EXPECT_EQ(rt::RemoveAllSpaces(c.in), c.out) << c.in;
  }
}

}  // namespace
