// Texts are GBK bytes; these tests are compiled with a GBK execution character set, so a quoted
// Chinese literal here is the GBK bytes the program would hold.
#include "runtime/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, JoinKeepsPiecesInOrder) {
  EXPECT_EQ(rt::Join({"“", "长", "”的正确拼音是：\r\n"}), "“长”的正确拼音是：\r\n");
  EXPECT_EQ(rt::Join({}), "");
}

TEST(Text, GbkDecodesToUnicode) {
  EXPECT_EQ(rt::GbkToUtf8("abc 拼音"), "abc \xE6\x8B\xBC\xE9\x9F\xB3");
  EXPECT_EQ(rt::GbkToUtf8("\xA2\xFE"), "\xEE\x9D\xB1");  // the indent mark, U+E771
  EXPECT_EQ(rt::GbkToUtf8("\xF9\xCF"), "\xEE\x8B\x80");  // a user-defined code, U+E2C0
  EXPECT_EQ(rt::GbkToUtf8(""), "");
}

TEST(Text, BytesThatFormNoCharacterBecomeReplacementAndSpareTheirNeighbours) {
  EXPECT_EQ(rt::GbkToUtf8("a\x80" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(rt::GbkToUtf8("a\xB0"), "a\xEF\xBF\xBD");  // a lead byte at the very end
}

TEST(Text, UnicodeEncodesBackToTheSameBytes) {
  for (const char* gbk : {"abc", "错了！再来一次吧！", "\xA2\xFE\xA2\xFE  ", "\xF9\xCF", "\xCF\x6B"}) {
    EXPECT_EQ(rt::Utf8ToGbk(rt::GbkToUtf8(gbk)), gbk);
  }
}

TEST(Text, CharacterOutsideGbkBecomesQuestionMark) {
  // U+1F600 (an emoji) and U+AC00 (a Hangul syllable) lie outside GBK.
  EXPECT_EQ(rt::Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");
  EXPECT_EQ(rt::Utf8ToGbk("x\xEA\xB0\x80y"), "x?y");
  EXPECT_EQ(rt::Utf8ToGbk("\xC3\xA9"), "\xA8\xA6");  // é is one of GBK's pinyin letters
  EXPECT_EQ(rt::Utf8ToGbk("\xE6\x8B"), "?");  // cut-off UTF-8
}

TEST(Text, CharLengthTakesLeadBytes) {
  const std::string_view text = "a\xB0\xA1\xB0";
  EXPECT_EQ(rt::GbkCharLength(text, 0), 1u);
  EXPECT_EQ(rt::GbkCharLength(text, 1), 2u);
  EXPECT_EQ(rt::GbkCharLength(text, 3), 1u);
}

}  // namespace
