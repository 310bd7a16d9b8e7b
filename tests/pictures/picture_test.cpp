#include "runtime/pictures/picture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/pictures/picture_fixtures.h"

namespace {

using fixtures::Bytes;
using fixtures::GifFrame;
using fixtures::SolidFrame;
using rt::DecodedPicture;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
const std::vector<QRgb> kPalette = {kWhite, kRed, kGreen, kBlue};

std::vector<QRgb> Row(const QImage& image, int y = 0) {
  std::vector<QRgb> row;
  for (int x = 0; x < image.width(); ++x) row.push_back(image.pixel(x, y));
  return row;
}

TEST(GifPicture, FramesCarryTheirDelaysAndFramesWithoutOneStandFiftyMs) {
  const Bytes gif = fixtures::MakeGif(
      {2, 2}, kPalette,
      {SolidFrame({0, 0, 2, 2}, 1, 20), SolidFrame({0, 0, 2, 2}, 2, 0),
       SolidFrame({0, 0, 2, 2}, 3), SolidFrame({0, 0, 2, 2}, 1, 7)});
  const DecodedPicture picture = DecodedPicture::Decode(gif);
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.GetFormat(), DecodedPicture::Format::Gif);
  EXPECT_EQ(picture.Size(), QSize(2, 2));
  ASSERT_EQ(picture.FrameCount(), 4);
  EXPECT_TRUE(picture.IsAnimated());
  EXPECT_EQ(picture.FrameDelay(0), 200);
  EXPECT_EQ(picture.FrameDelay(1), 50);  // delay 0 in its control block
  EXPECT_EQ(picture.FrameDelay(2), 50);  // no control block at all
  EXPECT_EQ(picture.FrameDelay(3), 70);
  EXPECT_EQ(picture.Frame(1).pixel(1, 1), kGreen);
  EXPECT_TRUE(picture.Frame(4).isNull());
  EXPECT_EQ(picture.FrameDelay(-1), 0);
}

TEST(GifPicture, FramesAreComposedOnAWhiteCanvasAtTheirPositions) {
  // A 4 × 2 screen; the one frame covers (1,0)–(2,1) and leaves index 0 transparent at (1,0).
  GifFrame frame;
  frame.rect = {1, 0, 2, 2};
  frame.indexes = {0, 1, 2, 3};
  frame.delay_centiseconds = 10;
  frame.transparent_index = 0;
  const DecodedPicture picture =
      DecodedPicture::Decode(fixtures::MakeGif({4, 2}, {kBlue, kRed, kGreen, kBlue}, {frame}));
  ASSERT_EQ(picture.FrameCount(), 1);
  EXPECT_FALSE(picture.IsAnimated());
  EXPECT_EQ(Row(picture.Frame(0), 0), (std::vector<QRgb>{kWhite, kWhite, kRed, kWhite}));
  EXPECT_EQ(Row(picture.Frame(0), 1), (std::vector<QRgb>{kWhite, kGreen, kBlue, kWhite}));
  EXPECT_FALSE(picture.Frame(0).hasAlphaChannel());
}

struct DisposalCase {
  int disposal;
  QRgb uncovered;  // what the third frame shows where neither it nor its transparency draws
};

void PrintTo(const DisposalCase& c, std::ostream* out) { *out << "disposal " << c.disposal; }

class GifDisposal : public testing::TestWithParam<DisposalCase> {};

// Frame 0 paints the screen green and stays; frame 1 paints the left two pixels red and is
// disposed of as the case says; frame 2 draws blue at the right with a transparent pixel at x 1.
TEST_P(GifDisposal, PreparesTheCanvasForTheNextFrame) {
  GifFrame third;
  third.rect = {1, 0, 2, 1};
  third.indexes = {0, 3};
  third.delay_centiseconds = 10;
  third.transparent_index = 0;
  const DecodedPicture picture = DecodedPicture::Decode(fixtures::MakeGif(
      {3, 1}, kPalette,
      {SolidFrame({0, 0, 3, 1}, 2, 10, 1), SolidFrame({0, 0, 2, 1}, 1, 10, GetParam().disposal),
       third}));
  ASSERT_EQ(picture.FrameCount(), 3);
  EXPECT_EQ(Row(picture.Frame(1)), (std::vector<QRgb>{kRed, kRed, kGreen}));
  const QRgb under = GetParam().uncovered;
  EXPECT_EQ(Row(picture.Frame(2)), (std::vector<QRgb>{under, under, kBlue}));
  // Composed frames are kept apart: the later ones never change an earlier one.
  EXPECT_EQ(Row(picture.Frame(0)), (std::vector<QRgb>{kGreen, kGreen, kGreen}));
}

INSTANTIATE_TEST_SUITE_P(Methods, GifDisposal,
                         testing::Values(DisposalCase{0, kRed},     // unspecified: left in place
                                         DisposalCase{1, kRed},     // do not dispose
                                         DisposalCase{2, kWhite},   // back to the white canvas
                                         DisposalCase{3, kGreen}),  // back to the frame before
                         [](const auto& info) { return "Disposal" + std::to_string(info.param.disposal); });

