// The poem table checked on its stored bytes: each entry against its row of facts, then the
// counts that span the whole table. Compiled with a GBK execution character set, so a quoted
// Chinese literal here is GBK bytes.
#include "content/poem_table.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using content::kPoemTable;
using content::PoemEntry;

constexpr std::string_view kIndentMark = "\xA2\xFE";
constexpr std::string_view kUserCode = "\xF9\xCF";
constexpr std::string_view kXi = "\xCF\x6B";  // 蟢, a GBK character outside GB2312
constexpr std::size_t kLongestStretch = 74;    // bytes an appreciation may run without a blank pair

enum class Opening { FourBlanks, MarkAndTwoBlanks, TwoMarks };

struct EntryFacts {
  int entry;
  int glosses;
  Opening opening;
  bool secondParagraph = false;
  std::string_view ending = "。";
  std::string_view authorPrefix = "";    // what stands before "作者："
  bool lastLineBlanks = false;           // a blank on either side of the last verse line
  std::size_t notesLeadingBlanks = 0;
  std::string_view glossSeparator = "  ";
  int notesIndentMarks = 0;              // after two blanks in the middle of the one gloss
  bool userCode = false;                 // F9 CF opens the first headword; 蟢 stands in poem and prose
};

constexpr auto B = Opening::FourBlanks;
constexpr auto M1 = Opening::MarkAndTwoBlanks;
constexpr auto M2 = Opening::TwoMarks;

const EntryFacts kFacts[] = {
    {.entry = 1, .glosses = 2, .opening = M1},
    {.entry = 2, .glosses = 2, .opening = B, .authorPrefix = " ", .notesLeadingBlanks = 2},
    {.entry = 3, .glosses = 2, .opening = M1},
    {.entry = 4, .glosses = 2, .opening = B, .ending = "！", .glossSeparator = " "},
    {.entry = 5, .glosses = 3, .opening = B},
    {.entry = 6, .glosses = 1, .opening = B},
    {.entry = 7, .glosses = 3, .opening = B},
    {.entry = 8, .glosses = 3, .opening = M2},
    {.entry = 9, .glosses = 1, .opening = M2},
    {.entry = 10, .glosses = 1, .opening = M2, .lastLineBlanks = true},
    {.entry = 11, .glosses = 2, .opening = M2},
    {.entry = 12, .glosses = 4, .opening = M2},
    {.entry = 13, .glosses = 1, .opening = M2},
    {.entry = 14, .glosses = 2, .opening = M2},
    {.entry = 15, .glosses = 3, .opening = M2},
    {.entry = 16, .glosses = 1, .opening = M2, .notesIndentMarks = 2},
    {.entry = 17, .glosses = 3, .opening = M2},
    {.entry = 18, .glosses = 1, .opening = M2},
    {.entry = 19, .glosses = 1, .opening = M2, .secondParagraph = true},
    {.entry = 20, .glosses = 3, .opening = M2, .userCode = true},
    {.entry = 21, .glosses = 2, .opening = M2, .secondParagraph = true},
    {.entry = 22, .glosses = 2, .opening = M2, .ending = "！"},
    {.entry = 23, .glosses = 2, .opening = M2},
    {.entry = 24, .glosses = 2, .opening = M2, .secondParagraph = true},
};

// GBK bytes split into characters: a byte below 0x80 alone, otherwise a lead byte and its trail.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 2;
    EXPECT_LE(at + length, text.size()) << "a lead byte ends the text";
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

// True for a double-byte character that GBK defines (iconv's GBK refuses A2 FE and F9 CF).
bool IsGbkCharacter(std::string_view character) {
  if (character.size() != 2) return false;
  iconv_t converter = iconv_open("UTF-8", "GBK");
  char* in = const_cast<char*>(character.data());
  std::size_t inLeft = character.size();
  char buffer[8];
  char* out = buffer;
  std::size_t outLeft = sizeof buffer;
  const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  return converted && inLeft == 0;
}

// Every character of the text is a character GBK defines or one of `allowed`.
void ExpectGbkApartFrom(std::string_view text, std::set<std::string_view> allowed) {
  for (std::string_view character : Characters(text)) {
    if (allowed.contains(character)) continue;
    EXPECT_TRUE(IsGbkCharacter(character)) << "unexpected character " << testing::PrintToString(character);
  }
}

// Finds `wanted` at a character boundary only, so that a trail byte and the next lead byte are
// never taken for a character.
std::size_t Find(std::string_view text, std::string_view wanted, std::size_t from = 0) {
  std::size_t at = 0;
  for (std::string_view character : Characters(text)) {
    if (at >= from && text.substr(at).starts_with(wanted)) return at;
    at += character.size();
  }
  return std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t next = Find(text, separator, at);
    pieces.push_back(text.substr(at, next - at));
    if (next == std::string_view::npos) return pieces;
    at = next + separator.size();
  }
}

std::size_t CountCharacter(std::string_view text, std::string_view wanted) {
  const auto characters = Characters(text);
  return std::count(characters.begin(), characters.end(), wanted);
}

