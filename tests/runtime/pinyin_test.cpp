#include "runtime/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

// The syllables the answer check expects: one initial (possibly none), then one final.
bool IsInitialAndFinal(std::string_view syllable) {
  static constexpr std::array<std::string_view, 24> kInitials = {
      "zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g",
      "k",  "h",  "j",  "q", "x", "r", "z", "c", "s", "y", "w", ""};
  static constexpr std::array<std::string_view, 32> kFinals = {
      "a",  "o",   "e",  "ai",  "ei",  "ao", "ou",   "an",  "en",   "ang", "eng",
      "ong", "er", "i",  "ia",  "ie",  "iao", "iu",  "ian", "in",   "iang", "ing",
      "iong", "u", "ua", "uo",  "uai", "ui",  "uan", "un",  "uang", "ue"};
  return std::any_of(kInitials.begin(), kInitials.end(), [&](std::string_view initial) {
    return syllable.starts_with(initial) &&
           std::find(kFinals.begin(), kFinals.end(), syllable.substr(initial.size())) != kFinals.end();
  });
}

std::vector<std::string> ReadingsOf(std::string_view text) {
  std::vector<std::string> readings;
  for (std::int32_t n = 1; n <= rt::PinyinReadingCount(text); ++n) readings.push_back(rt::PinyinOfReading(text, n));
  return readings;
}

std::string Code(int lead, int trail) { return {static_cast<char>(lead), static_cast<char>(trail)}; }

TEST(PinyinTable, EveryReadingIsADistinctTonelessSyllable) {
  for (int lead = 0xB0; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const std::string code = Code(lead, trail);
      SCOPED_TRACE(testing::Message() << std::hex << lead << trail);
      const std::int32_t count = rt::PinyinReadingCount(code);
      ASSERT_GE(count, 0);
      ASSERT_LE(count, 3);
      const std::vector<std::string> readings = ReadingsOf(code);
      for (const std::string& reading : readings) {
        EXPECT_LE(reading.size(), 6u) << reading;
        EXPECT_TRUE(IsInitialAndFinal(reading)) << reading;
        EXPECT_EQ(std::count(readings.begin(), readings.end(), reading), 1) << reading;
      }
      EXPECT_EQ(rt::PinyinOfReading(code, count + 1), "");
    }
  }
}

TEST(PinyinTable, EveryLevelOneCharacterAndNearlyAllOfLevelTwoHaveReadings) {
  int levelTwoWithReadings = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const bool unassigned = lead == 0xD7 && trail >= 0xFA;
      if (lead <= 0xD7 && !unassigned) {
        EXPECT_GT(rt::PinyinReadingCount(Code(lead, trail)), 0) << std::hex << lead << trail;
      }
      if (lead >= 0xD8) levelTwoWithReadings += rt::PinyinReadingCount(Code(lead, trail)) > 0;
    }
  }
  // Level 2 holds 3008 characters; only radical forms and the like go without a reading.
  EXPECT_GE(levelTwoWithReadings, 2950);
}

TEST(PinyinTable, ReadsTheTaughtSyllablesInTheTablesOrder) {
  struct Case { const char* character; std::vector<std::string> readings; };
  for (const Case& c : {Case{"长", {"chang", "zhang"}}, Case{"和", {"he", "hu", "huo"}},
                        Case{"行", {"xing", "hang", "heng"}}, Case{"绿", {"lu"}}, Case{"旅", {"lu"}},
                        Case{"女", {"nu"}}, Case{"略", {"lue"}}, Case{"虐", {"nue"}}, Case{"居", {"ju"}},
                        Case{"鱼", {"yu"}}, Case{"啊", {"a"}}, Case{"双", {"shuang"}}, Case{"庄", {"zhuang"}}}) {
    EXPECT_EQ(ReadingsOf(c.character), c.readings) << c.readings.front();
  }
}