TEST(GifPicture, InterlacedRowsLandInTheirPlaceAndGif87aDecodes) {
  GifFrame frame;
  frame.rect = {0, 0, 1, 9};
  frame.indexes = {0, 1, 2, 3, 0, 1, 2, 3, 0};
  frame.interlaced = true;
  const DecodedPicture picture = DecodedPicture::Decode(fixtures::MakeGif({1, 9}, kPalette, {frame}, false));
  ASSERT_FALSE(picture.IsNull());
  for (int y = 0; y < 9; ++y) {
    EXPECT_EQ(picture.Frame(0).pixel(0, y), kPalette[frame.indexes[static_cast<std::size_t>(y)]])
        << "row " << y;
  }
}

TEST(GifPicture, AFrameReachingPastTheScreenIsCutAtItsEdge) {
  // Written on a 5 × 2 screen, then the screen is narrowed to 3 × 1 in the header.
  Bytes gif = fixtures::MakeGif({5, 2}, kPalette, {SolidFrame({2, 0, 3, 2}, 1, 10)});
  gif[6] = 3;
  gif[8] = 1;
  const DecodedPicture picture = DecodedPicture::Decode(gif);
  ASSERT_EQ(picture.Size(), QSize(3, 1));
  EXPECT_EQ(Row(picture.Frame(0)), (std::vector<QRgb>{kWhite, kWhite, kRed}));
}

QImage Quadrants() {
  QImage image(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb colours[] = {kRed, kGreen, kBlue, qRgb(40, 90, 200)};
      image.setPixel(x, y, colours[(y / 16) * 2 + x / 16]);
    }
  }
  return image;
}

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

struct JpegCase {
  const char* name;
  fixtures::JpegKind kind;
  bool progressive;
};

void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.name; }

class JpegPicture : public testing::TestWithParam<JpegCase> {};

TEST_P(JpegPicture, DecodesToRgbPixels) {
  const QImage source = Quadrants();
  const DecodedPicture picture =
      DecodedPicture::Decode(fixtures::MakeJpeg(source, GetParam().kind, GetParam().progressive));
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.GetFormat(), DecodedPicture::Format::Jpeg);
  EXPECT_EQ(picture.Size(), QSize(32, 32));
  EXPECT_EQ(picture.FrameCount(), 1);
  const QImage& frame = picture.Frame(0);
  for (QPoint at : {QPoint(8, 8), QPoint(24, 8), QPoint(8, 24), QPoint(24, 24)}) {
    QRgb expected = source.pixel(at);
    if (GetParam().kind == fixtures::JpegKind::Grey) {
      const int grey = qRound(0.299 * qRed(expected) + 0.587 * qGreen(expected) +
                              0.114 * qBlue(expected));
      expected = qRgb(grey, grey, grey);
      EXPECT_EQ(qRed(frame.pixel(at)), qGreen(frame.pixel(at)));
      EXPECT_EQ(qGreen(frame.pixel(at)), qBlue(frame.pixel(at)));
    }
    EXPECT_LE(Distance(frame.pixel(at), expected), 8) << at.x() << "," << at.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegPicture,
                         testing::Values(JpegCase{"BaselineColour", fixtures::JpegKind::Colour, false},
                                         JpegCase{"ProgressiveColour", fixtures::JpegKind::Colour, true},
                                         JpegCase{"BaselineGrey", fixtures::JpegKind::Grey, false},
                                         JpegCase{"ProgressiveGrey", fixtures::JpegKind::Grey, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpPicture, ThirtyTwoBitsKeepTheirAlpha) {
  QImage source(3, 2, QImage::Format_ARGB32);
  source.setPixel(0, 0, qRgba(255, 0, 0, 255));
  source.setPixel(1, 0, qRgba(0, 255, 0, 128));
  source.setPixel(2, 0, qRgba(0, 0, 255, 0));
  source.setPixel(0, 1, qRgba(10, 20, 30, 255));
  source.setPixel(1, 1, qRgba(40, 50, 60, 255));
  source.setPixel(2, 1, qRgba(70, 80, 90, 200));
  const DecodedPicture picture = DecodedPicture::Decode(fixtures::MakeBmp32(source));
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.GetFormat(), DecodedPicture::Format::Bmp);
  ASSERT_EQ(picture.Size(), QSize(3, 2));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.Frame(0).pixel(x, y), source.pixel(x, y));
  }
}

struct IcoCase {
  const char* name;
  int bits_per_pixel;
};

void PrintTo(const IcoCase& c, std::ostream* out) { *out << c.name; }

class IcoPicture : public testing::TestWithParam<IcoCase> {};