std::size_t LeadingBlanks(std::string_view text) {
  return std::min(text.find_first_not_of(' '), text.size());
}

std::size_t TrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

// Brace pairs, or -1 when a brace is unmatched, nested or encloses nothing.
int BracePairs(std::string_view text) {
  int pairs = 0;
  bool open = false;
  std::size_t inside = 0;
  for (std::string_view character : Characters(text)) {
    if (character == "{") {
      if (open) return -1;
      open = true;
      inside = 0;
    } else if (character == "}") {
      if (!open || inside == 0) return -1;
      open = false;
      ++pairs;
    } else {
      ++inside;
    }
  }
  return open ? -1 : pairs;
}

bool IsDoubleByteRun(std::string_view text, std::size_t characters) {
  const auto split = Characters(text);
  return split.size() == characters &&
         std::all_of(split.begin(), split.end(), [](std::string_view c) { return IsGbkCharacter(c); });
}

void PrintTo(const EntryFacts& facts, std::ostream* out) { *out << "entry " << facts.entry; }

class PoemEntryTest : public testing::TestWithParam<EntryFacts> {
 protected:
  const PoemEntry& entry() const { return kPoemTable.at(GetParam().entry - 1); }
};

TEST_P(PoemEntryTest, PoemTextIsTitlePoetAndFourVerseLines) {
  const EntryFacts& facts = GetParam();
  const std::string_view poem = entry().poem;
  EXPECT_GE(poem.size(), 76u);
  EXPECT_LE(poem.size(), 86u);
  const auto lines = Split(poem, "\r\n");
  ASSERT_EQ(lines.size(), 6u);

  const std::string_view title = content::PoemTitle(entry());
  EXPECT_EQ(lines[0], std::string("《").append(title).append("》"));
  const std::size_t titleLength = Characters(title).size();
  EXPECT_TRUE(titleLength >= 2 && titleLength <= 6 && IsDoubleByteRun(title, titleLength)) << title.size();

  const std::string authorHead = std::string(facts.authorPrefix).append("作者：");
  ASSERT_TRUE(lines[1].starts_with(authorHead));
  const std::string_view poet = lines[1].substr(authorHead.size());
  EXPECT_TRUE(IsDoubleByteRun(poet, 2) || IsDoubleByteRun(poet, 3)) << "poet of " << poet.size() << " bytes";

  for (std::size_t verse = 1; verse <= 4; ++verse) {
    std::string_view line = lines[1 + verse];
    if (verse == 4 && facts.lastLineBlanks) {
      ASSERT_TRUE(line.size() > 2 && line.front() == ' ' && line.back() == ' ');
      line = line.substr(1, line.size() - 2);
    }
    EXPECT_TRUE(line.ends_with(verse % 2 == 1 ? "，" : "。")) << "verse line " << verse;
    EXPECT_TRUE(IsDoubleByteRun(line, 6)) << "verse line " << verse;
  }
  const std::size_t blanks = facts.authorPrefix.size() + (facts.lastLineBlanks ? 2 : 0);
  EXPECT_EQ(CountCharacter(poem, " "), blanks);
  ExpectGbkApartFrom(poem, {" ", "\r", "\n"});
}

TEST_P(PoemEntryTest, NotesAreNumberedGlossesOnOneLine) {
  const EntryFacts& facts = GetParam();
  const std::string_view notes = entry().notes;
  EXPECT_GE(notes.size(), 12u);
  EXPECT_LE(notes.size(), 172u);
  EXPECT_EQ(LeadingBlanks(notes), facts.notesLeadingBlanks);
  const std::size_t trailing = TrailingBlanks(notes);
  EXPECT_TRUE(trailing == 0 || (trailing >= 2 && trailing <= 4)) << trailing << " trailing blanks";

  const std::string_view body =
      notes.substr(facts.notesLeadingBlanks, notes.size() - facts.notesLeadingBlanks - trailing);
  const std::string_view numerals[] = {"１、", "２、", "３、", "４、"};
  std::vector<std::string_view> glosses;
  std::size_t start = 0;
  for (int gloss = 1; gloss < facts.glosses; ++gloss) {
    const std::string next = std::string(facts.glossSeparator).append(numerals[gloss]);
    const std::size_t at = Find(body, next, start);
    ASSERT_NE(at, std::string_view::npos) << "no gloss " << gloss + 1;
    glosses.push_back(body.substr(start, at - start));
    start = at + facts.glossSeparator.size();
  }
  glosses.push_back(body.substr(start));

  for (std::size_t index = 0; index < glosses.size(); ++index) {
    std::string_view gloss = glosses[index];
    ASSERT_TRUE(gloss.starts_with(numerals[index])) << "gloss " << index + 1;
    EXPECT_TRUE(gloss.ends_with("。")) << "gloss " << index + 1;
    gloss.remove_prefix(numerals[index].size());
    const std::size_t colon = Find(gloss, "：");
    ASSERT_NE(colon, std::string_view::npos) << "gloss " << index + 1;
    EXPECT_GE(colon, 2u) << "gloss " << index + 1 << " has no headword";
    for (std::string_view numeral : numerals) {
      EXPECT_EQ(Find(gloss, numeral), std::string_view::npos) << "a second number inside gloss " << index + 1;
    }
    if (facts.userCode && index == 0) {
      EXPECT_TRUE(gloss.starts_with(kUserCode));
    }
  }

  // Apart from the separators, the leading and trailing blanks, blanks stand only before the
  // indent marks inside the one gloss of the entry that has them.
  const std::string indentPair = std::string("  ").append(kIndentMark).append(kIndentMark);
  const std::size_t innerBlanks = facts.notesIndentMarks ? 2 : 0;
  EXPECT_EQ(CountCharacter(body, " "), (glosses.size() - 1) * facts.glossSeparator.size() + innerBlanks);
  EXPECT_EQ(CountCharacter(notes, kIndentMark), static_cast<std::size_t>(facts.notesIndentMarks));
  if (facts.notesIndentMarks) {
    const std::size_t at = Find(glosses[0], indentPair);
    EXPECT_TRUE(at != std::string_view::npos && at > 0 && at + indentPair.size() < glosses[0].size());
  }
  EXPECT_EQ(CountCharacter(notes, kUserCode), facts.userCode ? 1u : 0u);
  ExpectGbkApartFrom(notes, {" ", kIndentMark, kUserCode});
}