// The reading a child learns first comes first (土地, 削铅笔, 咳嗽, 茄子 ...); the others stay right answers.
TEST(PinyinTable, PutsTheReadingAChildLearnsFirstFirst) {
  struct Case { const char* character; std::vector<std::string> readings; };
  for (const Case& c : {
          Case{"耙", {"pa", "ba"}}, Case{"剥", {"bao", "bo"}}, Case{"泊", {"bo", "po"}},
          Case{"掺", {"chan", "can", "shan"}}, Case{"长", {"chang", "zhang"}}, Case{"幢", {"zhuang", "chuang"}},
          Case{"弹", {"tan", "dan"}}, Case{"翟", {"zhai", "di"}}, Case{"地", {"di", "de"}},
          Case{"调", {"tiao", "diao"}}, Case{"佛", {"fo", "fu"}}, Case{"嚼", {"jiao", "jue"}},
          Case{"咳", {"ke", "hai"}}, Case{"傀", {"kui", "gui"}}, Case{"肋", {"lei", "le"}},
          Case{"潦", {"liao", "lao"}}, Case{"率", {"shuai", "lu"}}, Case{"茄", {"qie", "jia"}},
          Case{"炔", {"que", "gui"}}, Case{"似", {"si", "shi"}}, Case{"拓", {"tuo", "ta"}},
          Case{"削", {"xiao", "xue"}}, Case{"帧", {"zhen", "zheng"}}, Case{"爪", {"zhua", "zhao"}},
          Case{"椎", {"zhui", "chui"}}, Case{"琢", {"zhuo", "zuo"}}, Case{"柞", {"zuo", "zha"}}}) {
    EXPECT_EQ(ReadingsOf(c.character), c.readings) << c.readings.front();
  }
}

// A reading the dictionary gives only where the character stands for another (坏 for 坯 pi, 已 for 巳 si,
// 著 for 着 zhe) is no answer to this character, and takes no place under the cap of three (那 nai).
// A character listed only as a variant form (後) keeps the readings it has there.
TEST(PinyinTable, LeavesOutReadingsOfTheCharacterStandingForAnother) {
  struct Case { const char* character; std::vector<std::string> readings; };
  for (const Case& c : {Case{"坏", {"huai"}}, Case{"已", {"yi"}}, Case{"那", {"na", "ne", "nei"}},
                        Case{"著", {"zhu", "zhuo"}}, Case{"么", {"me"}}, Case{"趣", {"qu"}}, Case{"适", {"shi"}},
                        Case{"辗", {"zhan"}}, Case{"後", {"hou"}}}) {
    EXPECT_EQ(ReadingsOf(c.character), c.readings) << c.readings.front();
  }
}

TEST(PinyinTable, HasNoReadingForAnythingButAGb2312ChineseCharacter) {
  for (const std::string& text :
       {"亻"s, "氵"s, "扌"s, "艹"s, "呒"s, "\xD7\xFA"s, "\xD7\xFB"s, "\xD7\xFC"s, "\xD7\xFD"s, "\xD7\xFE"s,
        ""s, "a"s, "\xB3"s, "ab"s, "\xAF\xA1"s, "\xF8\xA1"s, "\xB0\xA0"s, "\xB0\xFF"s, "\x81\x40"s, "\xA1\xA1"s,
        "\xB3\x00"s, "a长"s}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(rt::PinyinReadingCount(text), 0);
    EXPECT_EQ(rt::PinyinOfReading(text, 1), "");
  }
}

TEST(PinyinTable, OnlyTheFirstTwoBytesCount) {
  EXPECT_EQ(ReadingsOf("长a"), (std::vector<std::string>{"chang", "zhang"}));
  EXPECT_EQ(ReadingsOf("绿和行"), std::vector<std::string>{"lu"});
  EXPECT_EQ(ReadingsOf("\xB3\xA4\x00"s), (std::vector<std::string>{"chang", "zhang"}));
}

TEST(PinyinOfReading, CountsFromOneAndClampsLowNumbersToTheFirst) {
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  struct Case { const char* character; std::int32_t n; const char* reading; };
  for (const Case& c : {Case{"长", 0, "chang"}, Case{"长", -1, "chang"}, Case{"长", kLowest, "chang"},
                        Case{"长", 2, "zhang"}, Case{"长", 3, ""}, Case{"长", kHighest, ""}, Case{"和", 3, "huo"},
                        Case{"和", 4, ""}, Case{"亻", 0, ""}, Case{"亻", 2, ""}}) {
    EXPECT_EQ(rt::PinyinOfReading(c.character, c.n), c.reading) << c.n;
  }
}

}  // namespace
