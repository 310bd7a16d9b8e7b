#pragma once
// Plays a DecodedPicture's frames on the runtime's clock (rt::Clock), for a unit that shows a picture.
//
//   rt::AnimationPlayer player([this] { update(); });   // asked to repaint on every new frame
//   player.SetPicture(picture);        // shows frame 0; plays at once if animated is on
//   player.SetAnimated(true);          // plays from frame 0, also when already playing
//   player.SetAnimated(false);         // shows frame 0, still
//   painter.drawImage(..., player.CurrentFrame());
//
// Each frame stands its own delay; after the last frame the first follows again, for as long as
// the player is animated (a GIF's loop count is ignored). A picture of one frame, the null
// picture and a stopped player schedule nothing on the clock.
#include <functional>

#include "runtime/clock.h"
#include "runtime/pictures/picture.h"

namespace rt {

class AnimationPlayer {
 public:
  explicit AnimationPlayer(std::function<void()> on_frame_changed);
  ~AnimationPlayer();
  AnimationPlayer(const AnimationPlayer&) = delete;
  AnimationPlayer& operator=(const AnimationPlayer&) = delete;

  // Replaces the picture and shows its first frame; keeps the animated setting, so a player
  // that is animated plays the new picture from its first frame.
  void SetPicture(DecodedPicture picture);
  const DecodedPicture& GetPicture() const { return picture_; }

  void SetAnimated(bool animated);
  bool IsAnimated() const { return animated_; }

  int CurrentFrameIndex() const { return frame_; }
  // A null QImage when the player has no picture.
  const QImage& CurrentFrame() const { return picture_.Frame(frame_); }

 private:
  void Restart();
  void ScheduleNextFrame();
  void ShowNextFrame();

  std::function<void()> on_frame_changed_;
  DecodedPicture picture_;
  bool animated_ = false;
  int frame_ = 0;
  Millis next_due_ = 0;
  Clock::TaskId pending_ = 0;
};

}  // namespace rt
