#pragma once
// A picture as the units show it: decoded from bytes, drawn in one of the display modes, and
// played on the runtime's clock when it is an animation.
#include <QImage>
#include <functional>
#include <memory>

#include "runtime/media.h"
#include "runtime/window_template.h"

class QPainter;
class QRect;

namespace rt {

class PictureView {
 public:
  explicit PictureView(std::function<void()> repaint);
  ~PictureView();

  // Replaces the picture; bytes that hold no picture leave none.
  void Load(Bytes bytes);
  // Each write rebuilds the picture: true plays it from its first frame, false shows that frame, still.
  void SetAnimated(bool animated);
  bool empty() const;
  QSize size() const;
  QImage frame() const;
  // The bytes last loaded; they belong to the built-in content or to the caller.
  Bytes bytes() const;
  // Whether the unit is on screen: an animation steps only while it is, and keeps its time.
  void SetShown(bool shown);
  // Stops the animation for good, as its unit goes.
  void Stop();

  void Draw(QPainter& painter, const QRect& area, PictureMode mode) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rt
