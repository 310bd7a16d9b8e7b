// The real sound layer on SDL's disk driver: what would have been heard is read back from the
// file and measured by position, never by the wall clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "recording.h"
#include "runtime/sound/audio.h"
#include "scoped_env.h"

namespace {

using sound_test::DiskRecording;
using sound_test::Level;
using sound_test::MidiSong;
using sound_test::OneNoteSong;
using sound_test::ScopedEnv;
using sound_test::SineWav;
using sound_test::Take;
using Samples = std::vector<std::int16_t>;

// Levels in RMS over 10 ms: the test tones and songs lie far above kLoud; a note that has died
// away for 150 ms lies below kQuiet.
constexpr double kLoud = 300;
constexpr double kQuiet = 60;
constexpr double kToneAmplitude = 8000;  // SineWav's default

constexpr double kC3 = 130.81;   // key 48
constexpr double kCs5 = 554.37;  // key 73, no overtone of C3

const OneNoteSong kLongOrgan{.key = 48, .noteMs = 3000, .endMs = 3000};

class SoundOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.emplace();
    status_ = rt::CurrentAudioStatus();
    ASSERT_TRUE(status_.deviceOpen);
    recording_.Watch(status_.sampleRate);
  }

  std::int64_t Ms(int milliseconds) const { return recording_.FramesFor(milliseconds); }

  // Measures over `lengthMs` from `fromMs` after the call returned.
  double Tone(const Take& take, double frequency, int fromMs, int lengthMs) const {
    return Level{take.samples, Ms(10)}.Tone(frequency, status_.sampleRate, take.called + Ms(fromMs), Ms(lengthMs));
  }
  double Rms(const Take& take, int fromMs, int lengthMs) const {
    return Level{take.samples, Ms(10)}.Rms(take.called + Ms(fromMs), Ms(lengthMs));
  }
  int Peak(const Take& take, int fromMs, int lengthMs) const {
    return Level{take.samples, Ms(10)}.Peak(take.called + Ms(fromMs), Ms(lengthMs));
  }

  DiskRecording recording_;
  std::optional<rt::AudioSession> session_;
  rt::AudioStatus status_;
};

TEST_F(SoundOnDisk, SoundIsHeardForItsLengthThenSilence) {
  const Take heard = recording_.Around([] { rt::PlayAudio(SineWav(1000, 300)); }, 700);
  const Level level{heard.samples, Ms(10)};

  const std::int64_t onset = level.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  EXPECT_LE(onset, heard.called + Ms(100));
  const std::int64_t end = level.FirstQuiet(kQuiet, onset);
  ASSERT_GE(end, 0);
  EXPECT_NEAR(end - onset, Ms(300), Ms(20));
  EXPECT_LE(level.Peak(end + Ms(10), Ms(200)), 16);
}

class SongOnDisk : public SoundOnDisk, public ::testing::WithParamInterface<bool> {};

TEST_P(SongOnDisk, PlaysOnceOrStartsAgainAsSoonAsItsEndHasPlayed) {
  const bool loop = GetParam();
  const Take heard = recording_.Around([&] { rt::PlayAudio(MidiSong({.noteMs = 200, .endMs = 800}), loop); }, 1400);
  const Level level{heard.samples, Ms(10)};

  const std::int64_t onset = level.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  EXPECT_LE(onset, heard.called + Ms(100));
  EXPECT_GT(level.Rms(onset, Ms(150)), kLoud);
  EXPECT_LT(level.Rms(onset + Ms(500), Ms(280)), kQuiet);

  const std::int64_t again = level.FirstLoud(kLoud, onset + Ms(400));
  if (loop) {
    ASSERT_GE(again, 0);
    EXPECT_NEAR(again - onset, Ms(800), Ms(20));
    EXPECT_GT(level.Rms(again, Ms(150)), kLoud);
  } else {
    EXPECT_EQ(again, -1);
    EXPECT_LE(level.Peak(onset + Ms(800), Ms(500)), 16);
  }
}

