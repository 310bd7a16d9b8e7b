#include "tests/pictures/picture_fixtures.h"

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace fixtures {
namespace {

int AppendToBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

void PutLittle(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes MakeGif(QSize screen, const std::vector<QRgb>& palette, const std::vector<GifFrame>& frames,
              bool gif89) {
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendToBytes, &error);
  Check(gif != nullptr, "EGifOpen");
  EGifSetGifVersion(gif, gif89);

  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  ColorMapObject* map = GifMakeMapObject(size, nullptr);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    map->Colors[i] = {static_cast<GifByteType>(qRed(palette[i])),
                      static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};
  }
  Check(EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, 0, map) == GIF_OK, "screen");
  GifFreeMapObject(map);

  for (const GifFrame& frame : frames) {
    if (frame.delay_centiseconds >= 0) {
      GraphicsControlBlock gcb{frame.disposal, false, frame.delay_centiseconds,
                               frame.transparent_index};
      GifByteType extension[4];
      EGifGCBToExtension(&gcb, extension);
      Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK, "gce");
    }
    const QRect& r = frame.rect;
    Check(EGifPutImageDesc(gif, r.x(), r.y(), r.width(), r.height(), frame.interlaced, nullptr) ==
              GIF_OK,
          "image");
    std::vector<int> rows;
    if (frame.interlaced) {
      for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < r.height(); y += step) rows.push_back(y);
    } else {
      for (int y = 0; y < r.height(); ++y) rows.push_back(y);
    }
    for (int y : rows) {
      std::vector<GifPixelType> line(frame.indexes.begin() + y * r.width(),
                                     frame.indexes.begin() + (y + 1) * r.width());
      Check(EGifPutLine(gif, line.data(), r.width()) == GIF_OK, "line");
    }
  }
  Check(EGifCloseFile(gif, &error) == GIF_OK, "close");
  return out;
}

GifFrame SolidFrame(QRect rect, std::uint8_t index, int delay_centiseconds, int disposal) {
  GifFrame frame;
  frame.rect = rect;
  frame.indexes.assign(static_cast<std::size_t>(rect.width() * rect.height()), index);
  frame.delay_centiseconds = delay_centiseconds;
  frame.disposal = disposal;
  return frame;
}

Bytes MakeJpeg(const QImage& image, JpegKind kind, bool progressive, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  if (kind == JpegKind::Grey) jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

Bytes MakeBmp32(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 124;
  const std::uint32_t pixels = static_cast<std::uint32_t>(argb.width() * argb.height() * 4);
  Bytes out{'B', 'M'};
  PutLittle(out, kFileHeader + kInfoHeader + pixels, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, kFileHeader + kInfoHeader, 4);
  PutLittle(out, kInfoHeader, 4);
  PutLittle(out, static_cast<std::uint32_t>(argb.width()), 4);
  PutLittle(out, static_cast<std::uint32_t>(argb.height()), 4);  // bottom-up
  PutLittle(out, 1, 2);
  PutLittle(out, 32, 2);
  PutLittle(out, 3, 4);  // BI_BITFIELDS
  PutLittle(out, pixels, 4);
  PutLittle(out, 2835, 4);
  PutLittle(out, 2835, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 0x00FF0000, 4);
  PutLittle(out, 0x0000FF00, 4);
  PutLittle(out, 0x000000FF, 4);
  PutLittle(out, 0xFF000000, 4);
  PutLittle(out, 0x73524742, 4);  // 'sRGB'
  out.resize(kFileHeader + kInfoHeader, 0);
  for (int y = argb.height() - 1; y >= 0; --y) {
    for (int x = 0; x < argb.width(); ++x) PutLittle(out, argb.pixel(x, y), 4);
  }
  return out;
}

Bytes MakeIco(int width, int height, int bits_per_pixel, const std::vector<QRgb>& palette,
              const std::vector<std::uint8_t>& indexes, const std::vector<bool>& mask) {
  const int colours = 1 << bits_per_pixel;
  const int colour_stride = ((width * bits_per_pixel + 31) / 32) * 4;
  const int mask_stride = ((width + 31) / 32) * 4;
  const auto image_size =
      static_cast<std::uint32_t>(40 + colours * 4 + (colour_stride + mask_stride) * height);

  Bytes out;
  PutLittle(out, 0, 2);
  PutLittle(out, 1, 2);  // icon
  PutLittle(out, 1, 2);  // one image
  out.push_back(static_cast<std::uint8_t>(width));
  out.push_back(static_cast<std::uint8_t>(height));
  out.push_back(static_cast<std::uint8_t>(colours == 256 ? 0 : colours));
  out.push_back(0);
  PutLittle(out, 1, 2);
  PutLittle(out, static_cast<std::uint32_t>(bits_per_pixel), 2);
  PutLittle(out, image_size, 4);
  PutLittle(out, 6 + 16, 4);

  PutLittle(out, 40, 4);
  PutLittle(out, static_cast<std::uint32_t>(width), 4);
  PutLittle(out, static_cast<std::uint32_t>(height * 2), 4);  // colour and mask
  PutLittle(out, 1, 2);
  PutLittle(out, static_cast<std::uint32_t>(bits_per_pixel), 2);
  for (int i = 0; i < 6; ++i) PutLittle(out, 0, 4);
  for (int i = 0; i < colours; ++i) {
    const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
    out.insert(out.end(), {static_cast<std::uint8_t>(qBlue(c)), static_cast<std::uint8_t>(qGreen(c)),
                           static_cast<std::uint8_t>(qRed(c)), 0});
  }
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(colour_stride), 0);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t index = indexes[static_cast<std::size_t>(y * width + x)];
      if (bits_per_pixel == 8) {
        row[static_cast<std::size_t>(x)] = index;
      } else {
        row[static_cast<std::size_t>(x / 2)] |= x % 2 == 0 ? index << 4 : index;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(mask_stride), 0);
    for (int x = 0; x < width; ++x) {
      if (mask[static_cast<std::size_t>(y * width + x)])
        row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace fixtures
