#pragma once
// Small picture files made on the spot: GIFs with giflib's encoder, JPEGs with libjpeg's
// compressor, BMPs and ICOs byte by byte.
#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

struct GifFrame {
  QRect rect;                          // position and size on the logical screen
  std::vector<std::uint8_t> indexes;   // rect.width() * rect.height() palette indexes, row by row
  int delay_centiseconds = -1;         // below 0: no graphic control block at all
  int disposal = 0;
  int transparent_index = -1;
  bool interlaced = false;
};

// `palette` holds up to 256 colours; it is padded to a power of two.
Bytes MakeGif(QSize screen, const std::vector<QRgb>& palette, const std::vector<GifFrame>& frames,
              bool gif89 = true);

// A frame of one colour index over the whole rect.
GifFrame SolidFrame(QRect rect, std::uint8_t index, int delay_centiseconds = -1, int disposal = 0);

enum class JpegKind { Colour, Grey };
Bytes MakeJpeg(const QImage& image, JpegKind kind, bool progressive, int quality = 95);

// A BMP of 32 bits per pixel whose fourth byte is alpha (bit-field masks in a version 5 header).
Bytes MakeBmp32(const QImage& argb);

// An ICO with one image of 4 (16 colours) or 8 (256 colours) bits per pixel; `mask` marks the
// transparent pixels (AND mask), one flag per pixel row by row.
Bytes MakeIco(int width, int height, int bits_per_pixel, const std::vector<QRgb>& palette,
              const std::vector<std::uint8_t>& indexes, const std::vector<bool>& mask);

}  // namespace fixtures
