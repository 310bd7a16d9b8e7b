#pragma once
// GIF to composed frames through giflib; used by DecodedPicture.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QImage>
#include <QSize>

namespace rt::detail {

struct ComposedGif {
  QSize size;                  // the GIF's logical screen
  std::vector<QImage> frames;  // opaque, each the whole canvas after its frame was drawn
  std::vector<int> delays;     // in milliseconds, one per frame
};

// Nothing for data that is no GIF, is damaged or truncated, has no frame, or is too large.
std::optional<ComposedGif> DecodeGif(std::span<const std::uint8_t> bytes, int default_delay);

}  // namespace rt::detail
