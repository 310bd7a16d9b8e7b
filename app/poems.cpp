// The poem reader: each poem title of the menu fills the poem page with its poem, notes and
// appreciation, byte for byte as built in.
#include "app/handlers.h"
#include "app/units.h"
#include "content/poem_table.h"
#include "runtime/text.h"

namespace app {

using namespace rt;

namespace {

// Poem titles 20 to 31 are entries 1 to 12, titles 33 to 44 entries 13 to 24.
int PoemEntryOf(int item) { return item <= 31 ? item - 19 : item - 20; }

}  // namespace

Text PoemTitle(int entry) {
  // The title is what stands between "《" and "》" at the start of the poem.
  const std::string_view poem = content::kPoemTable[entry - 1].poem;
  const std::string_view open = "《";
  const std::string_view close = "》";
  if (!poem.starts_with(open)) return {};
  std::size_t at = open.size();
  const std::size_t start = at;
  while (at < poem.size() && poem.substr(at, close.size()) != close) at += GbkCharLength(poem, at);
  return Text(poem.substr(start, at - start));
}

void ShowPoem(int item) {
  const content::PoemEntry& entry = content::kPoemTable[PoemEntryOf(item) - 1];
  Set(kPoemLabel, Caption, entry.poem);
  Set(kNotesBox, Content, entry.notes);
  Set(kAppreciationBox, Content, entry.appreciation);
}

}  // namespace app
