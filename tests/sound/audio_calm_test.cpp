// Without a device, with a driver SDL does not know, without a soundfont and without a session,
// every sound command returns and the program goes on silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "media_fixtures.h"
#include "runtime/sound/audio.h"
#include "scoped_env.h"

namespace {

using sound_test::ScopedEnv;

constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/default-GM.sf2";

// Every command, with nothing playing, while both play, and with data that is neither.
void UseEveryCommand() {
  const auto song = sound_test::MidiSong({.noteMs = 2000, .endMs = 2000});
  const auto wav = sound_test::SineWav(1000, 2000);
  rt::StopAudio();
  rt::StopAudio();
  rt::PlayAudio(song, true);
  rt::PlayAudio(wav);
  rt::AlertBeep();
  rt::AlertBeep();
  rt::PlayAudio(std::vector<std::uint8_t>{});
  rt::PlayAudio(std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
  rt::PlayAudio(song);
  rt::PlayAudio(wav);
}

TEST(AudioCalmTest, EveryCommandReturnsWhateverTheDeviceAndSoundfont) {
  const std::filesystem::path notASoundfont = std::filesystem::canonical("/proc/self/exe");
  const struct {
    const char* what;
    const char* driver;
    const char* soundfont;  // null: not set
    bool deviceOpen;
    bool songs;
  } cases[] = {
      {"a device that plays nothing", "dummy", nullptr, true, true},
      {"a driver SDL does not know", "no-such-driver", nullptr, false, false},
      {"a soundfont that is missing", "dummy", "/nonexistent/soundfont.sf2", true, false},
      {"a soundfont setting that names another file", "dummy", notASoundfont.c_str(), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
    ScopedEnv soundfont("LEARNBOX_SOUNDFONT", c.soundfont);
    {
      rt::AudioSession session;
      const rt::AudioStatus status = rt::CurrentAudioStatus();
      EXPECT_EQ(status.deviceOpen, c.deviceOpen);
      EXPECT_EQ(!status.soundfont.empty(), c.songs);
      UseEveryCommand();
    }  // closes while song and sound play
    EXPECT_FALSE(rt::CurrentAudioStatus().deviceOpen);
  }
}

TEST(AudioCalmTest, CommandsWithoutASessionDoNothing) {
  UseEveryCommand();
  EXPECT_FALSE(rt::CurrentAudioStatus().deviceOpen);
}

TEST(AudioCalmTest, SoundfontIsTheSettingElseDebiansDefault) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  if (!std::filesystem::exists(kDefaultSoundfont)) GTEST_SKIP() << "no General MIDI soundfont installed";
  {
    ScopedEnv unset("LEARNBOX_SOUNDFONT", nullptr);
    rt::AudioSession session;
    EXPECT_EQ(rt::CurrentAudioStatus().soundfont, kDefaultSoundfont);
  }
  {
    const std::string chosen = std::filesystem::canonical(kDefaultSoundfont).string();
    ScopedEnv set("LEARNBOX_SOUNDFONT", chosen.c_str());
    rt::AudioSession session;
    EXPECT_EQ(rt::CurrentAudioStatus().soundfont, chosen);
  }
}

TEST(AudioCalmTest, ASecondSessionLeavesTheFirstOpen) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  rt::AudioSession first;
  { rt::AudioSession second; }
  EXPECT_TRUE(rt::CurrentAudioStatus().deviceOpen);
  rt::PlayAudio(sound_test::SineWav(1000, 100));
}

}  // namespace
