#pragma once
// The pinyin test's state: the six program-wide variables, and the draw of a new test character.
#include <cstdint>

#include "runtime/text.h"

namespace app {

extern rt::Text testCharacter;    // two GBK bytes of a GB2312 character once drawn
extern std::int32_t readingCount; // readings of testCharacter, 1 to 3 once drawn
extern rt::Text answerText;       // the last answer without blanks, in the case typed
extern std::int32_t wrongTries;   // wrong tries on the current character: 0, 1 or 2
extern std::int32_t rightCount;   // right answers since start or since the reward panel's stop
extern std::int32_t progressTotal; // the accuracy's denominator and the progress bar's maximum

// Draws random byte pairs until one is a character with a reading, and shows it.
void NextTestCharacter();

}  // namespace app
