#pragma once
// Plays a DecodedPicture's frames on the runtime's clock (rt::Clock), for a unit that shows a picture.
//
//   rt::AnimationPlayer player([this] { update(); });   // asked to repaint on every new frame
//   player.SetPicture(picture);        // shows frame 0; plays at once if animated is on
//   player.SetAnimated(true);          // plays from frame 0, also when already playing
//   player.SetAnimated(false);         // shows frame 0, still
//   player.SetShown(false);            // stops stepping while nobody can see it
//   painter.drawImage(..., player.CurrentFrame());
//
// Each frame stands its own delay; after the last frame the first follows again, for as long as
// the player is animated (a GIF's loop count is ignored). A picture of one frame, the null
// picture, a stopped player and a hidden one schedule nothing on the clock. A hidden player
// keeps its time: shown again, or asked for its frame, it stands at the frame it would have
// reached had it played on all along, and goes on from there.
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

  // Whether its unit is on screen; a new player counts as shown.
  void SetShown(bool shown);

  int CurrentFrameIndex() const;
  // A null QImage when the player has no picture.
  const QImage& CurrentFrame() const { return picture_.Frame(CurrentFrameIndex()); }

 private:
  struct Position {
    int frame;
    Millis next_due;  // when the frame after it is due
  };
  bool Playing() const { return animated_ && picture_.IsAnimated(); }
  Position PositionAt(Millis now) const;
  void Restart();
  void ScheduleNextFrame();
  // Asks the clock for the next frame at next_due_.
  void ArmNextFrame();
  void ShowNextFrame();

  std::function<void()> on_frame_changed_;
  DecodedPicture picture_;
  bool animated_ = false;
  bool shown_ = true;
  int frame_ = 0;
  Millis next_due_ = 0;
  Clock::TaskId pending_ = 0;
};

}  // namespace rt
