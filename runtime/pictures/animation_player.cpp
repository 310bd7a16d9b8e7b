#include "runtime/pictures/animation_player.h"

#include <utility>

namespace rt {

AnimationPlayer::AnimationPlayer(std::function<void()> on_frame_changed)
    : on_frame_changed_(std::move(on_frame_changed)) {}

AnimationPlayer::~AnimationPlayer() { Clock::Instance().Cancel(pending_); }

void AnimationPlayer::SetPicture(DecodedPicture picture) {
  picture_ = std::move(picture);
  Restart();
  if (on_frame_changed_) on_frame_changed_();
}

void AnimationPlayer::SetAnimated(bool animated) {
  animated_ = animated;
  const bool frame_changes = frame_ != 0;
  Restart();
  if (frame_changes && on_frame_changed_) on_frame_changed_();
}

void AnimationPlayer::Restart() {
  Clock::Instance().Cancel(pending_);
  pending_ = 0;
  frame_ = 0;
  if (!animated_ || !picture_.IsAnimated()) return;
  next_due_ = Clock::Instance().Now();
  ScheduleNextFrame();
}

void AnimationPlayer::ScheduleNextFrame() {
  // Steps follow the planned times, so that late wake-ups do not add up; a player that fell
  // more than a frame behind goes on from now instead of racing through the frames it missed.
  const Millis now = Clock::Instance().Now();
  next_due_ += picture_.FrameDelay(frame_);
  if (next_due_ < now) next_due_ = now + picture_.FrameDelay(frame_);
  pending_ = Clock::Instance().Schedule(next_due_, [this] { ShowNextFrame(); });
}

void AnimationPlayer::ShowNextFrame() {
  pending_ = 0;
  frame_ = (frame_ + 1) % picture_.FrameCount();
  ScheduleNextFrame();
  if (on_frame_changed_) on_frame_changed_();
}

}  // namespace rt