INSTANTIATE_TEST_SUITE_P(Loop, SongOnDisk, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Looped") : std::string("Once"); });

TEST_F(SoundOnDisk, NewSongReplacesTheSongAndStartsFromItsBeginning) {
  const auto shortNote = MidiSong({.key = 73, .noteMs = 400, .endMs = 3000});
  rt::PlayAudio(MidiSong(kLongOrgan), true);
  recording_.Pass(200);

  const Take replaced = recording_.Around([&] { rt::PlayAudio(shortNote, true); }, 900);
  EXPECT_GT(Tone(replaced, kCs5, 110, 150), 10 * Tone(replaced, kC3, 110, 150));
  EXPECT_LT(Rms(replaced, 650, 250), kQuiet) << "the first song goes on";

  // The same song again, in its silent stretch: it starts over from its note.
  const Take restarted = recording_.Around([&] { rt::PlayAudio(shortNote, true); }, 300);
  const std::int64_t onset = Level{restarted.samples, Ms(10)}.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  EXPECT_LE(onset, restarted.called + Ms(100));
}

// The synthesiser's reset alone lets the old notes ring out, unheard while nothing renders and
// heard again under the next song.
TEST_F(SoundOnDisk, AStoppedOrReplacedSongLeavesNothingBehindUnderTheNext) {
  const auto next = MidiSong({.key = 73, .noteMs = 400, .endMs = 3000});
  rt::PlayAudio(MidiSong(kLongOrgan), true);
  recording_.Pass(500);
  rt::StopAudio();
  recording_.Pass(100);
  const Take afterStop = recording_.Around([&] { rt::PlayAudio(next, true); }, 400);
  EXPECT_LT(Tone(afterStop, kC3, 0, 300), Tone(afterStop, kCs5, 0, 300) / 50) << "the stopped song comes back";

  rt::PlayAudio(MidiSong(kLongOrgan), true);
  recording_.Pass(500);
  const Take replaced = recording_.Around([&] { rt::PlayAudio(next, true); }, 400);
  EXPECT_LT(Tone(replaced, kC3, 30, 270), Tone(replaced, kCs5, 30, 270) / 50) << "the old song fades under the new";
}

TEST_F(SoundOnDisk, StopAudioSilencesSongAndSoundWithin100Milliseconds) {
  rt::PlayAudio(MidiSong(kLongOrgan), true);
  rt::PlayAudio(SineWav(1000, 2000));
  recording_.Pass(200);

  const std::int64_t before = recording_.FramesWritten();
  rt::StopAudio();
  const std::int64_t called = recording_.FramesWritten();
  const Samples heard = recording_.Await(before - Ms(100), called - before + Ms(600));
  const Level level{heard, Ms(10)};
  EXPECT_GT(level.Rms(0, Ms(100)), kLoud);
  EXPECT_EQ(level.Peak(called - before + Ms(200), Ms(400)), 0);
}

TEST_F(SoundOnDisk, SongAndSoundAreHeardTogether) {
  rt::PlayAudio(MidiSong(kLongOrgan), true);
  recording_.Pass(200);

  // A sound over the song: both are heard, and the song plays on after the sound.
  const Take overSong = recording_.Around([] { rt::PlayAudio(SineWav(1500, 400)); }, 800);
  const double songAlone = Tone(overSong, kC3, 600, 200);
  EXPECT_GT(songAlone, 100);
  EXPECT_NEAR(Tone(overSong, 1500, 110, 180), kToneAmplitude, 0.1 * kToneAmplitude);
  EXPECT_NEAR(Tone(overSong, kC3, 110, 180), songAlone, 0.2 * songAlone);
  EXPECT_LT(Tone(overSong, 1500, 600, 200), 50);

  // A song started during a sound: the sound plays on to its end.
  rt::PlayAudio(SineWav(1500, 800));
  recording_.Pass(200);
  const Take underSound = recording_.Around([&] { rt::PlayAudio(MidiSong({.key = 73, .noteMs = 1000, .endMs = 1000}), true); }, 400);
  EXPECT_NEAR(Tone(underSound, 1500, 110, 200), kToneAmplitude, 0.1 * kToneAmplitude);
  EXPECT_GT(Tone(underSound, kCs5, 110, 200), 100);
}

TEST_F(SoundOnDisk, AlertBeepSoundsBesideTheSoundWithoutCuttingIt) {
  const Take heard = recording_.Around(
      [] {
        rt::PlayAudio(SineWav(1500, 400));
        rt::AlertBeep();
      },
      700);
  const Level level{heard.samples, Ms(10)};
  const std::int64_t onset = level.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  const auto toneAt = [&](double frequency, int fromMs, int lengthMs) {
    return level.Tone(frequency, status_.sampleRate, onset + Ms(fromMs), Ms(lengthMs));
  };
  EXPECT_GT(toneAt(880, 10, 40), 0.5 * kToneAmplitude);
  EXPECT_GT(toneAt(660, 75, 40), 0.5 * kToneAmplitude);
  EXPECT_LT(toneAt(880, 140, 200) + toneAt(660, 140, 200), 50) << "the beep is short";
  EXPECT_NEAR(toneAt(1500, 10, 380), kToneAmplitude, 0.1 * kToneAmplitude);
}

TEST_F(SoundOnDisk, UnplayableDataIsHarmless) {
  using Bytes = std::vector<std::uint8_t>;
  Bytes garbledSong = MidiSong({});
  // A sequencer-specific event whose length runs far past its track.
  const Bytes garbledEvents{0x00, 0xFF, 0x7F, 0x8F, 0xFF, 0xFF, 0x7F, 0x01, 0x02};
  garbledSong.resize(14 + 19);  // the header and the tempo track
  garbledSong.insert(garbledSong.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(garbledEvents.size())});
  garbledSong.insert(garbledSong.end(), garbledEvents.begin(), garbledEvents.end());
  Bytes riffOnly{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
  Bytes formatTwo = MidiSong({});
  formatTwo[9] = 2;
  const std::vector<Bytes> neither{{}, riffOnly, formatTwo, {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}};

  // Data that is neither sound nor song: what plays goes on under all of it.
  rt::PlayAudio(MidiSong(kLongOrgan), true);
  rt::PlayAudio(SineWav(1500, 1000));
  const Take heard = recording_.Around(
      [&] {
        for (const Bytes& data : neither) rt::PlayAudio(data, true);
      },
      400);
  EXPECT_NEAR(Tone(heard, 1500, 110, 250), kToneAmplitude, 0.1 * kToneAmplitude);
  EXPECT_GT(Tone(heard, kC3, 110, 250), 100);

  // A song whose events are garbage, or that lasts no time, replaces the song and plays
  // nothing, however it is looped; sounds still play.
  rt::StopAudio();
  const Bytes noTime = MidiSong({.noteMs = 0, .endMs = 0});
  const Take garbled = recording_.Around(
      [&] {
        rt::PlayAudio(garbledSong, true);
        rt::PlayAudio(noTime, true);
      },
      1000);
  EXPECT_EQ(Peak(garbled, 700, 300), 0) << "the song that lasts no time plays again and again";
  const Take after = recording_.Around([] { rt::PlayAudio(SineWav(1500, 400)); }, 300);
  EXPECT_NEAR(Tone(after, 1500, 110, 150), kToneAmplitude, 0.1 * kToneAmplitude);
}

TEST_F(SoundOnDisk, StatusNamesTheSongThatWasStartedAndWhetherItLoops) {
  using Bytes = std::vector<std::uint8_t>;
  const Bytes looped = MidiSong(kLongOrgan);
  const Bytes once = MidiSong({.key = 73, .noteMs = 100, .endMs = 200});
  const auto expectSong = [](const Bytes& song, bool loops, const char* after) {
    const rt::AudioStatus status = rt::CurrentAudioStatus();
    EXPECT_EQ(status.song, song) << after;
    EXPECT_EQ(status.songLoops, loops) << after;
  };

  expectSong({}, false, "no song yet");
  rt::PlayAudio(looped, true);
  expectSong(looped, true, "a looped song");
  rt::PlayAudio(SineWav(1500, 100));
  rt::PlayAudio(Bytes{'M', 'T', 'h', 'd'}, false);
  expectSong(looped, true, "a sound and data that is neither");
  rt::PlayAudio(once);
  expectSong(once, false, "a song played once");
  recording_.Pass(400);
  expectSong(once, false, "a song played once, after its end");
  rt::StopAudio();
  expectSong({}, false, "StopAudio");
}

class NoSoundfontOnDisk : public SoundOnDisk {
 protected:
  ScopedEnv soundfont_{"LEARNBOX_SOUNDFONT", "/nonexistent/soundfont.sf2"};
};

TEST_F(NoSoundfontOnDisk, SongsStaySilentWhileSoundsPlay) {
  EXPECT_EQ(status_.soundfont, "");
  const Take heard = recording_.Around(
      [] {
        rt::PlayAudio(MidiSong(kLongOrgan), true);
        rt::PlayAudio(SineWav(1500, 400));
      },
      700);
  EXPECT_NEAR(Tone(heard, 1500, 110, 150), kToneAmplitude, 0.1 * kToneAmplitude);
  EXPECT_EQ(Peak(heard, 500, 200), 0);
}

}  // namespace
