// The synthesiser is made when the first song is asked for, and the device stands still while
// nothing plays: what is heard meanwhile, on SDL's disk driver, measured by position.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "media_fixtures.h"
#include "recording.h"
#include "runtime/clock.h"
#include "runtime/sound/audio.h"

namespace {

using sound_test::DiskRecording;
using sound_test::Level;
using sound_test::MidiSong;
using sound_test::SineWav;
using sound_test::Take;

constexpr double kLoud = 300;
constexpr double kToneAmplitude = 8000;
constexpr double kC3 = 130.81;   // key 48
constexpr double kCs5 = 554.37;  // key 73

// Every case starts with a fresh session, so its first song is asked for before the
// synthesiser exists and its next calls come while it is being made.
class SongsOnDemand : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.emplace();
    const rt::AudioStatus status = rt::CurrentAudioStatus();
    ASSERT_TRUE(status.deviceOpen);
    ASSERT_FALSE(status.soundfont.empty()) << "songs need a General MIDI soundfont";
    sampleRate_ = status.sampleRate;
    recording_.Watch(sampleRate_);
  }

  std::int64_t Ms(int milliseconds) const { return recording_.FramesFor(milliseconds); }
  double Tone(const Take& take, double frequency, int fromMs, int lengthMs) const {
    return Level{take.samples, Ms(10)}.Tone(frequency, sampleRate_, take.called + Ms(fromMs), Ms(lengthMs));
  }

  DiskRecording recording_;
  std::optional<rt::AudioSession> session_;
  int sampleRate_ = 0;
};

TEST_F(SongsOnDemand, TheFirstSongIsHeardFromItsBeginningSoonAfterTheCall) {
  const Take heard = recording_.Around([] { rt::PlayAudio(MidiSong({.key = 48, .noteMs = 300, .endMs = 600}), true); }, 900);
  const Level level{heard.samples, Ms(10)};
  const std::int64_t onset = level.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  EXPECT_LE(onset, heard.called + Ms(100));
  // Started anywhere but at its beginning, the song would start again sooner than one length later.
  const std::int64_t again = level.FirstLoud(kLoud, onset + Ms(400));
  ASSERT_GE(again, 0);
  EXPECT_NEAR(again - onset, Ms(600), Ms(10));
}

TEST_F(SongsOnDemand, SoundAndBeepPlayWhileTheSynthesiserIsMadeAndTheSongFollows) {
  const Take heard = recording_.Around(
      [] {
        rt::PlayAudio(MidiSong({.key = 73, .noteMs = 2000, .endMs = 2000}), true);
        rt::PlayAudio(SineWav(1500, 600));
        rt::AlertBeep();
      },
      700);
  const Level level{heard.samples, Ms(10)};
  const std::int64_t onset = level.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  EXPECT_LE(onset, heard.called + Ms(50));
  EXPECT_GT(level.Tone(880, sampleRate_, onset + Ms(10), Ms(40)), 0.5 * kToneAmplitude) << "the beep";
  EXPECT_NEAR(Tone(heard, 1500, 150, 400), kToneAmplitude, 0.1 * kToneAmplitude) << "the sound";
  EXPECT_GT(Tone(heard, kCs5, 150, 400), 100) << "the song";
}

TEST_F(SongsOnDemand, OfSongsAskedForMeanwhileOnlyTheLastPlaysAndStopLeavesSilence) {
  const auto first = MidiSong({.key = 48, .noteMs = 1000, .endMs = 1000});
  const auto second = MidiSong({.key = 73, .noteMs = 1000, .endMs = 1000});
  {
    SCOPED_TRACE("two songs, then the second again");
    const Take heard = recording_.Around(
        [&] {
          rt::PlayAudio(first, true);
          rt::PlayAudio(second, true);
          rt::PlayAudio(second, true);
        },
        600);
    const Level level{heard.samples, Ms(10)};
    const std::int64_t onset = level.FirstLoud(kLoud);
    ASSERT_GE(onset, 0);
    EXPECT_LE(onset, heard.called + Ms(100));
    EXPECT_GT(Tone(heard, kCs5, 150, 400), 100);
    EXPECT_LT(Tone(heard, kC3, 0, 600), 5) << "the first song was heard";
    // Asked for twice, it plays once: from one beginning, so its note is unbroken.
    EXPECT_GT(level.Rms(onset, Ms(500)), kLoud);
    EXPECT_EQ(level.FirstQuiet(kLoud / 2, onset), -1);
  }
  session_.reset();
  session_.emplace();
  {
    SCOPED_TRACE("a song, then StopAudio");
    recording_.Watch(sampleRate_);
    const Take heard = recording_.Around(
        [&] {
          rt::PlayAudio(first, true);
          rt::StopAudio();
          rt::AlertBeep();  // keeps the device running, so that the silence is recorded
        },
        800);
    const Level level{heard.samples, Ms(10)};
    EXPECT_EQ(level.Peak(heard.called + Ms(300), Ms(500)), 0);
    EXPECT_TRUE(rt::CurrentAudioStatus().song.empty());
  }
}

// The device stands once nothing has played for two seconds of output, as the runtime's clock
// finds when it looks; the next sound runs it again at once.
TEST_F(SongsOnDemand, TheDeviceStandsInSilenceAndTheNextSoundRunsIt) {
  rt::Clock::Instance().UseManualTime();
  EXPECT_FALSE(rt::CurrentAudioStatus().deviceRunning) << "nothing has played yet";

  recording_.Around([] { rt::PlayAudio(SineWav(1000, 200)); }, 300);
  EXPECT_TRUE(rt::CurrentAudioStatus().deviceRunning);
  rt::Clock::Instance().Advance(2000);
  EXPECT_TRUE(rt::CurrentAudioStatus().deviceRunning) << "the clock ran ahead of the sound";

  recording_.Pass(2000);
  rt::Clock::Instance().Advance(2000);
  EXPECT_FALSE(rt::CurrentAudioStatus().deviceRunning);
  // A buffer mixed just before may still be on its way to the file.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::int64_t stood = recording_.FramesWritten();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(recording_.FramesWritten(), stood) << "the device still mixes";

  const Take heard = recording_.Around([] { rt::PlayAudio(SineWav(1000, 200)); }, 300);
  EXPECT_TRUE(rt::CurrentAudioStatus().deviceRunning);
  const std::int64_t onset = Level{heard.samples, Ms(10)}.FirstLoud(kLoud);
  ASSERT_GE(onset, 0);
  EXPECT_LE(onset, heard.called + Ms(50));
}

}  // namespace
