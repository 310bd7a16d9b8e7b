#include "runtime/sound/audio_kind.h"

#include <algorithm>
#include <string_view>

namespace rt {
namespace {

bool HasTagAt(std::span<const std::uint8_t> data, std::size_t at, std::string_view tag) {
  return data.size() >= at + tag.size() &&
         std::equal(tag.begin(), tag.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char t, std::uint8_t d) { return static_cast<std::uint8_t>(t) == d; });
}

std::uint32_t BigEndianAt(std::span<const std::uint8_t> data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | data[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

AudioKind DetectAudioKind(std::span<const std::uint8_t> data) {
  if (HasTagAt(data, 0, "RIFF") && HasTagAt(data, 8, "WAVE")) return AudioKind::Sound;
  if (!HasTagAt(data, 0, "MThd") || data.size() < 14) return AudioKind::Neither;

  // MThd holds at least the format, the track count and the division; its tracks follow as
  // chunks, which must all lie within the bytes (a cut-off file is no song).
  const std::uint32_t headerLength = BigEndianAt(data, 4, 4);
  const std::uint32_t format = BigEndianAt(data, 8, 2);
  const std::uint32_t tracks = BigEndianAt(data, 10, 2);
  if (headerLength < 6 || (format != 0 && format != 1) || tracks == 0) return AudioKind::Neither;

  std::uint32_t tracksFound = 0;
  std::size_t at = 8 + std::size_t{headerLength};
  while (tracksFound < tracks) {
    if (at > data.size() || data.size() - at < 8) return AudioKind::Neither;
    const std::size_t length = BigEndianAt(data, at + 4, 4);
    if (data.size() - at - 8 < length) return AudioKind::Neither;
    if (HasTagAt(data, at, "MTrk")) ++tracksFound;
    at += 8 + length;
  }
  return AudioKind::Song;
}

}  // namespace rt
