#include "runtime/units/picture_view.h"

#include <QPainter>

#include <map>

#include "runtime/media.h"
#include "runtime/pictures/animation_player.h"
#include "runtime/pictures/picture.h"
#include "runtime/pictures/picture_drawing.h"

namespace rt {
namespace {

PictureFit FitOf(PictureMode mode) {
  switch (mode) {
    case PictureMode::Stretch: return PictureFit::Stretch;
    case PictureMode::CentreFit: return PictureFit::CentreShrink;
    case PictureMode::TopLeft: return PictureFit::TopLeft;
  }
  return PictureFit::Stretch;
}

// Built-in media never change during a run, so each is decoded once and its frames are shared by
// every unit that shows it, however often it is set again.
DecodedPicture Decoded(Bytes bytes) {
  if (!IsBuiltInMedium(bytes)) return DecodedPicture::Decode(bytes);
  static std::map<const std::uint8_t*, DecodedPicture> decoded;
  auto [found, fresh] = decoded.try_emplace(bytes.data());
  if (fresh) found->second = DecodedPicture::Decode(bytes);
  return found->second;
}

}  // namespace

struct PictureView::State {
  explicit State(std::function<void()> repaint) : player(std::move(repaint)) {}
  AnimationPlayer player;
  Bytes bytes;
};

PictureView::PictureView(std::function<void()> repaint) : state_(std::make_unique<State>(std::move(repaint))) {}

PictureView::~PictureView() = default;

void PictureView::Load(Bytes bytes) {
  state_->bytes = bytes;
  state_->player.SetPicture(Decoded(bytes));
}

void PictureView::SetAnimated(bool animated) { state_->player.SetAnimated(animated); }

bool PictureView::empty() const { return state_->player.GetPicture().IsNull(); }

QSize PictureView::size() const { return state_->player.GetPicture().Size(); }

QImage PictureView::frame() const { return state_->player.CurrentFrame(); }

Bytes PictureView::bytes() const { return state_->bytes; }

void PictureView::SetShown(bool shown) { state_->player.SetShown(shown); }

void PictureView::Stop() { state_->player.SetAnimated(false); }

void PictureView::Draw(QPainter& painter, const QRect& area, PictureMode mode) const {
  DrawPicture(painter, state_->player.CurrentFrame(), area, FitOf(mode));
}

}  // namespace rt
