#include "runtime/sound/audio_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media_fixtures.h"

namespace {

using namespace std::string_literals;
using rt::AudioKind;
using Bytes = std::vector<std::uint8_t>;

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(AudioKindTest, TellsSoundsAndSongsFromEverythingElse) {
  const Bytes wav = sound_test::SineWav(440, 10);
  const Bytes song = sound_test::MidiSong({});
  const struct {
    const char* what;
    Bytes data;
    AudioKind kind;
  } cases[] = {
      {"a WAV", wav, AudioKind::Sound},
      {"a WAV's signature alone, left to the decoder", FromText("RIFF\x04\0\0\0WAVE"s), AudioKind::Sound},
      {"a RIFF of another form", WithByte(wav, 11, 'X'), AudioKind::Neither},
      {"RIFF cut before the form", FromText("RIFF\x04\0\0\0WAV"s), AudioKind::Neither},
      {"a format 1 song", song, AudioKind::Song},
      {"a format 0 song", WithByte(WithByte(song, 9, 0), 11, 1), AudioKind::Song},
      {"a format 2 song", WithByte(song, 9, 2), AudioKind::Neither},
      {"a song without tracks", WithByte(song, 11, 0), AudioKind::Neither},
      {"a song missing its last track", WithByte(song, 11, 3), AudioKind::Neither},
      {"a song cut inside a track", Cut(song, song.size() - 1), AudioKind::Neither},
      {"a MIDI header alone", Cut(song, 14), AudioKind::Neither},
      {"a MIDI header that claims too few bytes", WithByte(song, 7, 5), AudioKind::Neither},
      {"nothing", Bytes{}, AudioKind::Neither},
      {"other media", FromText("OggS\0\x02\0\0\0\0\0\0\0\0"s), AudioKind::Neither},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::DetectAudioKind(c.data), c.kind) << c.what;
}

}  // namespace
