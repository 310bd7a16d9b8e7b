#include "runtime/pictures/picture_drawing.h"

namespace rt {

QRect PictureTarget(QSize picture, const QRect& area, PictureFit fit) {
  switch (fit) {
    case PictureFit::Stretch:
      return area;
    case PictureFit::TopLeft:
      return QRect(area.topLeft(), picture);
    case PictureFit::CentreShrink: {
      QSize size = picture;
      if (size.width() > area.width() || size.height() > area.height()) {
        size = picture.scaled(area.size(), Qt::KeepAspectRatio);
      }
      const QPoint offset((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
      return QRect(area.topLeft() + offset, size);
    }
  }
  return area;
}

void DrawPicture(QPainter& painter, const QImage& image, const QRect& area, PictureFit fit) {
  if (image.isNull() || area.isEmpty()) return;
  const QRect target = PictureTarget(image.size(), area, fit);
  if (fit == PictureFit::TopLeft) {
    const QRect visible = target & area;
    if (visible.isEmpty()) return;
    painter.drawImage(visible, image, QRect(QPoint(0, 0), visible.size()));
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != image.size());
  painter.drawImage(target, image);
  painter.restore();
}

}  // namespace rt
