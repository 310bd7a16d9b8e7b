// The pinyin test: the test character, the answer check, the three tries, progress and accuracy.
#include <array>
#include <cmath>

#include "tests/program/program_test.h"

namespace program_test {
namespace {

TEST_F(ProgramTest, TestCharactersAreEveryCharacterWithAReadingEquallyOften) {
  FromMainWindow().Then([] {
    // How many characters with a reading each lead byte (row) and each trail byte (column) holds.
    std::array<double, 256> row_size{}, column_size{};
    double level_two_size = 0, all = 0;
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
      for (int trail = 0xA1; trail <= 0xFE; ++trail) {
        const Text character{static_cast<char>(lead), static_cast<char>(trail)};
        if (rt::PinyinReadingCount(character) == 0) continue;
        ++row_size[lead];
        ++column_size[trail];
        ++all;
        if (lead >= 0xD8) ++level_two_size;
      }
    }
    rt::SeedRandom(20261219);
    constexpr int kDraws = 20000;
    std::array<double, 256> rows{}, columns{};
    double level_two = 0;
    int bad = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
      NextTestCharacter();
      if (testCharacter.size() != 2) {
        ++bad;
        continue;
      }
      const auto lead = static_cast<unsigned char>(testCharacter[0]);
      const auto trail = static_cast<unsigned char>(testCharacter[1]);
      const bool good = lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE && readingCount >= 1 &&
                        readingCount <= 3 && readingCount == rt::PinyinReadingCount(testCharacter);
      if (!good) ++bad;
      ++rows[lead];
      ++columns[trail];
      if (lead >= 0xD8) ++level_two;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(TextOf(kTestCharacter), testCharacter);
    EXPECT_EQ(TextOf(kPrompt), "请输入正确的拼音：");
    EXPECT_EQ(GetText(kPinyinAnswerBox, Content), "");

    auto chi_square = [&](const std::array<double, 256>& seen, const std::array<double, 256>& size) {
      double sum = 0;
      for (int code = 0; code < 256; ++code) {
        if (size[code] == 0) {
          EXPECT_EQ(seen[code], 0) << "byte " << code << " holds no character with a reading";
          continue;
        }
        const double expected = kDraws * size[code] / all;
        sum += (seen[code] - expected) * (seen[code] - expected) / expected;
      }
      return sum;
    };
    // 72 rows and 94 columns; the bounds lie at a chance of 1 in 1000 for an even draw.
    EXPECT_LT(chi_square(rows, row_size), 113.6);
    EXPECT_LT(chi_square(columns, column_size), 141.0);
    // Level 2 is not weighted down: 2970 of 6725 characters.
    EXPECT_NEAR(level_two / kDraws, level_two_size / all, 0.015);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

struct AnswerCase {
  const char* character;  // GBK
  const char8_t* answer;  // as typed
  bool right;
};

TEST_F(ProgramTest, AnswersMatchAnyReadingIgnoringBlanksAndCase) {
  const std::vector<AnswerCase> cases{
      {"长", u8"chang", true},      {"长", u8"zhang", true},     {"长", u8"Zhang", true},
      {"长", u8"ZHANG", true},      {"长", u8"zh ang", true},    {"长", u8"zh\u3000ang", true},
      {"长", u8"zhang1", false},    {"长", u8"zhāng", false},    {"长", u8"ｚｈａｎｇ", false},
      {"长", u8"zhang.", false},    {"长", u8"", false},         {"绿", u8"lu", true},
      {"绿", u8"lv", false},        {"绿", u8"lü", false},       {"和", u8"he", true},
      {"和", u8"hu", true},         {"和", u8"huo", true},       {"和", u8"HUO", true},
  };
  FromMainWindow().Then([] { OpenPinyinTest(); });
  for (const AnswerCase& c : cases) {
    driver.Then([c] {
      UseCharacter(c.character);
      wrongTries = 0;
      rightCount = 0;
      // A blank typed on the keyboard is a SPACE and checks at once: blanks inside an answer come pasted.
      const std::string answer = Utf8(c.answer);
      if (answer.find(' ') != std::string::npos) {
        rt::Set(kPinyinAnswerBox, Content, rt::Utf8ToGbk(answer));
        AnswerPinyin("");
      } else {
        rt::Set(kPinyinAnswerBox, Content, "");
        AnswerPinyin(answer.c_str());
      }
    });
    driver.Then([c] {
      const std::string what = std::string("answer '") + Utf8(c.answer) + "'";
      EXPECT_EQ(rightCount, c.right ? 1 : 0) << what;
      EXPECT_EQ(wrongTries, c.right ? 0 : 1) << what;
      EXPECT_EQ(TextOf(kPrompt), c.right ? "请输入正确的拼音：" : "错了！再来一次吧！") << what;
      EXPECT_EQ(GetText(kPinyinAnswerBox, Content), " ") << what << ": the box holds the SPACE's own blank";
    });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, SpaceWithAnyModifierChecksAndOtherKeysOnlyRefreshTheScore) {
  FromMainWindow().Then([] { OpenPinyinTest(); });
  const std::vector<int> modifiers{Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier};
  for (std::size_t i = 0; i < modifiers.size(); ++i) {
    driver.Then([modifier = modifiers[i]] {
      UseCharacter("长");
      rt::Set(kPinyinAnswerBox, Content, "");
      TypeText("zhang");
      PressKey(Qt::Key_Space, modifier, " ");
    });
    driver.Then([i] { EXPECT_EQ(TextOf(kRightCount), rt::ToText(static_cast<std::int64_t>(i + 1))); });
  }
  driver.Then([] {
    rt::Set(kScore, Caption, "stale");
    TypeText("z");
  }).Then([] {
    EXPECT_EQ(TextOf(kScore), "3");
    EXPECT_EQ(progressTotal, 100);
    rt::Set(kScore, Caption, "stale");
    PressKey(Qt::Key_Backspace);
  }).Then([] {
    EXPECT_EQ(TextOf(kScore), "3");
    EXPECT_EQ(progressTotal, 100);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, ThirdWrongTryShowsTheReadingsAndBringsANewCharacter) {
  FromMainWindow()
      .Then([] {
        OpenPinyinTest();
        EXPECT_TRUE(IsOnScreen(kSpaceHint));
        UseCharacter("和");
        AnswerPinyin("ho");
      })
      .Then([] {
        EXPECT_FALSE(IsOnScreen(kSpaceHint)) << "the hint goes at the first SPACE, a wrong one too";
        EXPECT_EQ(TextOf(kPrompt), "错了！再来一次吧！");
        EXPECT_EQ(progressTotal, 1);
        EXPECT_EQ(TextOf(kAccuracy), "0%");
        EXPECT_EQ(GetNumber(kProgressBar, rt::Maximum), 1);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Position), 0);
        AnswerPinyin("");
      })
      .Then([] {
        EXPECT_EQ(wrongTries, 2);
        EXPECT_EQ(TextOf(kTestCharacter), "和");
        AnswerPinyin("he2");
      })
      .Then([] {
        const auto box = OpenMessageBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, "“和”的正确拼音是：\r\nhe\r\nhu\r\nhuo\r\n");
        EXPECT_EQ(box->caption, "   要记住哦……");
        EXPECT_EQ(box->flags, 48);
        EXPECT_EQ(TextOf(kWrongCount), "1") << "counted before the box";
        // The clock goes on while the box is open.
        Advance(1000);
        EXPECT_EQ(TextOf(kSeconds), "1");
        AnswerMessageBox();
      })
      .Then([] {
        EXPECT_FALSE(OpenMessageBox().has_value());
        EXPECT_EQ(wrongTries, 0);
        EXPECT_EQ(progressTotal, 3);
        EXPECT_EQ(rightCount, 0);
        EXPECT_EQ(TextOf(kRightCount), "0");
        EXPECT_EQ(TextOf(kWrongCount), "1");
        EXPECT_EQ(TextOf(kScore), "-1");
        EXPECT_EQ(TextOf(kPrompt), "请输入正确的拼音：");
        EXPECT_EQ(TextOf(kTestCharacter), testCharacter);
        EXPECT_EQ(GetText(kPinyinAnswerBox, Content), " ");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, RightAtTheThirdTryCountsAsRightOnly) {
  FromMainWindow()
      .Then([] {
        OpenPinyinTest();
        UseCharacter("长");
        AnswerPinyin("chan");
      })
      .Then([] { AnswerPinyin("zhan"); })
      .Then([] {
        EXPECT_EQ(progressTotal, 2);
        AnswerPinyin("zhang");
      })
      .Then([] {
        EXPECT_FALSE(OpenMessageBox().has_value());
        EXPECT_EQ(TextOf(kRightCount), "1");
        EXPECT_EQ(TextOf(kWrongCount), "0");
        EXPECT_EQ(wrongTries, 0);
        EXPECT_EQ(progressTotal, 100);
        EXPECT_EQ(TextOf(kAccuracy), "1%");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, ProgressTotalIsSetTo100ByARightAnswerAndRaisedByEachWrongTry) {
  FromMainWindow()
      .Then([] {
        OpenPinyinTest();
        UseCharacter("长");
        AnswerPinyin("chang");
      })
      .Then([] {
        EXPECT_EQ(progressTotal, 100);
        UseCharacter("长");
        AnswerPinyin("x");
      })
      .Then([] { AnswerPinyin("y"); })
      .Then([] {
        EXPECT_EQ(progressTotal, 102);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Maximum), 102);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Position), 1);
        EXPECT_EQ(TextOf(kAccuracy), "0%");
        AnswerPinyin("zhang");
      })
      .Then([] {
        EXPECT_EQ(progressTotal, 100);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Maximum), 100);
        EXPECT_EQ(GetNumber(kProgressBar, rt::Position), 2);
        EXPECT_EQ(TextOf(kAccuracy), "2%");
        EXPECT_EQ(TextOf(kScore), "2");
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(ProgramTest, AccuracyIsTheWholePercentOfRightAnswers) {
  // 29, 57 and 58 of 100 are where dividing before multiplying would show one percent less.
  const std::vector<std::pair<int, const char*>> cases{{28, "29%"}, {56, "57%"}, {57, "58%"}, {0, "1%"}, {98, "99%"}};
  FromMainWindow().Then([] { OpenPinyinTest(); });
  for (const auto& [before, shown] : cases) {
    driver.Then([before = before] {
      UseCharacter("绿");
      rightCount = before;
      AnswerPinyin("lu");
    });
    driver.Then([shown = shown] { EXPECT_EQ(TextOf(kAccuracy), shown); });
  }
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
