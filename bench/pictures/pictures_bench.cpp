// Decoding a background-sized JPEG, and one step of the banner animation.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

#include "runtime/clock.h"
#include "runtime/pictures/animation_player.h"
#include "runtime/pictures/picture.h"
#include "runtime/pictures/picture_drawing.h"
#include "tests/pictures/picture_fixtures.h"

namespace {

// Smooth colour fields with fine detail, compressed as a photo would be.
fixtures::Bytes BackgroundJpeg() {
  QImage image(1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int r = static_cast<int>(128 + 100 * std::sin(x / 90.0) + ((x * 7 + y * 3) % 23));
      const int g = static_cast<int>(128 + 100 * std::cos(y / 70.0) + ((x * 5 + y * 11) % 19));
      const int b = (x + y) % 256;
      image.setPixel(x, y, qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), b));
    }
  }
  return fixtures::MakeJpeg(image, fixtures::JpegKind::Colour, false, 85);
}

// 528 × 29, 19 full frames without delays or transparency: a green wire with 16 bulbs that
// light one after another.
fixtures::Bytes Banner() {
  const std::vector<QRgb> palette = {qRgb(255, 255, 255), qRgb(0, 128, 0), qRgb(255, 0, 0),
                                     qRgb(255, 255, 0),   qRgb(0, 0, 255), qRgb(255, 0, 255)};
  std::vector<fixtures::GifFrame> frames;
  for (int f = 0; f < 19; ++f) {
    fixtures::GifFrame frame;
    frame.rect = {0, 0, 528, 29};
    frame.indexes.assign(528 * 29, 0);
    for (int x = 0; x < 528; ++x) frame.indexes[14 * 528 + x] = 1;
    for (int bulb = 0; bulb < 16; ++bulb) {
      const auto colour = static_cast<std::uint8_t>(bulb < f ? 2 + (bulb % 4) : 0);
      for (int y = 4; y < 24; ++y) {
        for (int x = bulb * 33 + 8; x < bulb * 33 + 24; ++x) frame.indexes[y * 528 + x] = colour;
      }
    }
    frames.push_back(std::move(frame));
  }
  return fixtures::MakeGif({528, 29}, palette, frames);
}

void DecodeJpeg1024x768(benchmark::State& state) {
  const fixtures::Bytes jpeg = BackgroundJpeg();
  for (auto _ : state) benchmark::DoNotOptimize(rt::DecodedPicture::Decode(jpeg));
  state.counters["bytes"] = static_cast<double>(jpeg.size());
}
BENCHMARK(DecodeJpeg1024x768)->Unit(benchmark::kMillisecond);

// The same pictures decoded by Qt's own image readers, every frame of the GIF included.
int ReadAllFramesWithQt(const fixtures::Bytes& data) {
  QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  int frames = 0;
  for (QImage frame; reader.read(&frame);) ++frames;
  return frames;
}

void QtDecodeJpeg1024x768(benchmark::State& state) {
  const fixtures::Bytes jpeg = BackgroundJpeg();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAllFramesWithQt(jpeg));
}
BENCHMARK(QtDecodeJpeg1024x768)->Unit(benchmark::kMillisecond);

void DecodeBanner528x29x19(benchmark::State& state) {
  const fixtures::Bytes gif = Banner();
  for (auto _ : state) benchmark::DoNotOptimize(rt::DecodedPicture::Decode(gif));
}
BENCHMARK(DecodeBanner528x29x19)->Unit(benchmark::kMicrosecond);

void QtDecodeBanner528x29x19(benchmark::State& state) {
  const fixtures::Bytes gif = Banner();
  for (auto _ : state) {
    if (ReadAllFramesWithQt(gif) != 19) state.SkipWithError("Qt read another number of frames");
  }
}
BENCHMARK(QtDecodeBanner528x29x19)->Unit(benchmark::kMicrosecond);

// One step of the playing banner: the clock reaches the next frame and the player asks for a
// repaint, which draws the frame stretched into the banner's inner area.
void BannerFrameStep(benchmark::State& state) {
  rt::Clock::Instance().UseManualTime();
  const rt::DecodedPicture banner = rt::DecodedPicture::Decode(Banner());
  QImage box(417, 18, QImage::Format_RGB32);
  const bool draw = state.range(0) != 0;
  rt::AnimationPlayer* self = nullptr;
  rt::AnimationPlayer player([&] {
    if (!draw) return;
    QPainter painter(&box);
    rt::DrawPicture(painter, self->CurrentFrame(), box.rect(), rt::PictureFit::Stretch);
  });
  self = &player;
  player.SetPicture(banner);
  player.SetAnimated(true);
  for (auto _ : state) rt::Clock::Instance().Advance(rt::DecodedPicture::kDefaultFrameDelay);
  benchmark::DoNotOptimize(box.constBits());
}
BENCHMARK(BannerFrameStep)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
