// The music menu, the praise sound and the reward panel's "停止" through the real sound layer:
// the program runs on the manual clock while its sound plays in real time on SDL's disk driver,
// and what would have been heard is read back from the file and measured by position.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/sound/audio.h"
#include "tests/program/program_test.h"
#include "tests/sound/recording.h"

namespace program_test {
namespace {

using sound_test::DiskRecording;
using sound_test::Level;
using Samples = std::vector<std::int16_t>;

// Menu items by their place in the tree.
enum MusicItem : int { kMusicHeading = 51, kStopMusic = 52, kFirstSong = 53, kSecondSong = 54, kUntitled = 56 };
constexpr int kFirstPoem = 20;

// RMS over 100 ms: every stretch of the songs' first seconds lies far above kSongLevel.
constexpr double kSongLevel = 300;
// A song's beginning is found where the output matches it this well (normalised correlation);
// another song, or the same song at another place, matches far worse.
constexpr double kSameSong = 0.8;
// The praise sound's chimes: C6, E6, G6 and C7, struck 80 ms apart, each dying away.
constexpr double kChimes[] = {1046.5, 1318.5, 1568.0, 2093.0};
constexpr int kChimeSpacingMs = 80;
constexpr int kPraiseMs = 631;
// The mixer takes up a call within one buffer of about 23 ms.
constexpr int kMixerDelayMs = 50;

class MusicOnDisk : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    session_.emplace();
    status_ = rt::CurrentAudioStatus();
    ASSERT_TRUE(status_.deviceOpen);
    ASSERT_FALSE(status_.soundfont.empty()) << "songs need a General MIDI soundfont";
    recording_.Watch(status_.sampleRate);
  }

  std::int64_t Ms(int milliseconds) const { return recording_.FramesFor(milliseconds); }
  std::int64_t Now() const { return recording_.FramesWritten(); }
  int MsSince(std::int64_t frame) const { return static_cast<int>((Now() - frame) * 1000 / status_.sampleRate); }

  // Lets the praise sound of the start-up play out.
  void AfterThePraise() { recording_.Pass(kPraiseMs + kMixerDelayMs); }

  // The first `milliseconds` of a song as the sound layer plays it alone, from the frame at which
  // it was started.
  Samples Beginning(const char* song, int milliseconds) {
    rt::StopAudio();
    const std::int64_t from = Now();
    rt::PlayAudio(rt::Media(song), true);
    Samples beginning = recording_.Await(from, Ms(milliseconds));
    rt::StopAudio();
    return beginning;
  }

  // A song's beginning in the output: the frame at which a song that was started between
  // `earliest` and `latest` lines up best with `beginning`, and how well it matches there. Its
  // first 200 ms are left out, where the synthesiser may still hold what it played before.
  struct Found {
    std::int64_t at = 0;
    double likeness = 0;
  };
  Found FindBeginning(const Samples& beginning, std::int64_t earliest, std::int64_t latest) const {
    const std::int64_t skip = Ms(200), length = Ms(200);
    const Samples output = recording_.Await(earliest + skip, latest - earliest + length);
    double ownEnergy = 0;
    for (std::int64_t k = 0; k < length; ++k) ownEnergy += double(beginning[skip + k]) * beginning[skip + k];
    Found best;
    for (std::int64_t lag = 0; lag + length <= static_cast<std::int64_t>(output.size()); ++lag) {
      double product = 0, energy = 0;
      for (std::int64_t k = 0; k < length; ++k) {
        product += double(output[lag + k]) * beginning[skip + k];
        energy += double(output[lag + k]) * output[lag + k];
      }
      const double likeness = product / std::sqrt(energy * ownEnergy + 1);
      if (likeness > best.likeness) best = {earliest + lag, likeness};
    }
    return best;
  }

  // How much of the song that began at `start` is heard from `fromMs` after its start, over
  // `lengthMs`: about 1 while it plays on at its own level, about 0 once it has stopped or another
  // song has replaced it. A sound over the song adds nothing, as it is unrelated to the song.
  double Presence(const Samples& beginning, std::int64_t start, int fromMs, int lengthMs) const {
    const std::int64_t from = Ms(fromMs), length = Ms(lengthMs);
    if (from + length > static_cast<std::int64_t>(beginning.size())) {
      ADD_FAILURE() << "the beginning is too short to measure " << fromMs + lengthMs << " ms of the song";
      return 0;
    }
    const Samples output = recording_.Await(start + from, length);
    double product = 0, ownEnergy = 0;
    for (std::int64_t k = 0; k < length; ++k) {
      product += double(output[k]) * beginning[from + k];
      ownEnergy += double(beginning[from + k]) * beginning[from + k];
    }
    return product / (ownEnergy + 1);
  }