// A 4 × 2 icon whose colours come from the top of the palette, with the last pixel masked out.
TEST_P(IcoPicture, PaletteColoursAndMaskedPixels) {
  const int bits = GetParam().bits_per_pixel;
  const int top = (1 << bits) - 1;
  std::vector<QRgb> palette(static_cast<std::size_t>(top + 1), 0);
  palette[static_cast<std::size_t>(top)] = kRed;
  palette[static_cast<std::size_t>(top - 1)] = kGreen;
  palette[1] = kBlue;
  const auto t = static_cast<std::uint8_t>(top);
  const std::vector<std::uint8_t> indexes = {t, static_cast<std::uint8_t>(t - 1), 1, t,
                                             1, 1, t, 1};
  const std::vector<bool> mask = {false, false, false, false, false, false, false, true};
  const DecodedPicture picture = DecodedPicture::Decode(fixtures::MakeIco(4, 2, bits, palette, indexes, mask));
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.GetFormat(), DecodedPicture::Format::Ico);
  ASSERT_EQ(picture.Size(), QSize(4, 2));
  EXPECT_EQ(Row(picture.Frame(0), 0), (std::vector<QRgb>{kRed, kGreen, kBlue, kRed}));
  EXPECT_EQ(picture.Frame(0).pixel(1, 1), kBlue);
  EXPECT_EQ(qAlpha(picture.Frame(0).pixel(3, 1)), 0);
  EXPECT_FALSE(picture.ToIcon().isNull());
}

INSTANTIATE_TEST_SUITE_P(Depths, IcoPicture,
                         testing::Values(IcoCase{"SixteenColours", 4}, IcoCase{"TwoHundredFiftySixColours", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every damaged form of each format gives the null picture, without a crash or a read outside
// the bytes (the sanitizer build checks the latter).
TEST(DamagedPicture, IsNoPicture) {
  const std::vector<QRgb> palette = {kWhite, kRed};
  const std::vector<std::pair<const char*, Bytes>> valid = {
      {"gif", fixtures::MakeGif({8, 8}, kPalette,
                                {SolidFrame({0, 0, 8, 8}, 1, 10), SolidFrame({0, 0, 8, 8}, 2, 10)})},
      {"jpeg", fixtures::MakeJpeg(Quadrants(), fixtures::JpegKind::Colour, false)},
      {"progressive jpeg", fixtures::MakeJpeg(Quadrants(), fixtures::JpegKind::Colour, true)},
      {"bmp", fixtures::MakeBmp32(Quadrants())},
      {"ico", fixtures::MakeIco(2, 1, 4, palette, {1, 0}, {false, false})},
  };
  std::mt19937 random(7);
  for (const auto& [name, bytes] : valid) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(DecodedPicture::Decode(bytes).IsNull());
    for (std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{6}, std::size_t{13},
                               bytes.size() / 2, bytes.size() - 8}) {
      const Bytes truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_TRUE(DecodedPicture::Decode(truncated).IsNull()) << "first " << length << " bytes";
    }
    // The right signature, then noise.
    Bytes garbage(bytes.begin(), bytes.begin() + 6);
    for (int i = 0; i < 400; ++i) garbage.push_back(static_cast<std::uint8_t>(random()));
    EXPECT_TRUE(DecodedPicture::Decode(garbage).IsNull());
  }
  const std::string text = "no picture at all";
  EXPECT_TRUE(DecodedPicture::Decode(Bytes(text.begin(), text.end())).IsNull());
  EXPECT_TRUE(DecodedPicture::Decode({}).IsNull());
}

TEST(DamagedPicture, AGifScreenTooLargeToHoldIsRefused) {
  Bytes gif = fixtures::MakeGif({8, 8}, kPalette, {SolidFrame({0, 0, 8, 8}, 1, 10)});
  gif[6] = gif[7] = gif[8] = gif[9] = 0xFF;  // 65535 × 65535
  EXPECT_TRUE(DecodedPicture::Decode(gif).IsNull());
}

TEST(NullPicture, HasNothing) {
  const DecodedPicture picture;
  EXPECT_TRUE(picture.IsNull());
  EXPECT_EQ(picture.GetFormat(), std::nullopt);
  EXPECT_EQ(picture.Size(), QSize(0, 0));
  EXPECT_EQ(picture.FrameCount(), 0);
  EXPECT_TRUE(picture.Frame(0).isNull());
  EXPECT_TRUE(picture.ToIcon().isNull());
}

TEST(SliceStrip, CutsEqualTilesLeftToRightAndDropsALastPartialOne) {
  QImage strip(16 * 3 + 5, 15, QImage::Format_ARGB32);
  const QRgb colours[] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 0), qRgba(0, 0, 255, 255),
                          qRgba(9, 9, 9, 255)};
  for (int x = 0; x < strip.width(); ++x) {
    for (int y = 0; y < 15; ++y) strip.setPixel(x, y, colours[x / 16]);
  }
  const std::vector<QImage> tiles = rt::SliceStrip(strip, {16, 15});
  ASSERT_EQ(tiles.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tiles[static_cast<std::size_t>(i)].size(), QSize(16, 15));
    EXPECT_EQ(tiles[static_cast<std::size_t>(i)].pixel(0, 0), colours[i]);
    EXPECT_EQ(tiles[static_cast<std::size_t>(i)].pixel(15, 14), colours[i]);
  }
}

}  // namespace