TEST_P(PoemEntryTest, AppreciationIsIndentedProseWithBlankPairs) {
  const EntryFacts& facts = GetParam();
  const std::string_view text = entry().appreciation;
  EXPECT_GE(text.size(), 120u);
  EXPECT_LE(text.size(), 400u);

  const std::string mark(kIndentMark);
  const std::string opening = facts.opening == B ? "    " : facts.opening == M1 ? mark + "  " : mark + mark;
  ASSERT_TRUE(text.starts_with(opening));
  const std::string_view afterOpening = text.substr(opening.size());
  EXPECT_FALSE(afterOpening.starts_with(" ") || afterOpening.starts_with(kIndentMark));

  const std::size_t trailing = TrailingBlanks(text);
  EXPECT_LE(trailing, 4u);
  const std::string_view prose = afterOpening.substr(0, afterOpening.size() - trailing);
  EXPECT_TRUE(prose.ends_with(facts.ending));
  EXPECT_FALSE(prose.ends_with(facts.ending == "。" ? "！" : "。"));

  // Inside the prose blanks come in pairs, and a pair recurs at least every 74 bytes.
  for (std::string_view piece : Split(prose, "  ")) {
    EXPECT_EQ(piece.find(' '), std::string_view::npos) << "a lone blank or three in a row";
  }
  for (std::string_view stretch : Split(text, "  ")) {
    EXPECT_LE(stretch.size(), kLongestStretch) << testing::PrintToString(stretch);
  }

  const std::string paragraph = "  " + mark + mark;
  EXPECT_EQ(Split(prose, paragraph).size() - 1, facts.secondParagraph ? 1u : 0u);
  const std::size_t openingMarks = facts.opening == B ? 0 : facts.opening == M1 ? 1 : 2;
  EXPECT_EQ(CountCharacter(text, kIndentMark), openingMarks + (facts.secondParagraph ? 2 : 0));

  EXPECT_GE(BracePairs(text), 0) << "unbalanced braces";
  EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
  ExpectGbkApartFrom(text, {" ", "{", "}", kIndentMark});
}

TEST_P(PoemEntryTest, UserCodeOfTheNotesStandsForXiOfPoemAndProse) {
  const EntryFacts& facts = GetParam();
  EXPECT_EQ(CountCharacter(entry().poem, kXi) > 0, facts.userCode);
  EXPECT_EQ(CountCharacter(entry().appreciation, kXi) > 0, facts.userCode);
  EXPECT_EQ(CountCharacter(entry().appreciation, kUserCode), 0u);
}

INSTANTIATE_TEST_SUITE_P(Entries, PoemEntryTest, testing::ValuesIn(kFacts),
                         [](const testing::TestParamInfo<EntryFacts>& info) {
                           return "Entry" + std::to_string(info.param.entry);
                         });

TEST(PoemTable, CountsAcrossTheWholeTable) {
  std::size_t appreciationMarks = 0, notesWithTrailingBlanks = 0, entriesWithBraces = 0;
  int bracePairs = 0;
  std::set<std::string_view> titles;
  for (const PoemEntry& entry : kPoemTable) {
    appreciationMarks += CountCharacter(entry.appreciation, kIndentMark);
    notesWithTrailingBlanks += TrailingBlanks(entry.notes) > 0;
    const int pairs = BracePairs(entry.appreciation);
    bracePairs += pairs;
    entriesWithBraces += pairs > 0;
    titles.insert(content::PoemTitle(entry));
  }
  EXPECT_EQ(appreciationMarks, 42u);
  EXPECT_EQ(notesWithTrailingBlanks, 13u);
  EXPECT_EQ(bracePairs, 21);
  EXPECT_EQ(entriesWithBraces, 11u);
  EXPECT_EQ(titles.size(), kPoemTable.size()) << "two menu items would read alike";
}

}  // namespace