  double Rms(std::int64_t from, int lengthMs) const {
    const Samples output = recording_.Await(from, Ms(lengthMs));
    return Level{output, Ms(10)}.Rms(0, Ms(lengthMs));
  }
  int Peak(std::int64_t from, int lengthMs) const {
    const Samples output = recording_.Await(from, Ms(lengthMs));
    return Level{output, Ms(10)}.Peak(0, Ms(lengthMs));
  }

  // Clicks a menu item; returns the frame count from before the click, and leaves the count
  // after it in `clicked`.
  std::int64_t ClickMenu(int item, std::int64_t& clicked) {
    const std::int64_t before = Now();
    ClickTreeItem(kMenuTree, item);
    clicked = Now();
    return before;
  }

  static void ExpectSong(const char* song, bool loops) {
    const rt::AudioStatus status = rt::CurrentAudioStatus();
    const rt::Bytes expected = rt::Media(song);
    EXPECT_EQ(status.song, std::vector<std::uint8_t>(expected.begin(), expected.end())) << "not " << song;
    EXPECT_EQ(status.songLoops, loops) << song;
  }
  static void ExpectNoSong() { EXPECT_TRUE(rt::CurrentAudioStatus().song.empty()); }

  DiskRecording recording_;
  std::optional<rt::AudioSession> session_;
  rt::AudioStatus status_;
};

