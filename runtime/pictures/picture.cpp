#include "runtime/pictures/picture.h"

#include <QPixmap>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "runtime/pictures/gif_decode.h"
#include "runtime/pictures/jpeg_decode.h"

namespace rt {

struct DecodedPicture::Data {
  Format format;
  QSize size;
  std::vector<QImage> frames;
  std::vector<int> delays;
};

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<DecodedPicture::Format> FormatOf(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, {'G', 'I', 'F', '8', '7', 'a'}) ||
      StartsWith(bytes, {'G', 'I', 'F', '8', '9', 'a'})) {
    return DecodedPicture::Format::Gif;
  }
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return DecodedPicture::Format::Jpeg;
  if (StartsWith(bytes, {'B', 'M'})) return DecodedPicture::Format::Bmp;
  if (StartsWith(bytes, {0, 0, 1, 0})) return DecodedPicture::Format::Ico;
  return std::nullopt;
}

QImage DecodeJpeg(std::span<const std::uint8_t> bytes) {
  JpegRgb rgb{};
  if (!DecodeJpegRgb(bytes.data(), bytes.size(), &rgb)) return {};
  const QImage wrapped(rgb.pixels, static_cast<int>(rgb.width), static_cast<int>(rgb.height),
                       static_cast<qsizetype>(rgb.width) * 3, QImage::Format_RGB888, std::free,
                       rgb.pixels);
  return wrapped.convertToFormat(QImage::Format_RGB32);
}

std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// Qt's BMP reader accepts a file whose pixel rows stop early and leaves the missing rows
// undefined; a truncated BMP is refused here instead. Compressed pixel data (RLE) has no fixed
// length and is left to the reader. Sides beyond 65535 pixels are refused as well.
bool BmpPixelsComplete(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kFileHeader = 14;
  if (bytes.size() < kFileHeader + 12) return false;
  const std::uint32_t pixels_at = Little(bytes, 10, 4);
  const std::uint32_t header_size = Little(bytes, 14, 4);
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  if (header_size == 12) {
    width = Little(bytes, 18, 2);
    height = Little(bytes, 20, 2);
    bits = Little(bytes, 24, 2);
  } else {
    if (bytes.size() < kFileHeader + 20) return false;
    width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    height = static_cast<std::int32_t>(Little(bytes, 22, 4));
    bits = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
  }
  if (std::abs(width) > 0xFFFF || std::abs(height) > 0xFFFF || bits > 64) return false;
  constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
  if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) return true;
  const std::int64_t stride = (std::abs(width) * bits + 31) / 32 * 4;
  return static_cast<std::int64_t>(pixels_at) + stride * std::abs(height) <=
         static_cast<std::int64_t>(bytes.size());
}

QImage DecodeWithQt(std::span<const std::uint8_t> bytes, const char* format) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const QImage image =
      QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), format);
  if (image.isNull()) return {};
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                       : QImage::Format_RGB32);
}

QImage DecodeStill(DecodedPicture::Format format, std::span<const std::uint8_t> bytes) {
  switch (format) {
    case DecodedPicture::Format::Jpeg:
      return DecodeJpeg(bytes);
    case DecodedPicture::Format::Bmp:
      return BmpPixelsComplete(bytes) ? DecodeWithQt(bytes, "BMP") : QImage();
    case DecodedPicture::Format::Ico:
      return DecodeWithQt(bytes, "ICO");
    case DecodedPicture::Format::Gif:
      break;
  }
  return {};
}

}  // namespace

DecodedPicture DecodedPicture::Decode(std::span<const std::uint8_t> bytes) {
  const std::optional<Format> format = FormatOf(bytes);
  if (!format) return {};

  auto data = std::make_shared<Data>();
  data->format = *format;
  if (*format == Format::Gif) {
    std::optional<detail::ComposedGif> gif = detail::DecodeGif(bytes, kDefaultFrameDelay);
    if (!gif) return {};
    data->size = gif->size;
    data->frames = std::move(gif->frames);
    data->delays = std::move(gif->delays);
  } else {
    QImage image = DecodeStill(*format, bytes);
    if (image.isNull()) return {};
    data->size = image.size();
    data->frames.push_back(std::move(image));
    data->delays.push_back(0);
  }
  return DecodedPicture(std::move(data));
}

std::optional<DecodedPicture::Format> DecodedPicture::GetFormat() const {
  if (!data_) return std::nullopt;
  return data_->format;
}

QSize DecodedPicture::Size() const { return data_ ? data_->size : QSize(0, 0); }

int DecodedPicture::FrameCount() const { return data_ ? static_cast<int>(data_->frames.size()) : 0; }

const QImage& DecodedPicture::Frame(int index) const {
  static const QImage kNone;
  if (index < 0 || index >= FrameCount()) return kNone;
  return data_->frames[static_cast<std::size_t>(index)];
}

int DecodedPicture::FrameDelay(int index) const {
  if (index < 0 || index >= FrameCount()) return 0;
  return data_->delays[static_cast<std::size_t>(index)];
}

QIcon DecodedPicture::ToIcon() const {
  if (IsNull()) return {};
  return QIcon(QPixmap::fromImage(Frame(0)));
}

std::vector<QImage> SliceStrip(const QImage& strip, QSize tile) {
  std::vector<QImage> tiles;
  if (tile.isEmpty()) return tiles;
  for (int left = 0; left + tile.width() <= strip.width(); left += tile.width()) {
    tiles.push_back(strip.copy(QRect(QPoint(left, 0), tile)));
  }
  return tiles;
}

}  // namespace rt
