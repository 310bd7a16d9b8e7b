#include "runtime/pictures/gif_decode.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace rt::detail {
namespace {

// Limits that keep a damaged or hostile file from costing more than a moment and a little
// memory; the program's own pictures stay far below them.
constexpr std::int64_t kMaxCanvasPixels = std::int64_t{1} << 24;
constexpr std::int64_t kMaxFramePixels = std::int64_t{1} << 24;
constexpr std::int64_t kMaxDecodedPixels = std::int64_t{1} << 27;
constexpr std::int64_t kMaxComposedBytes = std::int64_t{256} << 20;

const QRgb kCanvasStart = qRgb(0xFF, 0xFF, 0xFF);

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  if (length <= 0) return 0;
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(length), reader->bytes.size() - reader->position);
  if (count > 0) std::memcpy(buffer, reader->bytes.data() + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// What a graphic control block says about the image that follows it.
struct FrameControl {
  int disposal = DISPOSAL_UNSPECIFIED;
  int delay_centiseconds = 0;
  int transparent_index = NO_TRANSPARENT_COLOR;
};

bool ReadExtension(GifFileType* gif, FrameControl& control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] == 4) {
    GraphicsControlBlock gcb;
    if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
      control.disposal = gcb.DisposalMode;
      control.delay_centiseconds = gcb.DelayTime;
      control.transparent_index = gcb.TransparentColor;
    }
  }
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// Reads the image's rows (in interlaced order where the image says so) and draws the visible
// part of each onto the canvas. Indexes that are transparent or outside the colour map leave
// the canvas as it is.
bool DrawImage(GifFileType* gif, const FrameControl& control, QImage& canvas) {
  const GifImageDesc& desc = gif->Image;
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  if (map == nullptr) return false;

  std::array<QRgb, 256> colours{};
  std::array<bool, 256> opaque{};
  for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
    const GifColorType& c = map->Colors[i];
    colours[i] = qRgb(c.Red, c.Green, c.Blue);
    opaque[i] = i != control.transparent_index;
  }

  const int first_x = std::max(0, desc.Left);
  const int end_x = std::min(canvas.width(), desc.Left + desc.Width);
  std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
  auto read_row = [&](int row) {
    if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
    const int y = desc.Top + row;
    if (y < 0 || y >= canvas.height()) return true;
    auto* target = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = first_x; x < end_x; ++x) {
      const GifPixelType index = line[static_cast<std::size_t>(x - desc.Left)];
      if (opaque[index]) target[x] = colours[index];
    }
    return true;
  };

  if (desc.Interlace) {
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int row = kStart[pass]; row < desc.Height; row += kStep[pass]) {
        if (!read_row(row)) return false;
      }
    }
  } else {
    for (int row = 0; row < desc.Height; ++row) {
      if (!read_row(row)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<ComposedGif> DecodeGif(std::span<const std::uint8_t> bytes, int default_delay) {
  MemoryReader reader{bytes};
  int error = 0;
  GifFile gif(DGifOpen(&reader, ReadFromMemory, &error));
  if (!gif) return std::nullopt;

  const std::int64_t canvas_pixels = std::int64_t{gif->SWidth} * gif->SHeight;
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || canvas_pixels > kMaxCanvasPixels) return std::nullopt;
  QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
  if (canvas.isNull()) return std::nullopt;
  canvas.fill(kCanvasStart);

  ComposedGif result;
  result.size = canvas.size();
  std::int64_t decoded_pixels = 0;
  FrameControl control;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return std::nullopt;
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      if (!ReadExtension(gif.get(), control)) return std::nullopt;
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return std::nullopt;

    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return std::nullopt;
    const GifImageDesc& desc = gif->Image;
    const std::int64_t frame_pixels = std::int64_t{desc.Width} * desc.Height;
    decoded_pixels += frame_pixels;
    const auto composed_bytes =
        static_cast<std::int64_t>(result.frames.size() + 1) * canvas_pixels * 4;
    if (desc.Width <= 0 || desc.Height <= 0 || frame_pixels > kMaxFramePixels ||
        decoded_pixels > kMaxDecodedPixels || composed_bytes > kMaxComposedBytes) {
      return std::nullopt;
    }

    // QImage copies share their pixels until one of them is written: keeping the canvas as a
    // frame, or as the state to restore, costs a copy only when the canvas changes next.
    QImage previous;
    if (control.disposal == DISPOSE_PREVIOUS) previous = canvas;
    if (!DrawImage(gif.get(), control, canvas)) return std::nullopt;
    result.frames.push_back(canvas);
    result.delays.push_back(control.delay_centiseconds > 0 ? control.delay_centiseconds * 10
                                                           : default_delay);
    if (control.disposal == DISPOSE_BACKGROUND) {
      const QRect area = QRect(desc.Left, desc.Top, desc.Width, desc.Height) & canvas.rect();
      for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        std::fill(row + area.left(), row + area.left() + area.width(), kCanvasStart);
      }
    } else if (control.disposal == DISPOSE_PREVIOUS) {
      canvas = previous;
    }
    control = FrameControl{};
  }
  if (result.frames.empty()) return std::nullopt;
  return result;
}

}  // namespace rt::detail
