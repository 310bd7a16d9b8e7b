#pragma once
// The ways a unit lays its picture into a rectangle (in the painter's coordinates).
//
//   rt::DrawPicture(painter, player.CurrentFrame(), innerArea, rt::PictureFit::Stretch);
//
// Stretch: over the whole rectangle, width and height scaled separately (aspect not kept).
// CentreShrink: at its own size in the middle of the rectangle; a picture larger than the
//   rectangle is scaled down, aspect kept, until it fits (and stays centred).
// TopLeft: at its own size from the rectangle's top-left corner; what reaches past the right or
//   bottom edge is cut off.
// Centring uses integer halves of the free space, so an odd remainder leaves the extra pixel on
// the right or at the bottom.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace rt {

enum class PictureFit { Stretch, CentreShrink, TopLeft };

// Where a picture of `picture` size lands in `area` (for TopLeft, before cutting at the edges).
QRect PictureTarget(QSize picture, const QRect& area, PictureFit fit);

// Draws `image` into `area`; nothing for a null image or an empty area. Scaling is smooth.
void DrawPicture(QPainter& painter, const QImage& image, const QRect& area, PictureFit fit);

}  // namespace rt
