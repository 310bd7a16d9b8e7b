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

void AnimationPlayer::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  Clock::Instance().Cancel(pending_);
  pending_ = 0;
  if (!shown_ || !Playing()) return;
  const int before = frame_;
  const Position position = PositionAt(Clock::Instance().Now());
  frame_ = position.frame;
  next_due_ = position.next_due;
  ArmNextFrame();
  if (frame_ != before && on_frame_changed_) on_frame_changed_();
}

int AnimationPlayer::CurrentFrameIndex() const {
  if (shown_ || !Playing()) return frame_;
  return PositionAt(Clock::Instance().Now()).frame;
}

// Whole rounds of the animation are skipped at once, so that a player hidden for hours costs no
// more than one round.
AnimationPlayer::Position AnimationPlayer::PositionAt(Millis now) const {
  Position position{frame_, next_due_};
  if (position.next_due > now) return position;
  Millis round = 0;
  for (int i = 0; i < picture_.FrameCount(); ++i) round += picture_.FrameDelay(i);
  if (round > 0) position.next_due += (now - position.next_due) / round * round;
  while (position.next_due <= now) {
    position.frame = (position.frame + 1) % picture_.FrameCount();
    position.next_due += picture_.FrameDelay(position.frame);
  }
  return position;
}

void AnimationPlayer::Restart() {
  Clock::Instance().Cancel(pending_);
  pending_ = 0;
  frame_ = 0;
  if (!Playing()) return;
  next_due_ = Clock::Instance().Now() + picture_.FrameDelay(0);
  if (shown_) ArmNextFrame();
}

void AnimationPlayer::ScheduleNextFrame() {
  // Steps follow the planned times, so that late wake-ups do not add up; a player that fell
  // more than a frame behind goes on from now instead of racing through the frames it missed.
  const Millis now = Clock::Instance().Now();
  next_due_ += picture_.FrameDelay(frame_);
  if (next_due_ < now) next_due_ = now + picture_.FrameDelay(frame_);
  ArmNextFrame();
}

void AnimationPlayer::ArmNextFrame() {
  pending_ = Clock::Instance().Schedule(next_due_, [this] { ShowNextFrame(); });
}

void AnimationPlayer::ShowNextFrame() {
  pending_ = 0;
  frame_ = (frame_ + 1) % picture_.FrameCount();
  ScheduleNextFrame();
  if (on_frame_changed_) on_frame_changed_();
}

}  // namespace rt
