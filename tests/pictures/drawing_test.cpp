#include "runtime/pictures/picture_drawing.h"

#include <gtest/gtest.h>

namespace {

using rt::PictureFit;
using rt::PictureTarget;

TEST(PictureTarget, PlacesThePictureAsEachFitSays) {
  struct Case {
    QSize picture;
    QRect area;
    PictureFit fit;
    QRect expected;
  };
  const Case cases[] = {
      {{528, 29}, {2, 2, 417, 18}, PictureFit::Stretch, {2, 2, 417, 18}},
      {{32, 32}, {1, 1, 62, 55}, PictureFit::CentreShrink, {16, 12, 32, 32}},
      {{100, 50}, {0, 0, 40, 40}, PictureFit::CentreShrink, {0, 10, 40, 20}},
      {{50, 100}, {10, 0, 40, 40}, PictureFit::CentreShrink, {20, 0, 20, 40}},
      {{36, 40}, {5, 5, 32, 40}, PictureFit::TopLeft, {5, 5, 36, 40}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureTarget(c.picture, c.area, c.fit), c.expected)
        << c.picture.width() << "x" << c.picture.height() << " fit " << static_cast<int>(c.fit);
  }
}

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(DrawPicture, TopLeftIsCutAtTheRightAndBottomOfTheArea) {
  QImage canvas = Filled({10, 10}, 0xFF000000);
  QImage picture = Filled({6, 6}, 0xFFFF0000);
  picture.setPixel(0, 0, 0xFF00FF00);
  {
    QPainter painter(&canvas);
    rt::DrawPicture(painter, picture, {2, 2, 4, 3}, PictureFit::TopLeft);
  }
  EXPECT_EQ(canvas.pixel(2, 2), 0xFF00FF00u);  // the picture's own top-left pixel, unscaled
  EXPECT_EQ(canvas.pixel(5, 4), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(6, 2), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(2, 5), 0xFF000000u);
}

TEST(DrawPicture, StretchFillsTheWholeAreaAndLeavesTheRest) {
  QImage canvas = Filled({20, 10}, 0xFF000000);
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, 0xFFFF0000);
  picture.setPixel(1, 0, 0xFF0000FF);
  {
    QPainter painter(&canvas);
    rt::DrawPicture(painter, picture, {1, 1, 16, 8}, PictureFit::Stretch);
  }
  EXPECT_EQ(canvas.pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(1, 8), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(16, 8), 0xFF0000FFu);
  EXPECT_EQ(canvas.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(17, 9), 0xFF000000u);
}

}  // namespace
