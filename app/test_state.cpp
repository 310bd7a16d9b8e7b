#include "app/test_state.h"

#include "app/units.h"
#include "runtime/commands.h"

namespace app {

using namespace rt;

Text testCharacter;
std::int32_t readingCount = 0;
Text answerText;
std::int32_t wrongTries = 0;
std::int32_t rightCount = 0;
std::int32_t progressTotal = 0;

void NextTestCharacter() {
  // The bounds are wider than the block of characters with readings on purpose: the reading
  // count turns every other pair away, so each character with a reading is equally likely.
  for (;;) {
    const Text lead = CharFromCode(RandomBetween(78, 250));
    const Text trail = CharFromCode(RandomBetween(0, 255));
    testCharacter = Join({lead, trail});
    const std::int32_t count = PinyinReadingCount(testCharacter);
    if (count != 0) {
      readingCount = count;
      break;
    }
  }
  Set(kPrompt, Caption, "请输入正确的拼音：");
  Set(kTestCharacter, Caption, testCharacter);
  Set(kPinyinAnswerBox, Content, "");
}

}  // namespace app
