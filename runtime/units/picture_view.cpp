#include "runtime/units/picture_view.h"

#include <QPainter>

namespace rt {

struct PictureView::State {
  std::function<void()> repaint;
  QImage image;
};

PictureView::PictureView(std::function<void()> repaint) : state_(std::make_unique<State>()) {
  state_->repaint = std::move(repaint);
}

PictureView::~PictureView() = default;

void PictureView::Load(Bytes bytes) {
  state_->image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
  state_->repaint();
}

void PictureView::SetAnimated(bool) { state_->repaint(); }

bool PictureView::empty() const { return state_->image.isNull(); }

QSize PictureView::size() const { return state_->image.size(); }

QImage PictureView::frame() const { return state_->image; }

void PictureView::Stop() {}

void PictureView::Draw(QPainter& painter, const QRect& area, PictureMode mode) const {
  const QImage image = frame();
  if (image.isNull()) return;
  painter.save();
  painter.setClipRect(area);
  switch (mode) {
    case PictureMode::Stretch:
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(area, image);
      break;
    case PictureMode::CentreFit: {
      QSize shown = image.size();
      if (shown.width() > area.width() || shown.height() > area.height()) shown.scale(area.size(), Qt::KeepAspectRatio);
      const QRect target(area.left() + (area.width() - shown.width()) / 2, area.top() + (area.height() - shown.height()) / 2,
                         shown.width(), shown.height());
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(target, image);
      break;
    }
    case PictureMode::TopLeft: painter.drawImage(area.topLeft(), image); break;
  }
  painter.restore();
}

}  // namespace rt
