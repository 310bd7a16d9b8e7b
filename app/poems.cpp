// The poem reader: each poem title of the menu fills the poem page with its poem, notes and
// appreciation, byte for byte as built in.
#include "app/handlers.h"
#include "app/units.h"
#include "content/poem_table.h"

namespace app {

using namespace rt;

namespace {

// Poem titles 20 to 31 are entries 1 to 12, titles 33 to 44 entries 13 to 24.
int PoemEntryOf(int item) { return item <= 31 ? item - 19 : item - 20; }

}  // namespace

void ShowPoem(int item) {
  const content::PoemEntry& entry = content::kPoemTable[PoemEntryOf(item) - 1];
  Set(kPoemLabel, Caption, entry.poem);
  Set(kNotesBox, Content, entry.notes);
  Set(kAppreciationBox, Content, entry.appreciation);
}

}  // namespace app
