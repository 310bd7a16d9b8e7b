#pragma once
// The 24 built-in poems, each with its notes and appreciation, as GBK bytes that the program
// shows exactly as stored (blanks, indent marks A2 FE and the user-defined code F9 CF included).
#include <array>
#include <string_view>

namespace content {

struct PoemEntry {
  std::string_view poem;          // six lines joined by CR LF: 《title》, 作者：poet, four verse lines
  std::string_view notes;         // the numbered glosses, on one line
  std::string_view appreciation;  // the prose, on one line
};

// Entry k (1 to 24) is kPoemTable[k - 1]: entries 1-12 are the first selection, 13-24 the second.
extern const std::array<PoemEntry, 24> kPoemTable;

// The entry's title as the menu shows it: the first line of the poem without "《" and "》".
inline std::string_view PoemTitle(const PoemEntry& entry) {
  const std::string_view firstLine = entry.poem.substr(0, entry.poem.find("\r\n"));
  constexpr std::size_t kBracketBytes = 2;  // each bracket is one double-byte character
  return firstLine.substr(kBracketBytes, firstLine.size() - 2 * kBracketBytes);
}

}  // namespace content
