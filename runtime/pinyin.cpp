#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/commands.h"

namespace rt {
namespace {

#include "runtime/pinyin_table.inc"

constexpr int kTrailsPerLead = kLastTrail - kFirstTrail + 1;
static_assert(std::size(kReadings) == (kLastLead - kFirstLead + 1) * kTrailsPerLead);

constexpr std::uint16_t kNoReadings[kMaxReadings] = {};

// The readings of the character the text starts with; all 0 for anything but a GB2312 Chinese
// character. An index into the table, so that the answer check may ask as often as it likes.
const std::uint16_t (&ReadingsOf(std::string_view text))[kMaxReadings] {
  if (text.size() < 2) return kNoReadings;
  const int lead = static_cast<unsigned char>(text[0]);
  const int trail = static_cast<unsigned char>(text[1]);
  if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail || trail > kLastTrail) return kNoReadings;
  return kReadings[(lead - kFirstLead) * kTrailsPerLead + (trail - kFirstTrail)];
}

}  // namespace

std::int32_t PinyinReadingCount(std::string_view text) {
  std::int32_t count = 0;
  for (const std::uint16_t syllable : ReadingsOf(text)) count += syllable != 0;
  return count;
}

Text PinyinOfReading(std::string_view text, std::int32_t n) {
  if (n > kMaxReadings) return {};
  const std::int32_t position = n < 1 ? 0 : n - 1;
  return Text(kSyllables[ReadingsOf(text)[position]]);
}

}  // namespace rt