TEST_F(MusicOnDisk, ASongIsHeardFromItsBeginningAndTheNextReplacesIt) {
  FromMainWindow().Then([this] {
    AfterThePraise();
    const Samples first = Beginning("song1.mid", 1500);
    const Samples second = Beginning("song2.mid", 1000);

    std::int64_t clicked = 0;
    const std::int64_t beforeFirst = ClickMenu(kFirstSong, clicked);
    const Found one = FindBeginning(first, beforeFirst, clicked + Ms(kMixerDelayMs));
    EXPECT_GT(one.likeness, kSameSong) << "the first song from its beginning";
    EXPECT_GT(Rms(one.at, 500), kSongLevel);
    ExpectSong("song1.mid", true);

    recording_.Await(one.at, Ms(500));
    const std::int64_t beforeSecond = ClickMenu(kSecondSong, clicked);
    const Found two = FindBeginning(second, beforeSecond, clicked + Ms(kMixerDelayMs));
    EXPECT_GT(two.likeness, kSameSong) << "the second song from its beginning";
    const int secondStartsMs = static_cast<int>((two.at - one.at) * 1000 / status_.sampleRate);
    EXPECT_LT(Presence(first, one.at, secondStartsMs + 200, 300), 0.2) << "the first song goes on";
    EXPECT_LT(FindBeginning(first, beforeSecond, clicked + Ms(kMixerDelayMs)).likeness, 0.5)
        << "the songs cannot be told apart";
    ExpectSong("song2.mid", true);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(MusicOnDisk, StopSilencesTheSongWithin100MillisecondsAndDoesNothingInSilence) {
  FromMainWindow().Then([this] {
    AfterThePraise();
    std::int64_t clicked = 0;
    const std::int64_t beforeIdleStop = ClickMenu(kStopMusic, clicked);
    EXPECT_EQ(Peak(beforeIdleStop, MsSince(beforeIdleStop) + 300), 0);
    ExpectNoSong();
    EXPECT_EQ(GetNumber(kPages, CurrentTab), 0);

    ClickMenu(kFirstSong, clicked);
    recording_.Await(clicked, Ms(400));
    const std::int64_t beforeStop = ClickMenu(kStopMusic, clicked);
    EXPECT_GT(Rms(beforeStop - Ms(100), 100), kSongLevel);
    EXPECT_EQ(Peak(clicked + Ms(100), 400), 0);
    ExpectNoSong();
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(MusicOnDisk, TheSongPlaysOnThroughTheHeadingPagesPoemsAndBackgrounds) {
  FromMainWindow().Then([this] {
    AfterThePraise();
    const Samples first = Beginning("song1.mid", 1500);
    std::int64_t clicked = 0;
    const std::int64_t before = ClickMenu(kFirstSong, clicked);
    const Found one = FindBeginning(first, before, clicked + Ms(kMixerDelayMs));
    ASSERT_GT(one.likeness, kSameSong);

    for (int item : {static_cast<int>(kMusicHeading), static_cast<int>(kArithmetic), kFirstPoem,
                     static_cast<int>(kPicture1)}) {
      ClickTreeItem(kMenuTree, item);
      EXPECT_EQ(SelectedMenuItem(), item);
    }
    const int since = MsSince(one.at);
    ASSERT_LE(since, 1000) << "the clicks took too long to measure the song after them";
    EXPECT_GT(Presence(first, one.at, since + kMixerDelayMs, 300), kSameSong);
    ExpectSong("song1.mid", true);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

// That the reward song starts again after its 63.7 s is the sound layer's loop, which its own
// tests measure; here the program's part is to ask for the loop.
TEST_F(MusicOnDisk, UntitledPlaysTheRewardSongLooped) {
  FromMainWindow().Then([this] {
    AfterThePraise();
    std::int64_t clicked = 0;
    ClickMenu(kUntitled, clicked);
    ExpectSong("reward_song.mid", true);
    EXPECT_GT(Rms(clicked + Ms(kMixerDelayMs), 500), kSongLevel);
  });
  EXPECT_EQ(Run(), kScriptEnded);
}

TEST_F(MusicOnDisk, ARightAnswerRingsThePraiseOverTheSongWhichPlaysOn) {
  auto first = std::make_shared<Samples>();
  auto one = std::make_shared<Found>();
  FromMainWindow()
      .Then([this, first, one] {
        AfterThePraise();
        *first = Beginning("song1.mid", 2500);
        std::int64_t clicked = 0;
        const std::int64_t before = ClickMenu(kFirstSong, clicked);
        *one = FindBeginning(*first, before, clicked + Ms(kMixerDelayMs));
        ASSERT_GT(one->likeness, kSameSong);
        ClickTreeItem(kMenuTree, kAddWithin10);
        rt::Set(kFirstOperand, Caption, "3");
        rt::Set(kSecondOperand, Caption, "4");
        rt::Set(kSmallAnimation, rt::Animated, false);
      })
      .Then([] {
        Click(kArithmeticAnswerBox);
        TypeText("7");
      })
      .Then([this, first, one] {
        Click(kCheckButton);
        const std::int64_t answered = Now();
        ASSERT_TRUE(FlagOf(kSmallAnimation, rt::Animated)) << "the answer was not taken as right";

        // Each chime rings out loud in its own stretch, well above what the song alone holds there.
        const Samples praise = recording_.Await(answered, Ms(kPraiseMs + 600));
        const Level level{praise, Ms(10)};
        for (int i = 0; i < 4; ++i) {
          const std::int64_t chime = Ms(kMixerDelayMs / 2 + i * kChimeSpacingMs);
          const double ringing = level.Tone(kChimes[i], status_.sampleRate, chime, Ms(kChimeSpacingMs));
          const double songAlone =
              level.Tone(kChimes[i], status_.sampleRate, Ms(kPraiseMs + 100), Ms(4 * kChimeSpacingMs));
          EXPECT_GT(ringing, 1500) << "chime " << i;
          EXPECT_GT(ringing, 4 * songAlone) << "chime " << i;
        }
        const int praiseFromSongMs = static_cast<int>((answered - one->at) * 1000 / status_.sampleRate);
        EXPECT_GT(Presence(*first, one->at, praiseFromSongMs, kPraiseMs), kSameSong) << "the song under the praise";
        EXPECT_GT(Presence(*first, one->at, praiseFromSongMs + kPraiseMs + 100, 300), kSameSong) << "the song after it";
        ExpectSong("song1.mid", true);
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

// The test's end replaces a menu song with the reward song; a menu song chosen while the reward
// panel is shown stops with the panel's "停止" as the reward song would.
TEST_F(MusicOnDisk, RewardPanelStopSilencesASongFromTheMenu) {
  FromMainWindow()
      .Then([this] {
        AfterThePraise();
        ClickTreeItem(kMenuTree, kFirstSong);
        OpenPinyinTest();
        rightCount = 99;
        UseCharacter("长");
        AnswerPinyin("chang");
      })
      .Then([] {
        ASSERT_TRUE(OpenMessageBox().has_value()) << "no summary";
        AnswerMessageBox();
      })
      .Then([this] {
        ASSERT_TRUE(IsOnScreen(kRewardPanel));
        ExpectSong("reward_song.mid", true);

        std::int64_t clicked = 0;
        ClickMenu(kFirstSong, clicked);
        ExpectSong("song1.mid", true);
        EXPECT_GT(Rms(clicked + Ms(kMixerDelayMs), 300), kSongLevel);

        const std::int64_t before = Now();
        Click(kRewardStopButton);
        const std::int64_t stopped = Now();
        EXPECT_FALSE(IsOnScreen(kRewardPanel));
        EXPECT_GT(Rms(before - Ms(100), 100), kSongLevel);
        EXPECT_EQ(Peak(stopped + Ms(100), 400), 0);
        ExpectNoSong();
      });
  EXPECT_EQ(Run(), kScriptEnded);
}

}  // namespace
}  // namespace program_test
