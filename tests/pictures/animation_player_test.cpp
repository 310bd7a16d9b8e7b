#include "runtime/pictures/animation_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/clock.h"
#include "tests/pictures/picture_fixtures.h"

namespace {

using fixtures::SolidFrame;
using rt::AnimationPlayer;
using rt::Clock;
using rt::DecodedPicture;

const std::vector<QRgb> kPalette = {0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

// Three frames: 200 ms, no delay of its own (50 ms), 100 ms.
DecodedPicture ThreeFrames() {
  return DecodedPicture::Decode(fixtures::MakeGif(
      {2, 2}, kPalette,
      {SolidFrame({0, 0, 2, 2}, 1, 20), SolidFrame({0, 0, 2, 2}, 2, 0),
       SolidFrame({0, 0, 2, 2}, 3, 10)}));
}

class AnimationPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::Instance().UseManualTime(1000);
    player_ = std::make_unique<AnimationPlayer>([this] { ++repaints_; });
  }
  void TearDown() override { player_.reset(); }

  std::unique_ptr<AnimationPlayer> player_;
  int repaints_ = 0;
};

TEST_F(AnimationPlayerTest, EachFrameStandsItsDelayAndTheLastIsFollowedByTheFirst) {
  player_->SetPicture(ThreeFrames());
  player_->SetAnimated(true);
  repaints_ = 0;
  struct Step {
    rt::Millis advance;
    int frame;
  };
  for (const Step step : {Step{199, 0}, Step{1, 1}, Step{49, 1}, Step{1, 2}, Step{99, 2},
                          Step{1, 0}, Step{200, 1}, Step{50 + 100 + 200, 1}}) {
    Clock::Instance().Advance(step.advance);
    EXPECT_EQ(player_->CurrentFrameIndex(), step.frame) << "at " << Clock::Instance().Now();
  }
  EXPECT_EQ(repaints_, 7);  // one per frame change
  EXPECT_EQ(player_->CurrentFrame().pixel(0, 0), kPalette[2]);
}

TEST_F(AnimationPlayerTest, AnimatedTrueRestartsFromTheFirstFrameEvenWhilePlaying) {
  player_->SetPicture(ThreeFrames());
  player_->SetAnimated(true);
  Clock::Instance().Advance(260);
  ASSERT_EQ(player_->CurrentFrameIndex(), 2);
  player_->SetAnimated(true);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);
  Clock::Instance().Advance(199);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);  // frame 0 stands its whole delay again
  Clock::Instance().Advance(1);
  EXPECT_EQ(player_->CurrentFrameIndex(), 1);
}

TEST_F(AnimationPlayerTest, AnimatedFalseShowsTheFirstFrameStill) {
  player_->SetPicture(ThreeFrames());
  player_->SetAnimated(true);
  Clock::Instance().Advance(210);
  ASSERT_EQ(player_->CurrentFrameIndex(), 1);
  repaints_ = 0;
  player_->SetAnimated(false);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);
  EXPECT_EQ(repaints_, 1);
  player_->SetAnimated(false);
  Clock::Instance().Advance(10'000);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);
  EXPECT_EQ(repaints_, 1);
  EXPECT_FALSE(player_->IsAnimated());
}

TEST_F(AnimationPlayerTest, ANewPictureStartsAtItsFirstFrameAndPlaysIfAnimated) {
  player_->SetAnimated(true);
  player_->SetPicture(ThreeFrames());
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);
  Clock::Instance().Advance(200);
  EXPECT_EQ(player_->CurrentFrameIndex(), 1);

  const DecodedPicture still = DecodedPicture::Decode(
      fixtures::MakeGif({2, 2}, kPalette, {SolidFrame({0, 0, 2, 2}, 1, 10)}));
  player_->SetPicture(still);
  repaints_ = 0;
  Clock::Instance().Advance(10'000);
  EXPECT_EQ(repaints_, 0);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);

  player_->SetPicture(DecodedPicture());
  EXPECT_TRUE(player_->CurrentFrame().isNull());
  Clock::Instance().Advance(10'000);
  EXPECT_EQ(repaints_, 1);  // the change of picture itself
}

// Three frames of 200, 50 and 100 ms: a round of 350 ms.
TEST_F(AnimationPlayerTest, AHiddenPlayerSchedulesNothingAndShownAgainStandsWhereItWouldHaveBeen) {
  player_->SetPicture(ThreeFrames());
  player_->SetAnimated(true);
  Clock::Instance().Advance(210);
  ASSERT_EQ(player_->CurrentFrameIndex(), 1);

  player_->SetShown(false);
  EXPECT_EQ(Clock::Instance().PendingTasks(), 0u);
  repaints_ = 0;
  Clock::Instance().Advance(3 * 350 + 40);  // three whole rounds, then on to 250 ms into one
  EXPECT_EQ(repaints_, 0);
  EXPECT_EQ(player_->CurrentFrameIndex(), 2) << "asked while hidden";

  player_->SetShown(true);
  EXPECT_EQ(player_->CurrentFrameIndex(), 2);
  EXPECT_EQ(repaints_, 1);
  Clock::Instance().Advance(99);
  EXPECT_EQ(player_->CurrentFrameIndex(), 2);
  Clock::Instance().Advance(1);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0) << "frame 2 stands its 100 ms from where it began";

  // Shown or hidden, a write of the animated setting or of the picture starts from frame 0.
  player_->SetShown(false);
  player_->SetAnimated(true);
  Clock::Instance().Advance(199);
  EXPECT_EQ(player_->CurrentFrameIndex(), 0);
  player_->SetShown(true);
  Clock::Instance().Advance(1);
  EXPECT_EQ(player_->CurrentFrameIndex(), 1);
  player_->SetShown(false);
  player_->SetAnimated(false);
  player_->SetShown(true);
  EXPECT_EQ(Clock::Instance().PendingTasks(), 0u) << "a stopped player that is shown again";
}

TEST_F(AnimationPlayerTest, APlayerDestroyedWhilePlayingLeavesNothingOnTheClock) {
  player_->SetPicture(ThreeFrames());
  player_->SetAnimated(true);
  player_.reset();
  Clock::Instance().Advance(10'000);  // a task left behind would touch the freed player
  SUCCEED();
}

}  // namespace
