#include "media_fixtures.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace sound_test {
namespace {

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count-- > 0) out.push_back(static_cast<std::uint8_t>(groups[count] | (count > 0 ? 0x80 : 0)));
}

void PutTrack(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& events) {
  PutTag(out, "MTrk");
  PutBig(out, static_cast<std::uint32_t>(events.size()), 4);
  out.insert(out.end(), events.begin(), events.end());
}

}  // namespace

std::vector<std::uint8_t> SineWav(double frequency, int milliseconds, int amplitude, int sampleRate) {
  const int frames = sampleRate * milliseconds / 1000;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 4;
  std::vector<std::uint8_t> wav;
  PutTag(wav, "RIFF");
  PutLittle(wav, 36 + dataBytes, 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLittle(wav, 16, 4);
  PutLittle(wav, 1, 2);  // PCM
  PutLittle(wav, 2, 2);  // stereo
  PutLittle(wav, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittle(wav, static_cast<std::uint32_t>(sampleRate) * 4, 4);
  PutLittle(wav, 4, 2);
  PutLittle(wav, 16, 2);
  PutTag(wav, "data");
  PutLittle(wav, dataBytes, 4);
  for (int i = 0; i < frames; ++i) {
    const auto sample = static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * i / sampleRate)));
    PutLittle(wav, static_cast<std::uint16_t>(sample), 2);
    PutLittle(wav, static_cast<std::uint16_t>(sample), 2);
  }
  return wav;
}

std::vector<std::uint8_t> MidiSong(const OneNoteSong& song) {
  constexpr int kMsPerTick = 10;
  std::vector<std::uint8_t> midi;
  PutTag(midi, "MThd");
  PutBig(midi, 6, 4);
  PutBig(midi, 1, 2);    // format 1
  PutBig(midi, 2, 2);    // tracks
  PutBig(midi, 100, 2);  // ticks a quarter

  std::vector<std::uint8_t> tempo{0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x2F, 0x00};
  PutTrack(midi, tempo);

  const auto key = static_cast<std::uint8_t>(song.key);
  std::vector<std::uint8_t> notes{0x00, 0xC0, static_cast<std::uint8_t>(song.program), 0x00, 0x90, key, 100};
  PutVariableLength(notes, static_cast<std::uint32_t>(song.noteMs / kMsPerTick));
  notes.insert(notes.end(), {0x80, key, 0});
  PutVariableLength(notes, static_cast<std::uint32_t>((song.endMs - song.noteMs) / kMsPerTick));
  notes.insert(notes.end(), {0xFF, 0x2F, 0x00});
  PutTrack(midi, notes);
  return midi;
}

}  // namespace sound_test
